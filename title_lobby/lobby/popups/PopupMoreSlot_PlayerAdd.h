#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// The offer of one more survivor slot from the survivor search: min(5 x slots - 20, 50) caps, or five
// times that in bullets when the caps are short; not offered from 100 slots on.
class PopupMoreSlot_PlayerAdd : public platform::Behaviour {
public:
    static constexpr int32_t kMostSlots = 99;
    static constexpr int32_t kHighestCapPrice = 50;
    static constexpr int32_t kBulletsPerCap = 5;
    static constexpr std::string_view kAdded = "생존자 슬롯이 추가되었습니다.";

    platform::Ref<platform::GameObject> objBullet;
    platform::Ref<platform::GameObject> objCap;
    platform::Ref<platform::Text> textCost;
    bool bBulletMode = false;
    int32_t cost = 0;

    // The price in caps of the slot after the given number of slots.
    static int32_t CapPrice(int32_t slots);

    void SetData();
    void ClickAddSlot();
    void ClickClose();
};
