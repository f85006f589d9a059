#pragma once

#include "world_map/store/upgrade/ListItem_Upgrade.h"

// The grenade upgrade (a combat item).
class ListItem_Upgrade_Bomb : public ListItem_Upgrade {
public:
    ListItem_Upgrade_Bomb() : ListItem_Upgrade(&UpgradeSpec::kBomb) {}
};
