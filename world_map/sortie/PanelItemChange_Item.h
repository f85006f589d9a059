#pragma once

#include <cstdint>

#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world_map/rules/BattleItem_Type.h"

class PanelItemChange;

// One battle item of the item choice: its stock, and its background by whether it is chosen. A tap
// within 0.1 s of the last one it took is ignored.
class PanelItemChange_Item : public platform::Behaviour {
public:
    static constexpr float kTapPauseSeconds = 0.1f;

    BattleItem_Type type = BattleItem_Type::Armor;
    platform::Ref<PanelItemChange> panelItemChange;
    // The entry's place in the panel's list, set when the panel is made.
    int32_t itemID = 0;
    bool bCheck = false;
    int32_t countItem = 0;
    platform::Ref<platform::Text> textCount;
    // A tap of this entry is being handled.
    bool bEnbleClick = false;
    platform::Ref<platform::Image> bgImage;
    platform::Sprite bgDefault;
    platform::Sprite bgActive;
    platform::Ref<platform::Button> button;

    // The stock of the entry's type, shown.
    void SetData();
    void EnableCheck(bool check);
    void ClickItem();

protected:
    void Awake() override;
};
