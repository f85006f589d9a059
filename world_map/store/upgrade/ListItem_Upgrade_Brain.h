#pragma once

#include "world_map/store/upgrade/ListItem_Upgrade.h"

// The group's memory skill: its value line is in seconds, from startValue at level 0.
class ListItem_Upgrade_Brain : public ListItem_Upgrade {
public:
    ListItem_Upgrade_Brain() : ListItem_Upgrade(&UpgradeSpec::kBrain) {}
};
