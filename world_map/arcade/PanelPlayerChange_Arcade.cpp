/*
 * Lists the survivors who carry the season's weapon and makes the chosen one current. The rows are
 * built on the first opening and reused afterwards, while the selection is brought up to date on
 * each opening. SelectItem writes the choice to the world at once, and closing redraws the
 * survivor card from it. The back key closes the panel too, with bClickButton holding off repeats.
 */
#include "world_map/arcade/PanelPlayerChange_Arcade.h"

#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/Object.h"
#include "platform/tasks/Wait.h"
#include "title_lobby/lobby/MgrPopupObject.h"
#include "world_map/arcade/PanelArcadeLobby_PlayerInfo.h"
#include "world_map/arcade/PickArcadeSurvivor.h"

void PanelPlayerChange_Arcade::OnEnable() {
    if (!built_) {
        built_ = true;
        InitData();
    }
    SetData();
    if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
        // The scene's back key then spends the press that closes this panel on forgetting it.
        popups->objPopupArcade = gameObject();
    }
    // Each opening accepts the back key again, whatever state the last close left the flag in.
    bClickButton = false;
}

void PanelPlayerChange_Arcade::InitData() {
    World& world = *World::Instance();
    bestWeaponType = world.arcadeInfo.weaponType;
    listPlayerItem.clear();
    platform::GameObject* list = contentPlayer.get();
    if (list == nullptr) {
        return;
    }
    // Here i is a position in the world's full survivor list, not in this filtered one. The row
    // keeps it as indexPlayer, so a selection can go straight to SetPlayerInfo.
    for (const int32_t i : ArcadeSurvivors(world.listPlayer, bestWeaponType)) {
        platform::GameObject* copy = platform::Object::Instantiate(rowTemplate, list);
        Arcade_PlayerChangeItem* row =
            copy != nullptr ? copy->GetComponent<Arcade_PlayerChangeItem>() : nullptr;
        if (row == nullptr) {
            continue;
        }
        copy->transform().localScale(platform::Vector3::one());
        // One row from the list's left edge; a scrolling layout moves it.
        copy->transform().anchoredPosition(
            {kFirstRowX + kRowSpacing * static_cast<float>(listPlayerItem.size()), 0.f});
        row->panelPlayerChange = *this;
        row->indexPlayer = i;
        row->SetPlayerData(*world.listPlayer[static_cast<std::size_t>(i)]);
        row->SetCheck(i == world.indexPlayer);
        listPlayerItem.emplace_back(*row);
    }
}

void PanelPlayerChange_Arcade::SetData() {
    SelectItem(World::Instance()->indexPlayer);
}

void PanelPlayerChange_Arcade::SelectItem(int32_t indexSelected) {
    Arcade_PlayerChangeItem* chosen = nullptr;
    Arcade_PlayerChangeItem* first = nullptr;
    for (const platform::Ref<Arcade_PlayerChangeItem>& entry : listPlayerItem) {
        if (Arcade_PlayerChangeItem* row = entry.get()) {
            first = first != nullptr ? first : row;
            chosen = row->indexPlayer == indexSelected ? row : chosen;
        }
    }
    // When the wanted survivor has no row, the first live row stands in: with rows for 2, 5 and 7,
    // asking for 4 selects 2. With no live rows the current survivor stays.
    chosen = chosen != nullptr ? chosen : first;
    if (chosen == nullptr) {
        return;
    }
    for (const platform::Ref<Arcade_PlayerChangeItem>& entry : listPlayerItem) {
        if (Arcade_PlayerChangeItem* row = entry.get()) {
            // Comparing with the chosen row clears the other checks in the same pass, so one row
            // stays checked.
            row->SetCheck(row == chosen);
        }
    }
    World::Instance()->SetPlayerInfo(chosen->indexPlayer);
}

void PanelPlayerChange_Arcade::Update() {
    // The Android back key arrives as escape.
    if (bClickButton || !platform::Input::GetKey(platform::KeyCode::Escape)) {
        return;
    }
    // The pause is started while the panel is still active, before closing deactivates it.
    StartCoroutine(BackKeyPause());
    ClosePlayerChange();
}

platform::Routine PanelPlayerChange_Arcade::BackKeyPause() {
    bClickButton = true;
    co_await platform::WaitForSecondsRealtime(kBackKeyPauseSeconds);
    bClickButton = false;
}

void PanelPlayerChange_Arcade::ClosePlayerChange() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    if (PanelArcadeLobby_PlayerInfo* card = playerInfo.get()) {
        // SelectItem does not touch the card, so the card is refreshed here to show the survivor
        // who is now current.
        card->SetData();
    }
    gameObject().SetActive(false);
}
