// The real program in a process of its own: what a shell or a service manager sees.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "tests/engine/platform/FifoGuard.h"
#include "tests/engine/platform/TempDir.h"

namespace {
using Clock = std::chrono::steady_clock;

// The program started with its stderr in a pipe; killed if the test leaves it running.
class Game final {
public:
    explicit Game(std::vector<std::string> _Args, std::string _Executable = LB_GAME_EXECUTABLE) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        _Args.insert(_Args.begin(), std::move(_Executable));
        std::vector<char*> argv;
        for (std::string& a : _Args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        m_Pid = ::fork();
        if (m_Pid == 0) {
            ::dup2(fds[1], STDERR_FILENO);
            const int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, STDIN_FILENO);
            ::dup2(null, STDOUT_FILENO);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        m_Err = fds[0];
    }
    ~Game() {
        if (m_Pid > 0 && !m_Exited) {
            ::kill(m_Pid, SIGKILL);
            ::waitpid(m_Pid, nullptr, 0);
        }
        ::close(m_Err);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Reads stderr until it holds _Text; false after _Seconds without it.
    bool WaitFor(const std::string& _Text, double _Seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(_Seconds);
        while (m_Output.find(_Text) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0) return false;
            pollfd p{m_Err, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left)) <= 0) return false;
            char buffer[4096];
            const ssize_t n = ::read(m_Err, buffer, sizeof buffer);
            if (n <= 0) return m_Output.find(_Text) != std::string::npos;
            m_Output.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }
    void Signal(int _Signal) { ::kill(m_Pid, _Signal); }
    // The exit status, or none if it is still running after _Seconds.
    std::optional<int> Wait(double _Seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(_Seconds);
        while (Clock::now() < end) {
            int status = 0;
            if (::waitpid(m_Pid, &status, WNOHANG) == m_Pid) {
                m_Exited = true;
                WaitFor("\n(end)", 0.5); // drain what is left
                return status;
            }
            ::usleep(10000);
        }
        return std::nullopt;
    }
    const std::string& Output() const { return m_Output; }

private:
    pid_t m_Pid = -1;
    int m_Err = -1;
    bool m_Exited = false;
    std::string m_Output;
};
} // namespace

TEST(ProcessTest, AHeadlessRunEndsWithExitCodeZeroOnSigintAndSigterm) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
        TempDir dir;
        Game game({"--headless", "--verbose", "--prefs", (dir / "prefs.json").string()});
        // The first frame has run once the SDK says it is ready: the loop is going.
        ASSERT_TRUE(game.WaitFor("PublisherSdk: init finished", 60)) << game.Output();

        game.Signal(signal);
        const std::optional<int> status = game.Wait(60);

        ASSERT_TRUE(status) << "still running after the signal";
        EXPECT_TRUE(WIFEXITED(*status)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(*status), 0);
        EXPECT_NE(
            game.Output().find(signal == SIGINT ? "SIGINT received; quitting" : "SIGTERM received; quitting"),
            std::string::npos)
            << game.Output();
    }
}

TEST(ProcessTest, AFifoAsTheProgressFileNeitherHangsNorStopsTheGame) {
    TempDir dir;
    FifoGuard fifo(dir / "prefs.json");
    Game game({"--headless", "--frames", "10", "--prefs", fifo.Path().string()});

    const std::optional<int> status = game.Wait(60);

    ASSERT_TRUE(status) << "hung";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << game.Output();
    EXPECT_FALSE(fifo.WasOpened());
    EXPECT_TRUE(fifo.StillThere());
}

