#pragma once

#include "world_map/store/upgrade/ListItem_Upgrade.h"

// The vertical grip upgrade (a combat item).
class ListItem_Upgrade_Grip : public ListItem_Upgrade {
public:
    ListItem_Upgrade_Grip() : ListItem_Upgrade(&UpgradeSpec::kGrip) {}
};
