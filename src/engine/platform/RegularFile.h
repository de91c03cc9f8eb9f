#pragma once
// RegularFile: the one way the game reads a file it did not make itself (the player's progress,
// the remote configuration, the designers' assets and art). Only regular files are read: a FIFO
// would block the game for ever, a device would be read as endless or empty data, and a folder or
// a dangling link is plainly a mistake worth naming. The path is checked before it is opened, it
// is opened without blocking, and what was opened is checked again, so nothing but a regular file
// is ever read. A symbolic link to a regular file counts as that file.
#include <filesystem>
#include <string>

class RegularFile final {
public:
    enum class Status {
        OK,
        MISSING,     // nothing at the path (or a folder on the way is missing)
        NOT_REGULAR, // something that is not a regular file: see error
        UNREADABLE,  // a regular file that cannot be read: see error
    };
    struct Result {
        Status status = Status::OK;
        std::string text;
        // Why it failed: "is a FIFO (named pipe), not a regular file", or the system's reason.
        std::string error;
        // The system's error number behind UNREADABLE (EACCES for a file we may not read).
        int errnum = 0;
    };

    static Result Read(const std::filesystem::path& _Path);

    // What the path is when it is there but is not a regular file (nor a link to one), in the
    // words of an error line: "is a folder, not a regular file", "is a symbolic link to
    // "/x/y", which does not exist". Empty when it is a regular file or there is nothing there.
    static std::string WhyNotRegular(const std::filesystem::path& _Path);
    // Whether something (anything, a dangling link included) is at the path.
    static bool Exists(const std::filesystem::path& _Path);
};
