#pragma once

#include "world_map/store/upgrade/ListItem_Upgrade.h"

// The group's tactical battle skill, which strengthens the day's best weapon.
class ListItem_Upgrade_Weapon : public ListItem_Upgrade {
public:
    ListItem_Upgrade_Weapon() : ListItem_Upgrade(&UpgradeSpec::kWeapon) {}
};
