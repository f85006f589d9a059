#pragma once

#include "world_map/store/upgrade/ArrowUpgradeRow.h"

// The stimulant upgrade (a combat item).
class ListItem_Upgrade_Can : public ArrowUpgradeRow {
public:
    ListItem_Upgrade_Can() : ArrowUpgradeRow(&UpgradeSpec::kCan) {}
};
