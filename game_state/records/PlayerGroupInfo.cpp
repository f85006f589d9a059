/*
 * Keeps the group's name and level in step with their observable mirrors, works out group totals
 * and reports lifetime counts. The totals are summed afresh on each call from World's survivor
 * list, each survivor supplying its own share, so no stored sum has to follow a level-up. A
 * counter goes up first, and the new total is what MgrMission gets.
 */
#include "game_state/records/PlayerGroupInfo.h"

#include <algorithm>
#include <utility>

#include "game_state/missions/MgrMission.h"
#include "game_state/world/World.h"

namespace {

constexpr int32_t kMaxPartsRate = 1000;

// The sum over World's owned survivors; 0 without a World.
template <class T, class Share>
T SumOverSurvivors(Share share) {
    T sum{};
    if (const World* world = World::Instance()) {
        for (const auto& survivor : world->listPlayer) {
            sum += share(*survivor);
        }
    }
    return sum;
}

}  // namespace

void PlayerGroupInfo::GroupName(std::string value) {
    // The mirror takes its value before the move below, which may leave value empty.
    GroupNameRp.Value(value);
    _groupName = std::move(value);
}

void PlayerGroupInfo::Level(int32_t value) {
    LevelRp.Value(value);
    _level = value;
}

float PlayerGroupInfo::GetAddDamageRate() const {
    return SumOverSurvivors<float>([](const PlayerInfo& survivor) { return survivor.GetAddDmgRate(); });
}

int32_t PlayerGroupInfo::GetTotalPlayerLevel() const {
    // Levels 1, 5 and 10 give 0 + 4 + 9 = 13.
    return SumOverSurvivors<int32_t>([](const PlayerInfo& survivor) { return survivor.playerLevel - 1; });
}

int32_t PlayerGroupInfo::GetTotalWeaponLevel() const {
    return SumOverSurvivors<int32_t>(
        [](const PlayerInfo& survivor) { return survivor.playerWeaponLevel - 1; });
}

int32_t PlayerGroupInfo::GetAddPartsRate() {
    const int32_t sum =
        SumOverSurvivors<int32_t>([](const PlayerInfo& survivor) { return survivor.GetAddPartRate(); });
    // Four survivors of grade 4 add up to 4 * 300 = 1200, stored as 1000.
    addRate_Part = std::min(sum, kMaxPartsRate);
    return addRate_Part;
}

void PlayerGroupInfo::AddCountAd() {
    MgrMission::Report(11, ++totalCount_Ad);
}

void PlayerGroupInfo::AddCountUseSerum() {
    MgrMission::Report(12, ++totalCount_UseSerum);
}

void PlayerGroupInfo::AddCountExilePlayer() {
    MgrMission::Report(13, ++totalCount_ExilePlayer);
}

void PlayerGroupInfo::AddCountPlayHellMode() {
    MgrMission::Report(14, ++totalCount_PlayHellMode);
}

void PlayerGroupInfo::AddCountPlayerSearch() {
    MgrMission::Report(15, ++totalCount_PlayerSearch);
}
