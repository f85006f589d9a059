/*
 * Sends each log call through Log::Write, which holds one process-wide mutex while it either
 * appends to the innermost capture or prints to stderr. Captures form a chain through a shared
 * pointer: the constructor puts the new one in front and the destructor restores the one before
 * it, so they must end in reverse order of creation. The reading methods take the same mutex and
 * return copies.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace platform {

namespace {

// Built on first use, so logging from another source file's static initialisers finds a ready
// mutex.
std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}

// The innermost active capture; guarded by LogMutex().
LogCapture*& ActiveCapture() {
    static LogCapture* capture = nullptr;
    return capture;
}

const char* LevelMark(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
    }
    return "?";
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(LogMutex());
    if (LogCapture* capture = ActiveCapture()) {
        capture->Record(level, text);
        return;
    }
    // A string_view need not end in a null byte, so its length goes in as the precision.
    std::fprintf(stderr, "%s %.*s\n", LevelMark(level), static_cast<int>(text.size()), text.data());
}

LogCapture::LogCapture() {
    std::lock_guard lock(LogMutex());
    previous_ = ActiveCapture();
    ActiveCapture() = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(LogMutex());
    ActiveCapture() = previous_;
}

// Log::Write already holds LogMutex() here; locking it again would deadlock, since std::mutex is
// not recursive.
void LogCapture::Record(LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(LogMutex());
    return lines_;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(LogMutex());
    for (const auto& line : lines_) {
        if (line.level == level && line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::lock_guard lock(LogMutex());
    std::vector<std::string> texts;
    for (const auto& line : lines_) {
        if (line.level == level) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

void LogCapture::Clear() {
    std::lock_guard lock(LogMutex());
    lines_.clear();
}

std::vector<LogLine> LogCapture::Take() {
    std::lock_guard lock(LogMutex());
    return std::exchange(lines_, {});
}

}  // namespace platform
