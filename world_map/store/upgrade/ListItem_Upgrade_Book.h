#pragma once

#include "world_map/store/upgrade/ArrowUpgradeRow.h"

// The battle manuals: each raises every survivor's level cap; paid before it is raised, at a price that grows
// with the count, up to 200.
class ListItem_Upgrade_Book : public ArrowUpgradeRow {
public:
    ListItem_Upgrade_Book() : ArrowUpgradeRow(&UpgradeSpec::kBook) {}
};
