#pragma once

#include <cstdint>
#include <string_view>

#include "framework/base/Singleton.h"

// The achievements and the daily missions: game code reports a counter's new total, the manager compares
// it with the targets and shows the notices. Game-wide singleton.
class MgrMission : public OrvaneLib::Singleton<MgrMission> {
public:
    static constexpr std::string_view kTypeName = "MgrMission";

    // Reports the new total of the counter that achievement group `id` follows. Reports that come before
    // the mission list is built change nothing, and nothing builds that list yet.
    void UpdateMissionData(int32_t id, int32_t count);

    // UpdateMissionData on the manager (made on first use); nothing while the app is not playing.
    static void Report(int32_t id, int32_t count);
};
