#pragma once

#include <cstdint>

#include "tables/GeneratedTable.h"
#include "tables/StickyRewardRow.h"

using sticky_rewardRow = StickyRewardRow;

// The fixed rewards of a won plain battle, at most three per map, grouped by map in ascending id.
// Readers scan Rows for the map id and fill the first reward boxes in row order.
class sticky_reward : public GeneratedTable<sticky_reward, sticky_rewardRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/sticky_reward.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<sticky_reward>;
    sticky_reward();
};

using Nestedsticky_reward = TableHolder<sticky_reward>;
