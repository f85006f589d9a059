/*
 * Fills the defence popup each time it is enabled and hides it on a press elsewhere. The shares
 * come ready-made from BuildingRules::Defence, while the survivor totals are added up here from
 * World. Update then asks tapOutside_ every frame, using the _isEnter flag that the pointer events
 * maintain.
 */
#include "camp/buildings/Popup_Upgrade_Defence.h"

#include <string>

#include "camp/buildings/TapOutside.h"
#include "camp/manage/PanelText.h"
#include "camp/rules/BuildingRules.h"
#include "game_state/world/World.h"
#include "platform/text/NumberText.h"

namespace camp {
namespace {

// Only the sign is added, with no scaling, so the rate must already be in percent: 0.5 means half
// a percent.
std::string Percent(float rate) {
    return platform::NumberText::Format(rate, platform::NumberText::Pattern::Fixed2) + "%";
}

}  // namespace

void Popup_Upgrade_Defence::OnEnable() {
    // A true value left from the last showing would keep presses outside from closing the popup.
    _isEnter = false;
    SetData();
    tapOutside_.Shown(gameObject());
}

void Popup_Upgrade_Defence::Update() {
    if (tapOutside_.PressedOutside(gameObject(), _isEnter, false)) {
        gameObject().SetActive(false);
    }
}

void Popup_Upgrade_Defence::SetData() {
    const DefenceShares shares = BuildingRules::Defence();
    PanelText::Write(textDefenceRate, Percent(shares.rate));
    PanelText::Write(textDefenceRate_Wall, Percent(shares.wall));
    PanelText::Write(textDefenceRate_Fence, Percent(shares.fence));
    PanelText::Write(textDefenceRate_Player, Percent(shares.player));
    PanelText::Write(textDefenceRate_Wall_Current, Percent(shares.wall));
    PanelText::Write(textDefenceRate_Wall_Next, Percent(shares.wallNext));
    PanelText::Write(textDefenceRate_Fence_Current, Percent(shares.fence));
    PanelText::Write(textDefenceRate_Fence_Next, Percent(shares.fenceNext));
    const World& world = *World::Instance();
    int32_t levels = 0;
    int32_t weaponLevels = 0;
    // Survivors at levels 3 and 5 show 8; an empty list shows 0.
    for (const auto& survivor : world.listPlayer) {
        levels += survivor->playerLevel;
        weaponLevels += survivor->playerWeaponLevel;
    }
    PanelText::Write(textPlayerCount, std::to_string(world.listPlayer.size()));
    PanelText::Write(textPlayerLevel, std::to_string(levels));
    PanelText::Write(textWeaponLevel, std::to_string(weaponLevels));
}

}  // namespace camp
