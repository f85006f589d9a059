/*
 * Logs analytics starts and events on the web target and passes a scripted answer back through the
 * named receivers. Off that target the start and event calls return before they touch any state.
 * The mutex covers the event log alone, which Analytics_LogEvent fills and Events copies.
 */
#include "platform/sdk/WebPageAnalytics.h"

#include <utility>

#include "platform/Engine.h"

namespace platform {

WebPageAnalytics::WebPageAnalytics(Engine& engine)
    : engine_(engine), receivers_("[WebPageAnalytics]", engine.mainQueue()) {}

bool WebPageAnalytics::OnWeb() const {
    return engine_.application().target() == BuildTarget::Web;
}

bool WebPageAnalytics::Analytics_IsReady() {
    return true;
}

bool WebPageAnalytics::Analytics_Init_Async(std::string go, std::string m, std::string j) {
    if (!OnWeb()) {
        return true;
    }
    HostCallbackTarget receiver{std::move(go), std::move(m)};
    // The log gets a copy of the receiver, because the send below moves it away.
    starts_.Add({receiver, std::move(j)});
    // Only a text set before the start answers it; one set later does not reach back to starts
    // already logged.
    if (initAnswer_) {
        receivers_.Send(std::move(receiver), *initAnswer_);
    }
    return true;
}

bool WebPageAnalytics::Analytics_LogEvent(std::string name, std::string json) {
    if (!OnWeb()) {
        return true;
    }
    const std::lock_guard lock(eventsMutex_);
    events_.Add({std::move(name), std::move(json)});
    return true;
}

bool WebPageAnalytics::Analytics_SetUserId(std::string /*id*/) {
    return true;
}

bool WebPageAnalytics::Analytics_SetUserProperty(std::string /*name*/, std::string /*value*/) {
    return true;
}

void WebPageAnalytics::RegisterReceiver(Component& owner, std::string methodName,
                                        NamedReceivers::Receiver receiver) {
    receivers_.Register(owner, std::move(methodName), std::move(receiver));
}

std::vector<WebPageAnalyticsEvent> WebPageAnalytics::Events() const {
    const std::lock_guard lock(eventsMutex_);
    // The copy is complete before the lock is released.
    return {events_.entries().begin(), events_.entries().end()};
}

}  // namespace platform
