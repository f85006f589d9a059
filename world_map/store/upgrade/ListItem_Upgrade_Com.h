#pragma once

#include "world_map/store/upgrade/ListItem_Upgrade.h"

// The compensator upgrade (a combat item); at the maximum its next-level text stays as it was.
class ListItem_Upgrade_Com : public ListItem_Upgrade {
public:
    ListItem_Upgrade_Com() : ListItem_Upgrade(&UpgradeSpec::kCom) {}
};
