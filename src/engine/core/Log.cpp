/*
 * Passes every message through one function, which records it in the current capture, if there is
 * one, and then decides whether to print it. Captures form a stack: a shared pointer holds the
 * innermost, and each remembers the one it replaced. They must therefore be destroyed in the
 * reverse order of their construction.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace {
LogCapture* s_Capture = nullptr;
bool s_Verbose = false;

const char* Prefix(LogLevel _Level) {
    switch (_Level) {
    case LogLevel::DEBUG:
        return "debug";
    case LogLevel::WARNING:
        return "warning";
    case LogLevel::ERROR:
        return "error";
    }
    return "log";
}
} // namespace

void Log::Debug(std::string_view _Message) {
    Write(LogLevel::DEBUG, _Message);
}
void Log::Warning(std::string_view _Message) {
    Write(LogLevel::WARNING, _Message);
}
void Log::Error(std::string_view _Message) {
    Write(LogLevel::ERROR, _Message);
}

void Log::Write(LogLevel _Level, std::string_view _Message) {
    bool echo = true;
    if (s_Capture) {
        s_Capture->m_Lines.push_back({_Level, std::string(_Message)});
        echo = s_Capture->m_Echo;
    }
    // Recording comes before this test, so a capture also holds debug lines that are not printed.
    if (!echo || (_Level == LogLevel::DEBUG && !s_Verbose)) return;
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "%s: %.*s\n", Prefix(_Level), static_cast<int>(_Message.size()), _Message.data());
}

void Log::SetVerbose(bool _Verbose) {
    s_Verbose = _Verbose;
}
bool Log::IsVerbose() {
    return s_Verbose;
}

LogCapture::LogCapture(bool _Echo) : m_Echo(_Echo), m_Previous(s_Capture) {
    s_Capture = this;
}
LogCapture::~LogCapture() {
    s_Capture = m_Previous;
}

std::vector<std::string> LogCapture::Messages(LogLevel _Level) const {
    std::vector<std::string> out;
    for (const auto& l : m_Lines)
        if (l.level == _Level) out.push_back(l.message);
    return out;
}

int LogCapture::Count(LogLevel _Level, std::string_view _Contains) const {
    int n = 0;
    // An empty _Contains is found in any message, so the default counts all lines of the level.
    for (const auto& l : m_Lines)
        if (l.level == _Level && l.message.find(_Contains) != std::string::npos) ++n;
    return n;
}

bool LogCapture::Contains(std::string_view _Text) const {
    for (const auto& l : m_Lines)
        if (l.message.find(_Text) != std::string::npos) return true;
    return false;
}
