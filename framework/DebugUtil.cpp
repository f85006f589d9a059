/*
 * Polls the registered input listeners once per Update and passes log messages on to the platform
 * log. The listeners live in the singleton instance, while the log calls need no instance.
 */
#include "framework/DebugUtil.h"

#include <utility>

#include "platform/Log.h"

namespace OrvaneLib {

void DebugUtil::AddInputListener(std::function<bool()> pred, std::function<void()> action) {
    if (DebugUtil* util = Instance()) {
        util->_inputInfos.push_back({std::move(pred), std::move(action)});
    }
}

void DebugUtil::Update() {
    // Listeners added by an action wait for the next frame.
    const std::size_t count = _inputInfos.size();
    // Walks by index and copies the entry, because an action may add a listener and make the
    // vector reallocate while that action is still running.
    for (std::size_t i = 0; i < count; ++i) {
        const InputInfo info = _inputInfos[i];
        // An empty predicate or action makes the entry do nothing; calling an empty std::function
        // would throw.
        if (info.Pred && info.Pred() && info.Action) {
            info.Action();
        }
    }
}

void DebugUtil::Log(std::string_view message) {
    platform::Log::Info(message);
}

void DebugUtil::LogWarning(std::string_view message) {
    platform::Log::Warning(message);
}

void DebugUtil::LogError(std::string_view message) {
    platform::Log::Error(message);
}

// Only what() is logged, not the exception's type.
void DebugUtil::LogException(const std::exception& error) {
    platform::Log::Error(error.what());
}

void DebugUtil::LogBadFormat(std::string_view format, std::string_view problem) {
    platform::Log::Error("[DebugUtil] bad log format \"" + std::string(format) +
                         "\": " + std::string(problem));
}

}  // namespace OrvaneLib
