#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/BoundedLog.h"
#include "platform/EngineSystem.h"
#include "platform/sdk/NamedReceivers.h"

namespace platform {

class Component;
class Engine;

// One start the page was asked for: where to answer, and the settings' JSON text.
struct WebPageAnalyticsStart {
    HostCallbackTarget receiver;
    std::string settingsJson;
};

// One event the page was handed: its name and its parameters' JSON text as given.
struct WebPageAnalyticsEvent {
    std::string name;
    std::string json;
    bool operator==(const WebPageAnalyticsEvent&) const = default;
};

// The analytics functions of the web page the web build runs in. This machine has no page: on the web
// target the stand-in records the start and each event and answers the start as a test scripts it
// (initAnswer); off the web target every function does nothing. Every function answers true.
class WebPageAnalytics final : public EngineSystem {
public:
    // What a page whose analytics started answers.
    static constexpr const char* kStartedAnswer =
        R"({"ok":true,"error":"","analyticsSupported":true,"analyticsInitialized":true})";

    explicit WebPageAnalytics(Engine& engine);
    void Step(FramePhase /*phase*/) override {}

    bool Analytics_IsReady();
    // Starts the page's analytics with the settings `j` and answers, in a later frame, to the method `m`
    // of the object named `go`.
    bool Analytics_Init_Async(std::string go, std::string m, std::string j);
    // From any thread.
    bool Analytics_LogEvent(std::string name, std::string json);
    bool Analytics_SetUserId(std::string id);
    bool Analytics_SetUserProperty(std::string name, std::string value);

    // `methodName` of the owner's object takes the page's answers from now on.
    void RegisterReceiver(Component& owner, std::string methodName, NamedReceivers::Receiver receiver);

    // The text each later start is answered with; none (the default) leaves starts unanswered.
    void initAnswer(std::optional<std::string> json) { initAnswer_ = std::move(json); }

    const BoundedLog<WebPageAnalyticsStart>& starts() const { return starts_; }
    // A copy of the latest events, oldest first.
    std::vector<WebPageAnalyticsEvent> Events() const;

private:
    bool OnWeb() const;

    Engine& engine_;
    NamedReceivers receivers_;
    std::optional<std::string> initAnswer_;
    BoundedLog<WebPageAnalyticsStart> starts_;
    mutable std::mutex eventsMutex_;
    BoundedLog<WebPageAnalyticsEvent> events_;
};

}  // namespace platform
