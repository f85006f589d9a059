/*
 * Loads the web analytics settings from a JSON text resource and encodes them as JSON again for
 * the page. Load gives nothing both when the resource is missing and when its text does not
 * decode.
 */
#include "framework_services/analytics/AnalyticsWebSettings.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace OrvaneLib {

std::string AnalyticsWebSettings::ToJson() const {
    return platform::JsonEncodeText(*this);
}

std::optional<AnalyticsWebSettings> AnalyticsWebSettings::Load() {
    const std::optional<std::string> text = platform::Engine::Current().resources().LoadText(kResourceName);
    if (!text) {
        platform::Log::Warning("[AnalyticsWebSettings] \"" + std::string(kResourceName) + "\" not found");
        return std::nullopt;
    }
    std::optional<AnalyticsWebSettings> settings = platform::JsonDecodeText<AnalyticsWebSettings>(*text);
    // The log line names just the resource, because the text itself holds values that must not be
    // logged.
    if (!settings) {
        platform::Log::Error("[AnalyticsWebSettings] \"" + std::string(kResourceName) +
                             "\" is not a valid settings asset");
    }
    return settings;
}

}  // namespace OrvaneLib