// The lock on the progress file is the kernel's: a copy killed outright leaves it free.
TEST(ProcessTest, ASecondCopyOnAProgressFileSaysItDoesNotSaveAndAKillOfTheFirstFreesTheFile) {
    TempDir dir;
    const std::string prefs = (dir / "prefs.json").string();
    TempDir::Write(prefs, "{\"int\": {\"WinCount\": 3}}");
    Game first({"--headless", "--verbose", "--prefs", prefs});
    ASSERT_TRUE(first.WaitFor("PublisherSdk: init finished", 60)) << first.Output();

    Game second({"--headless", "--frames", "30", "--prefs", prefs});
    const std::optional<int> secondStatus = second.Wait(60);
    ASSERT_TRUE(secondStatus) << "hung";
    EXPECT_TRUE(WIFEXITED(*secondStatus) && WEXITSTATUS(*secondStatus) == 0) << second.Output();
    const std::string& said = second.Output();
    const std::string line = "is in use by another copy of the game; this copy plays on without saving";
    EXPECT_NE(said.find(line), std::string::npos) << said;
    EXPECT_EQ(said.find(line), said.rfind(line)) << "said once: " << said;

    first.Signal(SIGKILL);
    ASSERT_TRUE(first.Wait(60));
    Game third({"--headless", "--frames", "5", "--prefs", prefs});
    const std::optional<int> thirdStatus = third.Wait(60);
    ASSERT_TRUE(thirdStatus) << "hung";
    EXPECT_TRUE(WIFEXITED(*thirdStatus) && WEXITSTATUS(*thirdStatus) == 0) << third.Output();
    EXPECT_EQ(third.Output().find("another copy"), std::string::npos) << third.Output();
}

// A stop signal ends a plain headless run with exit code 0, but an autoplay run it stops has not
// played the matches it was asked for: exit code 1, as when --frames or a closed window cut it
// short, so that a script never takes a partial run's summary for a whole one.
TEST(ProcessTest, ASigtermDuringAutoplayStopsItWithExitCodeOneAndSaysHowFarItGot) {
    TempDir dir;
    const std::string prefs = (dir / "prefs.json").string();
    Game game({"--headless", "--verbose", "--autoplay", "1000", "--seed", "1", "--prefs", prefs});
    ASSERT_TRUE(game.WaitFor("PublisherSdk: init finished", 60)) << game.Output();

    game.Signal(SIGTERM);
    const std::optional<int> status = game.Wait(60);

    ASSERT_TRUE(status) << "still running after the signal";
    EXPECT_TRUE(WIFEXITED(*status)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    const std::string& said = game.Output();
    EXPECT_NE(said.find("SIGTERM received; quitting"), std::string::npos) << said;
    EXPECT_NE(said.find("autoplay stopped after "), std::string::npos) << said;
}

// A copy of the game installed away from its build folder reads its own installed assets, or
// none: the source tree's are still on the disk, and it must not fall back on them.
TEST(ProcessTest, AnInstalledGameReadsItsInstalledAssetsOrNone) {
    namespace fs = std::filesystem;
    TempDir dir;
    const fs::path exe = dir / "usr" / "bin" / "lanebreaker";
    fs::create_directories(exe.parent_path());
    std::error_code ec;
    fs::create_hard_link(LB_GAME_EXECUTABLE, exe, ec);
    if (ec) fs::copy_file(LB_GAME_EXECUTABLE, exe);
    const fs::path installed = dir / "usr" / "share" / "lanebreaker" / "assets";
    for (const bool withAssets : {false, true}) {
        SCOPED_TRACE(withAssets ? "installed with its assets" : "installed without them");
        if (withAssets) {
            fs::create_directories(installed.parent_path());
            fs::create_directory_symlink(LB_SOURCE_ASSETS_DIR, installed);
        }
        Game game({"--validate-assets", "--verbose"}, exe.string());
        const std::optional<int> status = game.Wait(60);
        ASSERT_TRUE(status) << "hung";
        ASSERT_TRUE(WIFEXITED(*status));
        EXPECT_EQ(WEXITSTATUS(*status), withAssets ? 0 : 1) << game.Output();
        const std::size_t reading = game.Output().find("assets: reading from ");
        if (withAssets) {
            EXPECT_NE(game.Output().find("assets: reading from " + installed.string() + "\n"),
                      std::string::npos)
                << game.Output();
        } else {
            EXPECT_EQ(reading, std::string::npos) << game.Output();
            EXPECT_NE(game.Output().find("cannot find the game's assets"), std::string::npos)
                << game.Output();
        }
    }
}
