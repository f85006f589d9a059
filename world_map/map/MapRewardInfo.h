#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "world_map/map/MapRewardInfo_Item.h"

// The bottom panel's loot icons of the chosen map.
class MapRewardInfo : public platform::Behaviour {
public:
    std::vector<platform::Ref<MapRewardInfo_Item>> rewardItems;

    // Every slot empty, then the map's kinds from the first slot on; an unknown map leaves all empty.
    void SetData(int32_t mapID);
};
