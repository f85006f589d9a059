#pragma once

#include <cstdint>

#include "world_map/store/upgrade/FindItem_Type.h"
#include "world_map/store/upgrade/ListItem_Upgrade.h"

// A search-yield skill of the group, chosen by type; paid before it is raised, at a price that grows with
// the level. Raising reports the new level to its mission. A type outside the four sells nothing.
class ListItem_Upgrade_FindItem : public ListItem_Upgrade {
public:
    FindItem_Type type = FindItem_Type::Food;

    ListItem_Upgrade_FindItem() : ListItem_Upgrade(&UpgradeSpec::kFindFood) {}

    // The selected search level; 0 for any other type.
    int32_t GetLevel() const;
    // The selected search's price; 1 for any other type.
    int32_t GetPrice() const;
    // Sets the selected search level (nothing for any other type).
    void SetLevel(int32_t level) const;

protected:
    const UpgradeSpec* Spec() const override;
};
