/*
 * Fills the squad choice for one mission, recounts it from the ticked entries and, on start,
 * writes the chosen squad into the mission's record. SetData rebuilds the entries and the needs
 * and ends in UpdatePlayerWeaponCount, which derives the counts, the start button and both texts.
 * The preview and SetDispatchInfo both go through Squad and SquadFactor, so the stored time and
 * chance come from the same factor as the texts. The ticks on the entries are the source; the four
 * counters are only refilled from them.
 */
#include "camp/dispatch/CtrDispatchReady.h"

#include <algorithm>
#include <string>

#include "camp/dispatch/CtrDispatch.h"
#include "camp/dispatch/PanelDispatch_Ready_PlayerItem.h"
#include "camp/dispatch/WeaponItem_DispatchReady.h"
#include "camp/manage/PanelText.h"
#include "camp/rules/DispatchRules.h"
#include "game_state/data/MgrData.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/resources/ResourcePool.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/util/StoredDate.h"
#include "game_state/world/World.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

// Returns a reference so that the recount can increment through it. Whatever is not 0, 1 or 2
// lands on the fourth counter, negative numbers included.
int32_t& CtrDispatchReady::CountOf(int32_t weaponType) {
    switch (weaponType) {
        case 0:
            return countWeapon01;
        case 1:
            return countWeapon02;
        case 2:
            return countWeapon03;
        default:
            return countWeapon04;
    }
}

// A null info is accepted: the needs become 0, the balance stays as it was and the two texts are
// left alone. The balance has to be set before the closing recount, which feeds it to SquadFactor.
void CtrDispatchReady::SetData(const std::shared_ptr<DispatchItemInfo>& info) {
    dispatchItemInfo = info;
    SetBalanceValue();
    ClearPlayerList();
    SetWeaponInfo();
    World& world = *World::Instance();
    platform::GameObject* contents = tfContents.get();
    for (std::size_t i = 0; contents != nullptr && i < world.listPlayer.size(); ++i) {
        const std::shared_ptr<PlayerInfo>& survivor = world.listPlayer[i];
        if (!survivor || survivor->playerID == -1) {
            continue;
        }
        platform::GameObject* object = ResourcePool::Instantiate(kPlayerItemTemplate, *contents);
        auto* entry = object != nullptr ? object->GetComponent<PanelDispatch_Ready_PlayerItem>() : nullptr;
        if (entry == nullptr) {
            continue;
        }
        object->transform().localScale({1.f, 1.f, 1.f});
        // The place counts the entries made so far, not the world's slots, so skipped slots leave
        // no gap. With slots 0 and 2 filled and 1 empty, the second entry stands at 270 but keeps
        // indexSlot 2.
        object->transform().anchoredPosition({kItemSpacing * static_cast<float>(listPlayerItem.size()), 0.f});
        entry->ctrDispatchReady = *this;
        entry->indexSlot = static_cast<int32_t>(i);
        entry->SetPlayerData(survivor);
        listPlayerItem.emplace_back(*entry);
    }
    ScreenLayout::Show(objDispatchButton, false);
    for (int32_t type = 0; type < DispatchRules::kWeaponTypes; ++type) {
        if (WeaponItem_DispatchReady* block = weaponInfos[static_cast<std::size_t>(type)].get()) {
            // The block still holds its earlier current count at this point; the recount below
            // replaces it and refreshes the block again.
            block->countNeedPlayer = info ? DispatchRules::NeedOf(*info, type) : 0;
            block->SetData();
        }
    }
    UpdatePlayerWeaponCount();
}

void CtrDispatchReady::SetBalanceValue() {
    if (dispatchItemInfo) {
        balanceValue = DispatchRules::Balance(*dispatchItemInfo, balanceValue);
    }
}

void CtrDispatchReady::ClearPlayerList() {
    // An entry may already be gone, hence the test on each reference. The whole game object is
    // destroyed, not just its component, and the list is emptied so that the next row starts at 0.
    for (const platform::Ref<PanelDispatch_Ready_PlayerItem>& ref : listPlayerItem) {
        if (PanelDispatch_Ready_PlayerItem* entry = ref.get()) {
            platform::Object::Destroy(entry->gameObject());
        }
    }
    listPlayerItem.clear();
}

void CtrDispatchReady::SetWeaponInfo() {
    countWeapon01 = countWeapon02 = countWeapon03 = countWeapon04 = 0;
}

