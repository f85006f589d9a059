#include "game_state/missions/MgrMission.h"

void MgrMission::UpdateMissionData(int32_t /*id*/, int32_t /*count*/) {}

void MgrMission::Report(int32_t id, int32_t count) {
    if (MgrMission* missions = Instance()) {
        missions->UpdateMissionData(id, count);
    }
}
