/*
 * Shows one material's stock against its need and later takes that need from the world's stock.
 * SetData stores the id and count that DeleteItem relies on.
 */
#include "camp/survivors/CampMgr_SurvivorUpgrade_Resource_Item.h"

#include <string>

#include "camp/rules/ProgressionRules.h"
#include "game_state/world/World.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

using L = ScreenLayout;

}  // namespace

void CampMgr_SurvivorUpgrade_Resource_Item::SetData(int32_t item_id, int32_t item_count) {
    id = item_id;
    count = item_count;
    // A spare place returns before the stock lookup, because kSpare is no item id.
    if (id == kSpare) {
        bExistItem = false;
        L::Show(objEnable, false);
        L::Show(objDisable, true);
        return;
    }
    if (CtrUpgradeItemUI* icon = ctrItemUI.get()) {
        icon->SetItem(id);
    }
    const int32_t stock = GetItemCount(id);
    bExistItem = stock >= count;
    const std::string need = std::to_string(count);
    if (platform::Text* text = textCount.get()) {
        // For a need of 5, a stock of 3 shows a red 3 before "/5", while a stock of 8 shows "5/5",
        // not "8/5".
        text->text(bExistItem ? need + "/" + need
                              : "<color=red>" + std::to_string(stock) + "</color>/" + need);
    }
    L::Show(objDisable, false);
    L::Show(objEnable, true);
}

int32_t CampMgr_SurvivorUpgrade_Resource_Item::GetItemCount(int32_t id) {
    return ProgressionRules::Stock(*World::Instance(), id);
}

void CampMgr_SurvivorUpgrade_Resource_Item::DeleteItem() {
    // The stock is read again: it may have fallen since the view was filled.
    if (bExistItem && id != kSpare && GetItemCount(id) >= count) {
        ProgressionRules::Take(*World::Instance(), id, count);
    }
}

}  // namespace camp
