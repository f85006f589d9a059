#pragma once

#include "world_map/store/upgrade/ListItem_Upgrade.h"

// The knife upgrade (a combat item).
class ListItem_Upgrade_Knife : public ListItem_Upgrade {
public:
    ListItem_Upgrade_Knife() : ListItem_Upgrade(&UpgradeSpec::kKnife) {}
};
