#include "engine/platform/JsonFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

JsonFile::Result JsonFile::Read(const fs::path& _Path) {
    Result result;
    std::error_code ec;
    const fs::file_status status = fs::status(_Path, ec);
    if (status.type() == fs::file_type::not_found) {
        result.status = Status::MISSING;
        return result;
    }
    if (status.type() == fs::file_type::none) {
        result.status = Status::UNREADABLE;
        result.error = ec.message();
        return result;
    }
    if (fs::is_directory(status)) {
        result.status = Status::NOT_A_FILE;
        result.error = "it is a folder";
        return result;
    }

    std::ifstream in(_Path, std::ios::binary);
    if (!in) {
        result.status = Status::UNREADABLE;
        result.error = std::strerror(errno);
        return result;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        result.json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        result.status = Status::BAD_JSON;
        result.error = ErrorText(e);
    }
    return result;
}

std::string JsonFile::ErrorText(const nlohmann::json::exception& _Error) {
    std::string what = _Error.what();
    if (!what.empty() && what.front() == '[') {
        const auto close = what.find("] ");
        if (close != std::string::npos) what.erase(0, close + 2);
    }
    return what;
}