// The pointers are borrowed from the entries' playerInfo and last only as long as something holds
// those records. The sum is 64 bits wide, so adding up int32 tiers can't overflow it.
std::vector<const PlayerInfo*> CtrDispatchReady::Squad(int64_t& tierSum) const {
    std::vector<const PlayerInfo*> squad;
    tierSum = 0;
    for (const platform::Ref<PanelDispatch_Ready_PlayerItem>& ref : listPlayerItem) {
        const PanelDispatch_Ready_PlayerItem* entry = ref.get();
        if (entry != nullptr && entry->bCheckPlayer && entry->playerInfo) {
            squad.push_back(entry->playerInfo.get());
            tierSum += entry->playerInfo->playerTier;
        }
    }
    return squad;
}

void CtrDispatchReady::UpdatePlayerWeaponCount() {
    SetWeaponInfo();
    int64_t tierSum = 0;
    for (const PlayerInfo* member : Squad(tierSum)) {
        // The clamp settles odd weapon types before CountOf sees them: -1 counts as type 0 and 7
        // as type 3.
        ++CountOf(std::clamp(member->playerWeaponType, 0, DispatchRules::kWeaponTypes - 1));
    }
    // Starts true and is only ever lowered, so a type without a block can't hold the button back.
    // bActive is read after the block's SetData, when the block has its new count.
    bool allMet = true;
    for (int32_t type = 0; type < DispatchRules::kWeaponTypes; ++type) {
        WeaponItem_DispatchReady* block = weaponInfos[static_cast<std::size_t>(type)].get();
        if (block == nullptr) {
            continue;
        }
        block->countCurrentPlayer = CountOf(type);
        block->SetData();
        allMet = allMet && block->bActive;
    }
    ScreenLayout::Show(objDispatchButton, allMet);
    if (!dispatchItemInfo) {
        return;
    }
    const float factor = DispatchRules::SquadFactor(tierSum, balanceValue);
    PanelText::Write(textRateFail, DispatchRules::ChanceText(factor, dispatchItemInfo->rateInfection));
    PanelText::Write(textDispatchTime, DispatchRules::TimeText(factor, dispatchItemInfo->timeDispatch));
}

void CtrDispatchReady::ClickDispatch() {
    // SetDispatchInfo moves the state to active, so a second click ends here and the time and
    // chance are scaled only once.
    if (!dispatchItemInfo || dispatchItemInfo->state != DispatchItemState::ready) {
        return;
    }
    SoundManager::Instance()->PlayEffect("common_btn_in");
    SetDispatchInfo();
    // Built after SetDispatchInfo, because listPlayer gets this squad only there.
    const std::string detail = "{\"map\":" + std::to_string(dispatchItemInfo->indexMap) +
                               ",\"survivors\":" + std::to_string(dispatchItemInfo->listPlayer.size()) + "}";
    ServerEventLogger::Log("dispatch_started", "dispatch", detail);
    if (CtrDispatch* board = ctrDispatch.get()) {
        board->ClickBackDispatch();
    }
}

// Needs a non-null dispatchItemInfo, which ClickDispatch has tested.
void CtrDispatchReady::SetDispatchInfo() {
    DispatchItemInfo& mission = *dispatchItemInfo;
    mission.state = DispatchItemState::active;
    int64_t tierSum = 0;
    const std::vector<const PlayerInfo*> squad = Squad(tierSum);
    mission.listPlayer = DispatchRules::SquadOrder(squad);
    const float factor = DispatchRules::SquadFactor(tierSum, balanceValue);
    // The unscaled time must be kept before the next line overwrites it; the result's experience
    // is computed from it.
    mission.originTimeDispatch = mission.timeDispatch;
    mission.timeDispatch = DispatchRules::ScaledMinutes(factor, mission.timeDispatch);
    // Holds the moment the mission ends: started at 10:00 with 90 scaled minutes, it stores 11:30.
    // timeDispatch must already be scaled here.
    mission.strStartTime =
        StoredDate::LocalText(platform::Time::Now().AddMinutes(static_cast<double>(mission.timeDispatch)));
    mission.rateInfection = DispatchRules::ScaledChance(factor, mission.rateInfection);
    World& world = *World::Instance();
    for (const int32_t uniqueID : mission.listPlayer) {
        if (const std::shared_ptr<PlayerInfo> member = world.GetPlayerInfoByUniqueID(uniqueID)) {
            // Marks the survivor as away; CtrDispatchResult::ClickReward sets it back to 0.
            member->stateDispatch = 1;
        }
    }
    MgrData& data = *MgrData::Instance();
    // Puts this record at its own place in the saved list. An index outside the list is skipped,
    // and nothing is appended.
    if (mission.indexItem >= 0 &&
        static_cast<std::size_t>(mission.indexItem) < data.listDispatchItem.size()) {
        data.listDispatchItem[static_cast<std::size_t>(mission.indexItem)] = dispatchItemInfo;
    }
    data.SaveData_Dispatch();
    world.SaveData();
}

}  // namespace camp
