/*
 * Turns a survivor's next recipe into item places and reports through bEnableUpgrade whether all
 * of it is in stock. DeleteItems later takes what these places were last filled with, so
 * SetPlayerData has to run first.
 */
#include "camp/survivors/CampMgr_SurvivorUpgrade_Resource.h"

#include <utility>

#include "camp/rules/ProgressionRules.h"
#include "game_state/records/PlayerInfo.h"

namespace camp {

void CampMgr_SurvivorUpgrade_Resource::SetPlayerData(std::shared_ptr<PlayerInfo> info) {
    playerInfo = std::move(info);
    if (!playerInfo) {
        return;
    }
    GetRecipeData(playerInfo->playerTier, playerInfo->playerGrade, playerInfo->playerWeaponType);
    std::size_t covered = 0;
    for (std::size_t n = 0; n < items.size(); ++n) {
        CampMgr_SurvivorUpgrade_Resource_Item* item = items[n].get();
        if (item == nullptr) {
            continue;
        }
        if (n < listRecipeItemID.size()) {
            item->SetData(listRecipeItemID[n], listRecipeItemCount[n]);
            // Only materials with a live place are counted, so a recipe longer than the places
            // cannot come out as covered.
            covered += item->bExistItem ? 1 : 0;
        } else {
            item->SetData(CampMgr_SurvivorUpgrade_Resource_Item::kSpare, 0);
        }
    }
    // With three materials of which two are in stock this compares 2 with 3 and gives false.
    bEnableUpgrade = covered == listRecipeItemID.size();
}

bool CampMgr_SurvivorUpgrade_Resource::GetRecipeData(int32_t tier, int32_t grade, int32_t weaponType) {
    // Cleared first, so a missing recipe cannot leave the previous survivor's materials behind.
    listRecipeItemID.clear();
    listRecipeItemCount.clear();
    const auto recipe = ProgressionRules::Recipe(tier, grade, weaponType);
    if (!recipe) {
        return false;
    }
    for (const RecipeMaterial& material : *recipe) {
        listRecipeItemID.push_back(material.id);
        listRecipeItemCount.push_back(material.count);
    }
    return true;
}

void CampMgr_SurvivorUpgrade_Resource::DeleteItems() {
    for (const platform::Ref<CampMgr_SurvivorUpgrade_Resource_Item>& item : items) {
        if (CampMgr_SurvivorUpgrade_Resource_Item* live = item.get()) {
            live->DeleteItem();
        }
    }
}

}  // namespace camp
