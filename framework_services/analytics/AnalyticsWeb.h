#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework_services/analytics/IAnalyticsImpl.h"
#include "platform/scene/Behaviour.h"
#include "platform/sdk/WebPageAnalytics.h"
#include "platform/tasks/Completion.h"
#include "platform/text/Json.h"

namespace OrvaneLib {

// Analytics through the functions of the web page the web build runs in. The start hands the page the
// settings asset and waits for its answer at _OnInit (registered with the page as this object's
// receiver); events go to the page as a name and a JSON object of their parameters.
class AnalyticsWeb final : public platform::Behaviour, public IAnalyticsImpl {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.AnalyticsWeb";
    // Game time the start waits for the page's answer.
    static constexpr std::int32_t InitTimeoutSeconds = 10;
    static constexpr std::string_view kInitMethod = "_OnInit";

    // The page's answer to a start; only `ok` decides.
    struct InitResult {
        bool ok = false;
        std::string error;
        bool analyticsSupported = false;
        bool analyticsInitialized = false;
    };

    AnalyticsWeb();

    // The page's `ok`. False without the settings asset, on an answer that cannot be read, or when the
    // page stays silent for InitTimeoutSeconds of game time. A second start cancels a first that still
    // waits: the first ends with a cancellation.
    platform::Task<bool> InitAsync() override;
    // On a worker. An empty name sends nothing. The entries with a key go as one JSON object, a later
    // entry of a key replacing an earlier one; without any, the JSON text is empty. An error of the
    // page reaches the caller.
    void LogEventAsync(const std::string& eventName,
                       const std::vector<AnalyticsLogParam>& paramList) override;

    // The page's answer to the start.
    void _OnInit(const std::string& json);

protected:
    void Awake() override;

private:
    // An engine system: it outlives every scene object and every worker job.
    platform::WebPageAnalytics& page_;
    // The start that waits for the page's answer, or the last one.
    std::optional<platform::Completion<bool>> _initTcs;
};

CAMPZ_JSON_RECORD(AnalyticsWeb::InitResult, ok, error, analyticsSupported, analyticsInitialized)

}  // namespace OrvaneLib
