/*
 * Stands in for the analytics service by handing each event as one line of text to onEvent, if
 * that is set, and finishing at once.
 */
#include "tests/support/RecordingAnalytics.h"

namespace campz::test {

namespace {

// Parameters a=1 and b=2 give "a=1,b=2"; an empty list gives an empty string.
std::string Joined(const std::vector<OrvaneLib::AnalyticsLogParam>& params) {
    std::string text;
    for (const OrvaneLib::AnalyticsLogParam& param : params) {
        text += (text.empty() ? "" : ",") + param.Key + "=" + param.Value;
    }
    return text;
}

}  // namespace

platform::Task<bool> RecordingAnalytics::InitAsync() {
    co_return true;
}

platform::Task<void> RecordingAnalytics::LogEventAsync(std::string eventName,
                                                       std::vector<OrvaneLib::AnalyticsLogParam> paramList) {
    if (onEvent) {
        onEvent(eventName + " " + Joined(paramList));
    }
    co_return;
}

}  // namespace campz::test
