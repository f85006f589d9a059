#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/BoundedLog.h"
#include "platform/EngineSystem.h"

namespace platform {

class Engine;

// One parameter as the analytics SDK takes it: a name and a text value.
struct AnalyticsSdkParameter {
    std::string name;
    std::string value;
    bool operator==(const AnalyticsSdkParameter&) const = default;
};

// One event the SDK received, with the thread that handed it over.
struct AnalyticsSdkEvent {
    std::string name;
    // False for an event logged by name alone.
    bool hasParameters = false;
    std::vector<AnalyticsSdkParameter> parameters;
    std::thread::id thread;
};

// The mobile analytics SDK on a machine without it: every event is recorded (and, when asked, appended
// as one JSON line to a file in the data folder) and goes nowhere else. Like the real one it takes calls
// from any thread at the same time. Tests read what arrived and can make every call fail.
class AnalyticsSdk final : public EngineSystem {
public:
    explicit AnalyticsSdk(Engine& engine);
    void Step(FramePhase /*phase*/) override {}

    // Both throw std::runtime_error while failing() is set.
    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, std::span<const AnalyticsSdkParameter> parameters);

    // A copy of what arrived, oldest first.
    std::vector<AnalyticsSdkEvent> Events() const;
    std::size_t EventCount(std::string_view name) const;
    void ClearEvents();

    // Appends each later event to this file name inside the data folder, one JSON object a line
    // ({"name":…,"parameters":[{"name":…,"value":…},…]}); none stops. A name that would leave the data
    // folder is refused (false).
    bool AppendToFile(std::optional<std::string> fileName);

    bool failing() const;
    void failing(bool value);

private:
    void Record(AnalyticsSdkEvent event);

    std::filesystem::path dataDir_;
    mutable std::mutex mutex_;
    BoundedLog<AnalyticsSdkEvent> events_;
    std::optional<std::filesystem::path> file_;
    bool failing_ = false;
};

}  // namespace platform
