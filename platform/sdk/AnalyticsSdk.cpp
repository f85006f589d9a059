/*
 * Builds an event from each log call, stamps it with the calling thread and keeps it in a bounded
 * log, with an optional copy in a file. Both LogEvent overloads meet in Record, which holds the
 * mutex across the failure check, the append and the store, so the file and the memory get events
 * in the same order.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include <stdexcept>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/storage/FileSystem.h"
#include "platform/text/Json.h"

namespace platform {

namespace {

// Parameters become an array of pairs, not one object, so their order and repeated names survive.
std::string EventLine(const AnalyticsSdkEvent& event) {
    Json parameters = Json::array();
    for (const AnalyticsSdkParameter& parameter : event.parameters) {
        parameters.push_back(Json{{"name", parameter.name}, {"value", parameter.value}});
    }
    return JsonDump(Json{{"name", event.name}, {"parameters", std::move(parameters)}}) + "\n";
}

}  // namespace

AnalyticsSdk::AnalyticsSdk(Engine& engine) : dataDir_(engine.dataDir()) {}

void AnalyticsSdk::LogEvent(std::string_view name) {
    Record({std::string(name), false, {}, std::this_thread::get_id()});
}

// An empty span still sets hasParameters, which tells it from a call by name alone.
void AnalyticsSdk::LogEvent(std::string_view name, std::span<const AnalyticsSdkParameter> parameters) {
    Record({std::string(name), true, {parameters.begin(), parameters.end()}, std::this_thread::get_id()});
}

void AnalyticsSdk::Record(AnalyticsSdkEvent event) {
    const std::lock_guard lock(mutex_);
    if (failing_) {
        throw std::runtime_error("analytics SDK: logging failed");
    }
    // A failed append costs only the line in the file; the event is still kept below.
    if (file_ && !FileSystem::AppendText(*file_, EventLine(event))) {
        Log::Warning("[AnalyticsSdk] Could not append to " + file_->string());
    }
    events_.Add(std::move(event));
}

std::vector<AnalyticsSdkEvent> AnalyticsSdk::Events() const {
    const std::lock_guard lock(mutex_);
    return {events_.entries().begin(), events_.entries().end()};
}

std::size_t AnalyticsSdk::EventCount(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    std::size_t count = 0;
    for (const AnalyticsSdkEvent& event : events_.entries()) {
        count += event.name == name ? 1 : 0;
    }
    return count;
}

void AnalyticsSdk::ClearEvents() {
    const std::lock_guard lock(mutex_);
    events_.Clear();
}

bool AnalyticsSdk::AppendToFile(std::optional<std::string> fileName) {
    std::optional<std::filesystem::path> path;
    if (fileName) {
        // A refused name returns before file_ is touched, so appending goes on to the earlier
        // file.
        path = FileSystem::ResolveUnder(dataDir_, *fileName);
        if (!path) {
            return false;
        }
    }
    const std::lock_guard lock(mutex_);
    file_ = std::move(path);
    return true;
}

bool AnalyticsSdk::failing() const {
    const std::lock_guard lock(mutex_);
    return failing_;
}

void AnalyticsSdk::failing(bool value) {
    const std::lock_guard lock(mutex_);
    failing_ = value;
}

}  // namespace platform
