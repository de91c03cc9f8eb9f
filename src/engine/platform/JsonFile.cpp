/*
 * Parses JSON from a file or a string and reports failure as a status and a message instead of an
 * exception. Read maps the file's status and hands readable text to Parse; on any failure the json
 * member stays null.
 */
#include "engine/platform/JsonFile.h"

#include <algorithm>

#include "engine/platform/RegularFile.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Walks the text again only to learn the byte at which the parser gave up: the errors that are
// not syntax errors (a number overflow) carry no position of their own.
struct FailurePosition final : nlohmann::json_sax<json> {
    std::size_t byte = 0;
    bool failed = false;

    // The value callbacks return true so that the walk goes on to the failing byte; returning
    // false would stop it early.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t _Position, const std::string&, const nlohmann::detail::exception&) override {
        byte = _Position;
        failed = true;
        return false;
    }
};

std::string LineAndColumn(const std::string& _Text, std::size_t _Byte) {
    // The position may lie past the end of the text, so it is clamped.
    const std::size_t end = std::min(_Byte, _Text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (_Text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    // The parser counts the byte it stopped on as read.
    if (column > 1) --column;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}
} // namespace

JsonFile::Result JsonFile::Parse(const std::string& _Text) {
    Result result;
    try {
        result.json = json::parse(_Text);
    } catch (const json::parse_error& e) {
        // This handler must come before the json::exception one, its base class. The message
        // already holds the line and column, so no second walk is needed.
        result.status = Status::BAD_JSON;
        result.error = ErrorText(e);
    } catch (const json::exception& e) {
        result.status = Status::BAD_JSON;
        result.error = ErrorText(e);
        FailurePosition where;
        // Parses the whole text a second time, a cost paid only on this failure path. The result
        // is ignored because the handler keeps the position.
        json::sax_parse(_Text, &where);
        if (where.failed) result.error += " at " + LineAndColumn(_Text, where.byte);
    }
    return result;
}

JsonFile::Result JsonFile::Read(const fs::path& _Path) {
    RegularFile::Result file = RegularFile::Read(_Path);
    Result result;
    switch (file.status) {
    case RegularFile::Status::OK:
        return Parse(file.text);
    case RegularFile::Status::MISSING:
        result.status = Status::MISSING;
        break;
    case RegularFile::Status::NOT_REGULAR:
        result.status = Status::NOT_A_FILE;
        break;
    case RegularFile::Status::UNREADABLE:
        result.status = Status::UNREADABLE;
        break;
    }
    result.error = std::move(file.error);
    return result;
}

// Cuts through the first "] ", so "[id] text" becomes "text"; a message that does not start with a
// bracket, or never closes it that way, comes back whole.
std::string JsonFile::ErrorText(const nlohmann::json::exception& _Error) {
    std::string what = _Error.what();
    if (!what.empty() && what.front() == '[') {
        const auto close = what.find("] ");
        if (close != std::string::npos) what.erase(0, close + 2);
    }
    return what;
}
