#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The platform log: one line per call, callable from any thread. Lines go to standard error unless a
// capture is active, in which case they are recorded for the test that opened it.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);
};

// While alive, records every log line (from every thread) instead of printing it. Captures nest; the
// innermost one receives the lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // True when a line of the level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    // Lines of one level, texts only, in order.
    std::vector<std::string> Texts(LogLevel level) const;
    void Clear();
    // The lines recorded since the last take, taken out of the capture in one step (no line from
    // another thread falls between reading and clearing).
    std::vector<LogLine> Take();

private:
    friend class Log;
    void Record(LogLevel level, std::string_view text);

    LogCapture* previous_ = nullptr;
    std::vector<LogLine> lines_;
};

}  // namespace platform
