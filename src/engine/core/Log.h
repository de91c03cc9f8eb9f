#pragma once
// The debug log: debug, warning and error lines on stderr. Messages are written exactly as given,
// so lines the game quotes can be matched verbatim; tests capture them with LogCapture.
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { DEBUG, WARNING, ERROR };

struct LogLine {
    LogLevel level;
    std::string message;
};

class Log final {
public:
    static void Debug(std::string_view _Message);
    static void Warning(std::string_view _Message);
    static void Error(std::string_view _Message);
    static void Write(LogLevel _Level, std::string_view _Message);

    // Debug lines are printed only when verbose; warnings and errors always are.
    static void SetVerbose(bool _Verbose);
    static bool IsVerbose();
};

// While alive, records every line written (and keeps them off stderr unless echo is set).
// Captures nest: the innermost one records.
class LogCapture final {
public:
    explicit LogCapture(bool _Echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return m_Lines; }
    // Lines of a level, in order.
    std::vector<std::string> Messages(LogLevel _Level) const;
    // How many lines of this level contain the text.
    int Count(LogLevel _Level, std::string_view _Contains = {}) const;
    bool Contains(std::string_view _Text) const;
    void Clear() { m_Lines.clear(); }

private:
    friend class Log;
    std::vector<LogLine> m_Lines;
    bool m_Echo;
    LogCapture* m_Previous;
};
