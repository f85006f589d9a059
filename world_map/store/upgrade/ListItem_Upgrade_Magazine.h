#pragma once

#include "world_map/store/upgrade/ListItem_Upgrade.h"

// The large magazine upgrade (a combat item).
class ListItem_Upgrade_Magazine : public ListItem_Upgrade {
public:
    ListItem_Upgrade_Magazine() : ListItem_Upgrade(&UpgradeSpec::kMagazine) {}
};
