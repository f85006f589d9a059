/*
 * Starts the web page's analytics and sends it events as JSON. Awake registers _OnInit as the
 * receiver; InitAsync then sends the settings and waits on a completion that _OnInit fills, until
 * the answer or a deadline. _initTcs links the two, so an answer goes to the start that stored it
 * last. LogEventAsync uses none of that state.
 */
#include "framework_services/analytics/AnalyticsWeb.h"

#include "framework_services/analytics/AnalyticsWebSettings.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Wait.h"

namespace OrvaneLib {

AnalyticsWeb::AnalyticsWeb() : page_(platform::Engine::Current().System<platform::WebPageAnalytics>()) {}

void AnalyticsWeb::Awake() {
    page_.RegisterReceiver(*this, std::string(kInitMethod),
                           [this](const std::string& json) { _OnInit(json); });
}

platform::Task<bool> AnalyticsWeb::InitAsync() {
    if (_initTcs && !_initTcs->IsCompleted()) {
        _initTcs->TrySetCanceled();
    }
    platform::Completion<bool> started;
    // The member and the local share one completion, so this start keeps watching its own after a
    // later start replaces the member.
    _initTcs = started;
    const std::optional<AnalyticsWebSettings> settings = AnalyticsWebSettings::Load();
    if (!settings) {
        // Settled here too, so a later start finds nothing to cancel.
        started.TrySetResult(false);
        co_return false;
    }
    page_.Analytics_Init_Async(gameObject().name(), std::string(kInitMethod), settings->ToJson());

    // In nanoseconds: a start at 5 s gives 5,000,000,000 + 10 * 1,000,000,000 = 15,000,000,000.
    // The product needs the 64-bit factor, as it does not fit in 32 bits.
    const std::int64_t deadlineNs =
        platform::Engine::Current().time().scaledNs + std::int64_t{InitTimeoutSeconds} * 1'000'000'000;
    platform::WaitAwaiter answered = platform::WaitUntil(
        [started, deadlineNs] {
            return started.IsCompleted() || platform::Engine::Current().time().scaledNs >= deadlineNs;
        },
        destroyCancellationToken());
    co_await answered;
    // The completion decides, not the clock: an answer that arrives together with the deadline
    // still counts.
    if (!started.IsCompleted()) {
        platform::Log::Warning("[AnalyticsWeb] The page did not answer the start within " +
                               std::to_string(InitTimeoutSeconds) + " s");
        co_return false;
    }
    // A later start's cancellation ends this one here.
    const bool ok = co_await started;
    co_return ok;
}

void AnalyticsWeb::_OnInit(const std::string& json) {
    const std::optional<InitResult> result = platform::JsonDecodeText<InitResult>(json);
    if (_initTcs) {
        // An unreadable answer counts as false, and a completion that is already settled keeps its
        // result.
        _initTcs->TrySetResult(result && result->ok);
    }
}

void AnalyticsWeb::LogEventAsync(const std::string& eventName,
                                 const std::vector<AnalyticsLogParam>& paramList) {
    if (eventName.empty()) {
        return;
    }
    // For example, the entries a=1, an empty key with 2, and a=3 become {"a":"3"}.
    platform::Json entries = platform::Json::object();
    for (const AnalyticsLogParam& param : paramList) {
        if (!param.Key.empty()) {
            entries[param.Key] = param.Value;
        }
    }
    page_.Analytics_LogEvent(eventName, entries.empty() ? std::string() : platform::JsonDump(entries));
}

}  // namespace OrvaneLib
