/*
 * Classifies a path from its metadata and reads its content only when that leads to a regular
 * file. Check does the classifying for both WhyNotRegular and Read, and builds the wording of the
 * error. Read then opens the file and tests the descriptor again, since the path may have changed
 * in between, before collecting the bytes.
 */
#include "engine/platform/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
std::string KindOf(mode_t _Mode) {
    if (S_ISDIR(_Mode)) return "a folder";
    if (S_ISFIFO(_Mode)) return "a FIFO (named pipe)";
    if (S_ISCHR(_Mode)) return "a character device";
    if (S_ISBLK(_Mode)) return "a block device";
    if (S_ISSOCK(_Mode)) return "a socket";
    return "not a regular file";
}

std::string NotRegular(mode_t _Mode) {
    return "is " + KindOf(_Mode) + ", not a regular file";
}

// What is at the path, without opening it.
RegularFile::Result Check(const fs::path& _Path) {
    RegularFile::Result r;
    // lstat describes a link itself, so a dangling link gets past this test and is explained below
    // instead of being reported as missing.
    struct stat link {};
    if (::lstat(_Path.c_str(), &link) != 0) {
        const int err = errno;
        // ENOTDIR means that a parent in the path is not a folder, so nothing can exist below it.
        const bool missing = err == ENOENT || err == ENOTDIR;
        r.status = missing ? RegularFile::Status::MISSING : RegularFile::Status::UNREADABLE;
        if (!missing) {
            r.error = std::strerror(err);
            r.errnum = err;
        }
        return r;
    }
    struct stat target {};
    const bool resolved = ::stat(_Path.c_str(), &target) == 0;
    // Saved at once because read_symlink below may change errno; it only has meaning when stat
    // failed.
    const int err = errno;
    if (resolved && S_ISREG(target.st_mode)) return r;

    std::error_code ec;
    const std::string to = S_ISLNK(link.st_mode) ? fs::read_symlink(_Path, ec).string() : std::string();
    r.status = RegularFile::Status::NOT_REGULAR;
    // A link to a folder gives 'is a symbolic link to "/x/y", which is a folder, not a regular
    // file'. A failure that is neither a loop nor a missing target replaces the whole result with
    // UNREADABLE.
    if (resolved)
        r.error = S_ISLNK(link.st_mode)
                      ? "is a symbolic link to \"" + to + "\", which " + NotRegular(target.st_mode)
                      : NotRegular(target.st_mode);
    else if (!S_ISLNK(link.st_mode))
        r = {RegularFile::Status::UNREADABLE, {}, std::strerror(err), err};
    else if (err == ELOOP)
        r.error = "is a symbolic link that loops";
    else if (err == ENOENT || err == ENOTDIR)
        r.error = "is a symbolic link to \"" + to + "\", which does not exist";
    else
        r = {RegularFile::Status::UNREADABLE, {}, std::strerror(err), err};
    return r;
}
} // namespace

std::string RegularFile::WhyNotRegular(const fs::path& _Path) {
    const Result r = Check(_Path);
    // An UNREADABLE path also gives an empty string, so empty does not prove that the file can be
    // read.
    return r.status == Status::NOT_REGULAR ? r.error : std::string();
}

bool RegularFile::Exists(const fs::path& _Path) {
    struct stat link {};
    return ::lstat(_Path.c_str(), &link) == 0;
}

RegularFile::Result RegularFile::Read(const fs::path& _Path) {
    Result result = Check(_Path);
    if (result.status != Status::OK) return result;

    // Never blocks, even if a FIFO took the file's place since the check.
    const int fd = ::open(_Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.errnum = errno;
        // Check found the file a moment ago, so ENOENT here means it has gone since.
        result.status = result.errnum == ENOENT ? Status::MISSING : Status::UNREADABLE;
        result.error = std::strerror(result.errnum);
        return result;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        result.status = Status::NOT_REGULAR;
        result.error = NotRegular(opened.st_mode);
        ::close(fd);
        return result;
    }
    // The size is only a hint for the allocation; the loop reads until end of file, so a file that
    // grows or shrinks meanwhile still works.
    if (opened.st_size > 0) result.text.reserve(static_cast<std::size_t>(opened.st_size));
    char buffer[1 << 16];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the call before any data arrived, so the read is tried again.
            if (errno == EINTR) continue;
            result.status = Status::UNREADABLE;
            result.errnum = errno;
            result.error = std::strerror(result.errnum);
            // Drops the part already read, so a failed result never carries half a file.
            result.text.clear();
            break;
        }
        result.text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return result;
}
