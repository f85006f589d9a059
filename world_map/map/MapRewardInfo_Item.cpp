/*
 * Sets a loot slot's picture by its kind number, and does nothing while the slot has no image.
 */
#include "world_map/map/MapRewardInfo_Item.h"

void MapRewardInfo_Item::SetItem(int32_t id) {
    platform::Image* live = image.get();
    if (live == nullptr) {
        return;
    }
    const bool known = id >= 0 && static_cast<std::size_t>(id) < spriteItems.size();
    live->sprite(known ? spriteItems[static_cast<std::size_t>(id)].name : spriteDefault.name);
}
