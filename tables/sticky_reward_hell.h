#pragma once

#include <cstdint>

#include "tables/GeneratedTable.h"
#include "tables/StickyRewardRow.h"

using sticky_reward_hellRow = StickyRewardRow;

// The fixed rewards of a won battle in hell mode: every stage map yields a bronze badge, and the zone-1
// maps their plain fixed resources with larger counts.
class sticky_reward_hell : public GeneratedTable<sticky_reward_hell, sticky_reward_hellRow> {
public:
    enum class rowIds : int32_t {
#define TABLE_ROW(name, ...) name,
#include "tables/data/sticky_reward_hell.inc"
#undef TABLE_ROW
    };

private:
    friend class TableHolder<sticky_reward_hell>;
    sticky_reward_hell();
};

using Nestedsticky_reward_hell = TableHolder<sticky_reward_hell>;
