/*
 * Shows the stored dispatch level and sells the next one for bottle caps. SetData copies the level
 * from MgrData when the panel is enabled and after a purchase, while ClickUpagrade works from the
 * stored data, pays, raises the level and refreshes the panel.
 */
#include "camp/dispatch/PanelDispatchInfo.h"

#include <string>

#include "camp/manage/PanelText.h"
#include "game_state/data/MgrData.h"
#include "game_state/loading/GameManager.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/ui/Localization.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

void PanelDispatchInfo::OnEnable() {
    SetData();
}

void PanelDispatchInfo::SetData() {
    level = MgrData::Instance()->levelDispatch;
    // Level 3 costs 3 * 20 = 60 caps. At level 10 a cost of 200 is still written, but the group
    // holding it is hidden.
    cost = level * kCapsPerLevel;
    PanelText::Write(textCostUpgrade, std::to_string(cost));
    PanelText::Write(textLevel, "Lv." + std::to_string(level));
    const bool below = level < kMaxLevel;
    if (platform::Button* button = btnUpgrade.get()) {
        button->interactable(below);
    }
    ScreenLayout::Show(objUpagrade, below);
    ScreenLayout::Show(objMax, !below);
}

void PanelDispatchInfo::ClickUpagrade() {
    MgrData& data = *MgrData::Instance();
    if (data.levelDispatch >= kMaxLevel) {
        return;
    }
    World& world = *World::Instance();
    // The price of the level held now, whatever the panel showed last.
    const int32_t price = data.levelDispatch * kCapsPerLevel;
    // Holding exactly the price is enough.
    if (world.CountCap() < price) {
        SoundManager::Instance()->PlayEffect("common_sfx_tooltip_warning");
        GameManager::Instance()->BottomWarringToast(
            platform::Localization::Current().Translate(kCapShortageTerm));
        return;
    }
    SoundManager::Instance()->PlayEffect("common_btn_in");
    world.CountCap(world.CountCap() - price);
    data.levelDispatch += 1;
    // The level belongs to MgrData and the caps to World, so both have to be saved.
    data.SaveData_Dispatch();
    world.SaveData();
    SetData();
}

}  // namespace camp
