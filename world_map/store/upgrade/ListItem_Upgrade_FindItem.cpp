/*
 * Lets one row class serve four searches by choosing the spec from the type, which the base row's
 * refresh and purchase then use.
 */
#include "world_map/store/upgrade/ListItem_Upgrade_FindItem.h"

#include "game_state/data/MgrData.h"
#include "game_state/world/World.h"

// Looked up on each call because the type is set after construction. The constructor copies the
// food entry's defaults, which fit all four types since their entries share maximum 10, step 100
// and start 0.
const UpgradeSpec* ListItem_Upgrade_FindItem::Spec() const {
    switch (type) {
        case FindItem_Type::Food:
            return &UpgradeSpec::kFindFood;
        case FindItem_Type::Water:
            return &UpgradeSpec::kFindWater;
        case FindItem_Type::Wood:
            return &UpgradeSpec::kFindWood;
        case FindItem_Type::Parts:
            return &UpgradeSpec::kFindParts;
    }
    // Null makes the base treat the row as one without an upgrade.
    return nullptr;
}

int32_t ListItem_Upgrade_FindItem::GetLevel() const {
    const UpgradeSpec* spec = Spec();
    const World* world = World::Instance();
    return spec != nullptr && world != nullptr ? spec->level(*world) : 0;
}

int32_t ListItem_Upgrade_FindItem::GetPrice() const {
    const UpgradeSpec* spec = Spec();
    const MgrData* data = MgrData::Instance();
    return spec != nullptr && data != nullptr ? spec->price(*data) : 1;
}

// Writes the level directly, with no payment, event or save; a purchase raises it through the spec
// instead.
void ListItem_Upgrade_FindItem::SetLevel(int32_t level) const {
    World* world = World::Instance();
    if (world == nullptr) {
        return;
    }
    switch (type) {
        case FindItem_Type::Food:
            world->LevelFindFood(level);
            break;
        case FindItem_Type::Water:
            world->LevelFindWater(level);
            break;
        case FindItem_Type::Wood:
            world->LevelFindWood(level);
            break;
        case FindItem_Type::Parts:
            world->LevelFindParts(level);
            break;
    }
}
