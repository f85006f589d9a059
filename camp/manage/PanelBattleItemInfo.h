#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// The list of the eight battle items with their stocks. Tapping an item marks it and shows its tooltip;
// tapping it again clears the mark. Closing destroys the list.
class PanelBattleItemInfo : public platform::Behaviour {
public:
    platform::Ref<platform::Text> textArmorInfo;
    platform::Ref<platform::Text> textBombInfo;
    platform::Ref<platform::Text> textKnifeInfo;
    platform::Ref<platform::Text> textCanInfo;
    platform::Ref<platform::Text> textGripInfo;
    platform::Ref<platform::Text> textScopeInfo;
    platform::Ref<platform::Text> textMagInfo;
    platform::Ref<platform::Text> textComInfo;
    std::vector<platform::Ref<platform::GameObject>> objSelected;
    std::vector<platform::Ref<platform::GameObject>> objTooltips;
    // The item selected, or -1 for none.
    int32_t indexItem = -1;

    void SetData();
    void ClickItem(int32_t index);
    void ClickClose();

protected:
    void Start() override;
};
