#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/SingletonMB.h"

namespace OrvaneLib {

// Debugging aids: input listeners checked every frame, and log forwarders.
class DebugUtil : public SingletonMB<DebugUtil> {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.DebugUtil";

    struct InputInfo {
        std::function<bool()> Pred;
        std::function<void()> Action;
    };

    // From the next frame on, runs the action in every frame in which the predicate holds. Listeners
    // run in the order they were added. Nothing is added while the app is not playing.
    static void AddInputListener(std::function<bool()> pred, std::function<void()> action);

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& error);
    // Positional fields "{0}", "{1}", …; a format that does not fit its arguments is logged as an error.
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args);
    // Checks nothing.
    static void Assert(bool /*condition*/, std::string_view /*log*/) {}

protected:
    void Update() override;

private:
    static void LogBadFormat(std::string_view format, std::string_view problem);

    std::vector<InputInfo> _inputInfos;
};

template <class... Args>
void DebugUtil::LogFormat(std::string_view format, const Args&... args) {
    try {
        Log(fmt::vformat(fmt::string_view(format.data(), format.size()), fmt::make_format_args(args...)));
    } catch (const fmt::format_error& error) {
        LogBadFormat(format, error.what());
    }
}

}  // namespace OrvaneLib
