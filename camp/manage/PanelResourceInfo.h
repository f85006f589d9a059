#pragma once

#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// The camp tab's resource summary: the healthy survivors and the camp's stocks, short ones in red, and the
// button that opens the battle-item list. A snapshot, written each time it is shown and whenever the camp
// tab refreshes it.
class PanelResourceInfo : public platform::Behaviour {
public:
    static constexpr std::string_view kBattleItemTemplate = "Panels/Panel_battleitem_info";

    platform::Ref<platform::Text> textPlayerInfo;
    platform::Ref<platform::Text> textWaterInfo;
    platform::Ref<platform::Text> textFoodInfo;
    platform::Ref<platform::Text> textWoodInfo;
    platform::Ref<platform::Text> textPartsInfo;
    platform::Ref<platform::Text> textFenceInfo;

    void SetData();
    // The list goes under the lobby's panel canvas; without the lobby or the template nothing opens.
    void ClickBattleItemInfo();

protected:
    void OnEnable() override;
};
