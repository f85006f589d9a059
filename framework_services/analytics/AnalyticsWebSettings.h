#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/Json.h"

namespace OrvaneLib {

// The web page's analytics configuration, shipped with the resources under its class name
// ("AnalyticsWebSettings.json", keys as the members). A member the asset leaves out stays missing. Its
// values configure the page's SDK and are never logged.
class AnalyticsWebSettings {
public:
    static constexpr std::string_view kResourceName = "AnalyticsWebSettings";

    std::optional<std::string> apiKey;
    std::optional<std::string> authDomain;
    std::optional<std::string> projectId;
    std::optional<std::string> storageBucket;
    std::optional<std::string> messagingSenderId;
    std::optional<std::string> appId;
    std::optional<std::string> measurementId;

    // The seven values as one JSON object in the order above; a missing value is null.
    std::string ToJson() const;

    // The shipped asset; nothing (with a warning) when it is missing or is not such an asset.
    static std::optional<AnalyticsWebSettings> Load();
};

CAMPZ_JSON_RECORD(AnalyticsWebSettings, apiKey, authDomain, projectId, storageBucket, messagingSenderId,
                  appId, measurementId)

}  // namespace OrvaneLib
