#pragma once
// RunUnprivileged: runs a test's body as a user without the right to read others' files. Root
// reads any file whatever its permissions, so under root the body runs in a child process as
// the user "nobody" (its folder, _Folder, handed to that user first), and the child's failures
// fail the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

inline void RunUnprivileged(const std::filesystem::path& _Folder, const std::function<void()>& _Body) {
    if (::geteuid() != 0) {
        _Body();
        return;
    }
    constexpr uid_t c_Nobody = 65534;
    for (const auto& e : std::filesystem::recursive_directory_iterator(_Folder))
        if (::lchown(e.path().c_str(), c_Nobody, c_Nobody) != 0) FAIL() << "cannot hand over " << e.path();
    if (::chown(_Folder.c_str(), c_Nobody, c_Nobody) != 0) FAIL() << "cannot hand over " << _Folder;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(c_Nobody) != 0 || ::setuid(c_Nobody) != 0) ::_exit(3);
        _Body();
        ::_exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the unprivileged part failed (its failures are printed above; 3: it could not drop root)";
}
