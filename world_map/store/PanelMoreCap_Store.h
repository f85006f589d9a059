#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

class ListItem_Item;

// The popup that pays a cap-priced entry wholly in bullets when caps are short: 5 bullets a cap (1 for a
// price of 0); the caps are left alone.
class PanelMoreCap_Store : public platform::Behaviour {
public:
    static constexpr int32_t kBulletsPerCap = 5;

    platform::Ref<ListItem_Item> listItem;
    platform::Ref<platform::Text> textCountCap;
    platform::Ref<platform::Text> textCountBullet;
    int32_t countCap = 0;
    int32_t cost = 0;

    void SetCapCount(int32_t count);
    void ClickBuy();
    void ClickCancel();
};
