/*
 * Writes the camp's resource summary from World each time the object is enabled, and opens the
 * battle-item list on request. SetData reads World afresh and keeps no copy, so it can be called
 * at any moment to bring the texts up to date.
 */
#include "camp/manage/PanelResourceInfo.h"

#include <string>
#include <utility>

#include "camp/manage/PanelText.h"
#include "camp/rules/ResourceSummaryText.h"
#include "game_state/resources/ResourcePool.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/scene/GameObject.h"
#include "title_lobby/lobby/LobbyController.h"

void PanelResourceInfo::OnEnable() {
    SetData();
}

void PanelResourceInfo::SetData() {
    using S = ResourceSummaryText;
    const World& world = *World::Instance();
    const auto total = static_cast<int32_t>(world.listPlayer.size());
    // With 12 players in the list and a serum count of 3, this passes 9 of 12.
    PanelText::Write(textPlayerInfo, S::Survivors(total - world.GetSerumPlayerCount(), total));
    PanelText::Write(textWaterInfo, S::Stock(world.CountWater(), world.LeftDayWater()));
    PanelText::Write(textFoodInfo, S::Stock(world.CountFood(), world.LeftDayFood()));
    PanelText::Write(textWoodInfo, S::Count(world.CountWood()));
    PanelText::Write(textPartsInfo, S::Count(world.CountParts()));
    PanelText::Write(textFenceInfo, S::Count(world.CountFence()));
}

void PanelResourceInfo::ClickBattleItemInfo() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    LobbyController* lobby = LobbyController::Instance();
    // A missing lobby and a missing canvas both end up as null here, so one test covers them. The
    // button sound has already played by then.
    platform::GameObject* canvas = lobby != nullptr ? lobby->canvasPanels.get() : nullptr;
    if (canvas == nullptr) {
        return;
    }
    if (platform::GameObject* list = ResourcePool::Instantiate(kBattleItemTemplate, *canvas)) {
        // Places the new list at its parent's origin at normal size, whatever the instantiation
        // gave it.
        list->transform().localPosition({0.f, 0.f, 0.f});
        list->transform().localScale({1.f, 1.f, 1.f});
    }
}
