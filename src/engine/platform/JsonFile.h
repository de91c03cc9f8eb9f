#pragma once
// JsonFile: the one reader of JSON in the game (the player's progress, the remote configuration,
// the designers' assets). It reads only regular files (see RegularFile) and turns every way a
// text can fail to be JSON we can hold into BAD_JSON with a message saying where: broken syntax,
// but also a number too large for a double (1e400), which the parser reports with an exception of
// another kind. Each caller reacts to the status its own way.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

class JsonFile final {
public:
    enum class Status { OK, MISSING, NOT_A_FILE, UNREADABLE, BAD_JSON };
    struct Result {
        Status status = Status::OK;
        nlohmann::json json;
        // Why it failed: what the path is, the system's reason, or the parser's message with
        // its line and column.
        std::string error;
    };

    static Result Read(const std::filesystem::path& _Path);
    // The same for a text already in memory (OK or BAD_JSON).
    static Result Parse(const std::string& _Text);
    // The parser's message without nlohmann's "[json.exception.parse_error.101] " id.
    static std::string ErrorText(const nlohmann::json::exception& _Error);
};
