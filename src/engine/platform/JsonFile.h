#pragma once
// JsonFile: reads and parses one JSON file, telling apart the ways that can fail, for the
// services that read the player's files and the designers' assets (each reacts differently).
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

class JsonFile final {
public:
    enum class Status { OK, MISSING, NOT_A_FILE, UNREADABLE, BAD_JSON };
    struct Result {
        Status status = Status::OK;
        nlohmann::json json;
        // Why it failed: the system's reason, or the parser's message with its line and column.
        std::string error;
    };

    static Result Read(const std::filesystem::path& _Path);
    // The parser's message without nlohmann's "[json.exception.parse_error.101] " id.
    static std::string ErrorText(const nlohmann::json::exception& _Error);
};
