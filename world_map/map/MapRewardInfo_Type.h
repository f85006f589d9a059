#pragma once

#include "world_map/sortie/MapDetail_RewardItem.h"

// The kinds of loot a map yields, as its loot icons show them: the same kinds, by the same picture
// numbers, as the detail's reward preview.
using MapRewardInfo_Type = MapDetail_RewardItem;
