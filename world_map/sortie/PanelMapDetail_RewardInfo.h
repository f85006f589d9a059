#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "world_map/sortie/MapDetail_RewardItem.h"
#include "world_map/sortie/PanelMapDetail_RewardItemSlot.h"

// The kinds of loot a map yields, in the preview's own order (it differs from the world map's bottom
// panel on some maps). Nothing in the game fills it; a screen layout may.
class PanelMapDetail_RewardInfo : public platform::Behaviour {
public:
    std::vector<platform::Ref<PanelMapDetail_RewardItemSlot>> rewardItems;

    // The map's kinds in slots 0, 1, 2 …, the rest empty; every slot empty for an unknown map.
    void SetData(int32_t mapID);
    static const std::vector<MapDetail_RewardItem>& KindsOf(int32_t mapID);
};
