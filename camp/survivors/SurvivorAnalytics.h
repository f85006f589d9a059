#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace camp {

// The survivor screens' analytics events: a name and whole-number parameters sent as decimal text,
// started without waiting; nothing is sent while no analytics manager runs.
class SurvivorAnalytics {
public:
    static void Log(std::string name, std::initializer_list<std::pair<std::string_view, int32_t>> params);
    // A level step: "player_id", "from_level", "to_level" and "cost".
    static void LogLevel(std::string name, int32_t uniqueID, int32_t from, int32_t to, int32_t cost);
};

}  // namespace camp
