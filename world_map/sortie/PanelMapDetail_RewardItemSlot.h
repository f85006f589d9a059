#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

// One loot kind of the reward preview: its picture (the battle items, kinds 8 and up, a little smaller)
// or the empty view.
class PanelMapDetail_RewardItemSlot : public platform::Behaviour {
public:
    static constexpr int32_t kFirstBattleItem = 8;
    static constexpr float kBattleItemScale = 0.8f;

    platform::Ref<platform::GameObject> objDisable;
    platform::Ref<platform::GameObject> objEnable;
    platform::Ref<platform::Image> imgItem;
    // By reward kind.
    std::vector<platform::Sprite> spriteItems;

    // -1, and a number that is no kind, show the empty view.
    void SetItem(int32_t id);
};
