/*
 * Reads the battle's outcome from World as soon as the result object wakes, switches on one of
 * three panels and then does the bookkeeping. When the survivor-found panel was chosen, its close
 * click leads on to the panel that belongs to the outcome.
 */
#include "battle/result/CtrSearchResult.h"

#include "game_state/data/MgrData.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/world/World.h"

namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* live = object.get()) {
        live->SetActive(active);
    }
}

}  // namespace

void CtrSearchResult::Awake() {
    instance_ = *this;
    World* world = World::Instance();
    if (world == nullptr) {
        return;
    }
    const MgrData* data = MgrData::Instance();
    // The null test on data comes before mapIdHelp is read. A victory on the help map in another
    // battle type gets the plain victory panel.
    const bool foundSurvivor = world->bSearchVictory && world->battleType == BattleMode_Type::SearchMode &&
                               data != nullptr && world->mapID == data->mapIdHelp;
    if (!world->bSearchVictory) {
        SetActive(objFail, true);
    } else if (foundSurvivor) {
        SetActive(objFindPlayer, true);
    } else {
        SetActive(objVictory, true);
    }
    MgrMission::Report(kBattleItemMission, world->groupInfo.totalCount_UseBattleItem);
    // The outcome plays no part here: a lost battle on the boss map counts as a play too.
    if (data != nullptr && world->mapID == data->mapIdBoss) {
        world->groupInfo.AddCountPlayHellMode();
    }
}

void CtrSearchResult::ClickFindPlayerClose() {
    SetActive(objFindPlayer, false);
    const World* world = World::Instance();
    // Without a World the outcome is unknown and is taken as a victory, so closing still leads to
    // a panel.
    const bool victory = world == nullptr || world->bSearchVictory;
    SetActive(victory ? objVictory : objFail, true);
}
