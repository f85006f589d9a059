/*
 * Makes sure the current survivor fits the season's weapon before drawing the card, and swaps in
 * the greyed card when no survivor fits.
 */
#include "world_map/arcade/PanelArcadeLobby_PlayerInfo.h"

#include <optional>

#include "game_state/records/PlayerInfo.h"
#include "game_state/screens/ICtrPlayerCard.h"
#include "game_state/world/World.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/arcade/PickArcadeSurvivor.h"

void PanelArcadeLobby_PlayerInfo::SetData() {
    World& world = *World::Instance();
    const int32_t weapon = world.arcadeInfo.weaponType;
    const std::optional<int32_t> pick =
        PickArcadeSurvivor(world.listPlayer, weapon, *world.currentPlayerInfo);
    if (!pick) {
        ScreenLayout::Show(playerCard, false);
        ScreenLayout::Show(objDisableCard, true);
        return;
    }
    ScreenLayout::Show(objDisableCard, false);
    ScreenLayout::Show(playerCard, true);
    // The pick is used just when the current survivor does not fit, so a fitting one chosen in the
    // change panel is kept. The card is filled afterwards, from whoever is current by then.
    if (world.currentPlayerInfo->playerWeaponType != weapon) {
        world.SetPlayerInfo(*pick);
    }
    if (platform::GameObject* copy = playerCard.get()) {
        if (ICtrPlayerCard* card = ICtrPlayerCard::Of(*copy)) {
            card->SetPlayerData(*world.currentPlayerInfo);
        }
    }
}

void PanelArcadeLobby_PlayerInfo::ClickChangePlayer() {
    ScreenLayout::Show(objChangePlayer, true);
}
