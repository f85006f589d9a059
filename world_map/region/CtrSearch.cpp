/*
 * Switches between the search lobby's own view, the map detail and the two choice panels.
 * OpenMapDetail reads the map from World::mapID, so the caller sets that first. A choice panel
 * hides the detail while it is open and returns to it through BackToDetail, with the lobby's view
 * hidden throughout; ClosePanel is the way back to that view.
 */
#include "world_map/region/CtrSearch.h"

#include <string>

#include "game_state/world/BattleMode_Type.h"
#include "game_state/world/World.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/sortie/PanelItemChange.h"
#include "world_map/sortie/PanelMapDetail.h"
#include "world_map/sortie/PanelPlayerChange.h"

namespace {

template <class Panel>
platform::GameObject* ViewOf(const platform::Ref<Panel>& panel) {
    Panel* live = panel.get();
    return live != nullptr ? &live->gameObject() : nullptr;
}

void Show(platform::GameObject* view, bool shown) {
    if (view != nullptr) {
        view->SetActive(shown);
    }
}

}  // namespace

void CtrSearch::Awake() {
    instance_ = *this;
}

void CtrSearch::OnDestroy() {
    // Clears the instance only if it is still this one, so a controller that has replaced it stays
    // registered.
    if (instance_.get() == this) {
        instance_ = {};
    }
}

void CtrSearch::Start() {
    World& world = *World::Instance();
    world.bStart = true;
    // Written once at the start; later changes of the fuel do not reach this text from here.
    if (platform::Text* text = textFuelCount.get()) {
        text->text(std::to_string(world.CountFuel()));
    }
}

void CtrSearch::OpenMapDetail() {
    PanelMapDetail* detail = panelMapDetail.get();
    if (detail == nullptr) {
        return;
    }
    World& world = *World::Instance();
    detail->gameObject().SetActive(true);
    world.battleType = BattleMode_Type::SearchMode;
    detail->SetMapData(world.mapID);
    ScreenLayout::Show(canvasLobbySearch, false);
}

void CtrSearch::OpenPlayerChange() {
    PanelPlayerChange* panel = panelPlayerChange.get();
    if (panel == nullptr) {
        return;
    }
    Show(ViewOf(panelMapDetail), false);
    // The weapon type is handed over before SetData, so the panel already has the chosen map's
    // value when it fills itself.
    if (const PanelMapDetail* detail = panelMapDetail.get()) {
        panel->bestWeaponType = detail->bestWeaponType;
    }
    panel->gameObject().SetActive(true);
    panel->SetData();
    ScreenLayout::Show(canvasLobbySearch, false);
}

void CtrSearch::ClosePlayerChange() {
    BackToDetail(ViewOf(panelPlayerChange));
}

void CtrSearch::OpenItemChange() {
    PanelItemChange* panel = panelItemChange.get();
    if (panel == nullptr) {
        return;
    }
    Show(ViewOf(panelMapDetail), false);
    panel->gameObject().SetActive(true);
    ScreenLayout::Show(canvasLobbySearch, false);
}

void CtrSearch::CloseItemChange() {
    BackToDetail(ViewOf(panelItemChange));
}

void CtrSearch::BackToDetail(platform::GameObject* choice) {
    PanelMapDetail* detail = panelMapDetail.get();
    Show(ViewOf(panelMapDetail), true);
    Show(choice, false);
    // With a detail present, World must have a current survivor, since the pointer is dereferenced
    // unchecked. The detail is refilled because the choice panel may have changed that survivor.
    if (detail != nullptr) {
        detail->ChangePlayerData(*World::Instance()->currentPlayerInfo);
    }
}

void CtrSearch::ClosePanel(platform::GameObject& view) {
    ScreenLayout::Show(canvasLobbySearch, true);
    view.SetActive(false);
}
