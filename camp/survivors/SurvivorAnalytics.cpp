/*
 * Writes whole-number parameters out as text and passes them to the analytics manager as one
 * event; a level step takes the same path with four fixed keys.
 */
#include "camp/survivors/SurvivorAnalytics.h"

#include <vector>

#include "framework/Managers.h"
#include "framework/interfaces/AnalyticsLogParam.h"
#include "framework/interfaces/IAnalyticsManager.h"

namespace camp {

void SurvivorAnalytics::Log(std::string name,
                            std::initializer_list<std::pair<std::string_view, int32_t>> params) {
    OrvaneLib::IAnalyticsManager* analytics = OrvaneLib::Managers::Analytics();
    if (analytics == nullptr) {
        return;
    }
    std::vector<OrvaneLib::AnalyticsLogParam> list;
    for (const auto& [key, value] : params) {
        // The key is copied out of its view, because sending may still be going on after the
        // caller's text is gone.
        list.emplace_back(std::string(key), std::to_string(value));
    }
    analytics->LogEventAsync(std::move(name), std::move(list)).Forget();
}

void SurvivorAnalytics::LogLevel(std::string name, int32_t uniqueID, int32_t from, int32_t to, int32_t cost) {
    Log(std::move(name), {{"player_id", uniqueID}, {"from_level", from}, {"to_level", to}, {"cost", cost}});
}

}  // namespace camp
