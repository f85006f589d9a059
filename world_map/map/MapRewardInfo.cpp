/*
 * Empties every loot slot before filling them in order, so no picture of the previous map remains.
 */
#include "world_map/map/MapRewardInfo.h"

#include "world_map/rules/MapRules.h"

void MapRewardInfo::SetData(int32_t mapID) {
    for (const platform::Ref<MapRewardInfo_Item>& slot : rewardItems) {
        if (MapRewardInfo_Item* live = slot.get()) {
            live->SetItem(-1);
        }
    }
    const std::vector<MapRewardInfo_Type>& kinds = MapRules::Loot(mapID);
    // Stops at the shorter list: two kinds fill slots 0 and 1, and kinds beyond the last slot are
    // not shown.
    for (std::size_t k = 0; k < kinds.size() && k < rewardItems.size(); ++k) {
        if (MapRewardInfo_Item* live = rewardItems[k].get()) {
            live->SetItem(static_cast<int32_t>(kinds[k]));
        }
    }
}
