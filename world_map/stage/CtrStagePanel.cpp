/*
 * Fills the stage list from one map record and one difficulty level. SetData keeps the record both
 * here and in MgrData, then passes its remembered level to SetStageListItem, which does the
 * drawing; the drop-down reaches the same method through DropdownStageLevel. The star total is
 * counted anew on each pass.
 */
#include "world_map/stage/CtrStagePanel.h"

#include <string>

#include "game_state/data/MgrData.h"
#include "game_state/records/MapItemInfo.h"
#include "title_lobby/lobby/MgrPopupObject.h"
#include "world_map/rules/MapRules.h"
#include "world_map/stage/CtrStageRewardItem.h"
#include "world_map/stage/DropdownMenu.h"
#include "world_map/stage/ListItem_Stage.h"

void CtrStagePanel::OnEnable() {
    if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
        popups->objPopups().emplace_back(gameObject());
    }
}

void CtrStagePanel::OpenPanel() {
    gameObject().SetActive(true);
}

void CtrStagePanel::ClosePanel() {
    gameObject().SetActive(false);
}

void CtrStagePanel::SetData(int32_t mapID) {
    MgrData& data = *MgrData::Instance();
    std::shared_ptr<MapItemInfo> info = data.GetMapInfo(mapID);
    if (info == nullptr) {
        return;
    }
    data.mapInfo = info;
    mapInfo = info;
    SetStageListItem(mapInfo->currentStageLevel);
    // SetIndex changes only the menu's own look and does not call DropdownStageLevel, so the list
    // is filled once.
    if (DropdownMenu* menu = dropDownMenu.get()) {
        menu->SetIndex(mapInfo->currentStageLevel);
    }
}

void CtrStagePanel::DropdownStageLevel(int32_t level) {
    if (mapInfo == nullptr) {
        return;
    }
    // Kept in the map record, so a later SetData with this record, such as the one after a chest
    // claim, stays on this level.
    mapInfo->currentStageLevel = level;
    SetStageListItem(level);
}

void CtrStagePanel::SetStageListItem(int32_t stageLevel) {
    MgrData::Instance()->stageMode_Level = stageLevel;
    countStar = 0;
    for (const platform::Ref<CtrStageRewardItem>& chest : rewards) {
        if (CtrStageRewardItem* live = chest.get()) {
            live->currentLevel = stageLevel;
        }
    }
    std::vector<MapStageInfo>* list =
        mapInfo != nullptr ? MapRules::StageList(*mapInfo, stageLevel) : nullptr;
    if (list != nullptr) {
        // The first stage of level 0 is opened in the list itself, since SetMode shows only a
        // stateClear of 1 as ready.
        if (stageLevel == 0 && !list->empty()) {
            list->front().stateClear = 1;
        }
        for (int32_t k = 0; k < totalCount_Stage && static_cast<std::size_t>(k) < stages.size() &&
                            static_cast<std::size_t>(k) < list->size();
             ++k) {
            ListItem_Stage* entry = stages[static_cast<std::size_t>(k)].get();
            if (entry == nullptr) {
                continue;
            }
            const MapStageInfo& stage = (*list)[static_cast<std::size_t>(k)];
            entry->mapID = mapInfo->mapID;
            // Must come before SetMode, which uses the stage number to find the best weapon.
            entry->SetStageNumber(k);
            entry->SetMode(stage.stateClear);
            entry->SetStar(stage.countStar);
            // A missing entry was skipped above and so adds nothing to the total.
            countStar += entry->starCount;
        }
        // Runs before the chests are read, so they show whatever states it sets.
        mapInfo->UpdateRewardStates(stageLevel);
        for (int32_t k = 0; k < MapRules::kChests; ++k) {
            if (CtrStageRewardItem* chest = rewards[static_cast<std::size_t>(k)].get()) {
                chest->SetMode(*MapRules::Chest(*mapInfo, stageLevel, k));
            }
        }
    }
    if (platform::Text* text = textCountStar.get()) {
        text->text(std::to_string(countStar) + "/30");
    }
}
