/*
 * Handles the map's clicks and moves the bottom panel. A chosen icon arrives in GoStageMove, which
 * lights it and slides the panel in, or out and in again when it already shows a map.
 * ChangeNameLevel fills in the texts, loot and weapon and stores selectedMapID, which both ready
 * buttons read while _isBottomIn decides whether they may act. Slides go through MoveBottom, and
 * their callbacks hold a Ref, so a panel destroyed in the meantime is not touched.
 */
#include "world_map/map/MapPanel.h"

#include <utility>

#include "game_state/data/MgrData.h"
#include "game_state/screens/ILobbyController.h"
#include "game_state/screens/IUICanvasView.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/text/NumberText.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "tables/map.h"
#include "world_map/map/MapRewardInfo.h"
#include "world_map/map/MapTop_ResourceInfo.h"
#include "world_map/map/SelectStageIcon.h"
#include "world_map/rules/MapRules.h"
#include "world_map/sortie/PanelMapDetail.h"
#include "world_map/sortie/SortieUi.h"
#include "world_map/stage/CtrStagePanel.h"

namespace {

constexpr std::string_view kExploreMusic = "bgm_play_explore_default";
constexpr std::string_view kLobbyMusic = "bgm_lobby_default";
constexpr std::string_view kLobbyAmbience = "lobby_amb_default";
constexpr std::string_view kFlick = "title_sfx_flicking";

void SetText(const platform::Ref<platform::Text>& text, std::string value) {
    if (platform::Text* live = text.get()) {
        live->text(std::move(value));
    }
}

// Gives an empty name for a type below 0 or past the last picture, so an unknown weapon type never
// indexes outside the list.
std::string Picture(const std::vector<platform::Sprite>& pictures, int32_t type) {
    return type >= 0 && static_cast<std::size_t>(type) < pictures.size()
               ? pictures[static_cast<std::size_t>(type)].name
               : std::string();
}

}  // namespace

void MapPanel::Awake() {
    CtrMapPanel::Awake();
    if (platform::GameObject* bottom = bottomPanel.get()) {
        const platform::Vector2 at = bottom->transform().anchoredPosition();
        // The resting height is stored before the panel is shifted out of view; MoveBottom derives
        // both ends of its slide from it. A panel resting at y -275 starts hidden at -525.
        bottomInY_ = at.y;
        bottom->transform().anchoredPosition({at.x, at.y - kBottomMove});
    }
    SortieUi::Bind(buttonHome, *this, &MapPanel::GoAgit);
    SortieUi::Bind(buttonMapReady, *this, &MapPanel::ClickMapReady);
    SortieUi::Bind(buttonStageReady, *this, &MapPanel::ClickStageReady);
}

void MapPanel::OnEnable() {
    SoundManager& sound = *SoundManager::Instance();
    sound.PlayBGM(kExploreMusic);
    sound.StopSubBGM();
    SetText(textCurrentFuelCount,
            platform::NumberText::Format(World::Instance()->CountFuel(), platform::NumberText::Pattern::N0));
    if (MapTop_ResourceInfo* resources = resourceInfo.get()) {
        resources->SetData();
    }
    // A stage list left open from the last visit is closed, so the map shows without it.
    CloseStagePanel();
}

std::string MapPanel::WeaponForIcon(int32_t type) const {
    return Picture(spriteWeaponsForMapIcon, type);
}

void MapPanel::ResetSelected() {
    if (SelectStageIcon* chosen = _SelectStage.get()) {
        chosen->ResetImage();
    }
}

void MapPanel::CloseStagePanel() {
    if (CtrStagePanel* stage = _PanelStage.get()) {
        stage->ClosePanel();
    }
}

bool MapPanel::HasChoice() const {
    // selectedMapID keeps its value after the panel has left, so the flag is needed as well as the
    // id. It is also false while the panel slides out to change maps, when the id is still that of
    // the previous map.
    return _isBottomIn && MgrData::GetMapData(selectedMapID) != nullptr;
}

void MapPanel::ClickMapReady() {
    if (!HasChoice()) {
        return;
    }
    SortieUi::Play(SortieUi::kOpen);
    PanelMapDetail* detail = _PanelMapDetail.get();
    if (detail == nullptr) {
        return;
    }
    detail->gameObject().SetActive(true);
    World::Instance()->battleType = BattleMode_Type::SearchMode;
    detail->SetMapData(selectedMapID);
    // The map view is hidden last, after the check for the detail panel; without a detail panel
    // the method has already returned and the map stays in view.
    SortieUi::Show(objMap, false);
}

void MapPanel::ClickStageReady() {
    if (!HasChoice()) {
        return;
    }
    SortieUi::Play(SortieUi::kOpen);
    if (CtrStagePanel* stage = _PanelStage.get()) {
        stage->OpenPanel();
        stage->SetData(selectedMapID);
    }
}

void MapPanel::GoAgit() {
    SortieUi::Play(SortieUi::kClose);
    SoundManager& sound = *SoundManager::Instance();
    sound.PlayBGM(kLobbyMusic);
    sound.PlaySubBGM(kLobbyAmbience);
    ResetSelected();
    // The first icon is the camp, so going home moves the highlight there from the last chosen
    // map.
    if (!icons.empty()) {
        if (SelectStageIcon* camp = icons.front().get()) {
            camp->ActiveImage();
        }
    }
    BottomPanelOut();
    if (ILobbyController* lobby = ILobbyController::slot.get()) {
        if (IUICanvasView* view = lobby->CanvasViewLobby()) {
            view->SetView(true);
        }
    }
    SortieUi::Show(map, false);
}

void MapPanel::GoStageMove(int32_t value, int32_t mapID, std::string name, std::string level) {
    SortieUi::Play(kFlick);
    ResetSelected();
    // The number is the icon's place in icons. One outside the list lights nothing, but the bottom
    // panel still changes to the given map.
    if (value >= 0 && static_cast<std::size_t>(value) < icons.size()) {
        if (SelectStageIcon* icon = icons[static_cast<std::size_t>(value)].get()) {
            icon->ActiveImage();
        }
    }
    // A choice made while the panel is still sliding out finds the flag false and goes straight to
    // BottomPanelIn, whose move replaces the one under way.
    if (_isBottomIn) {
        BottomPanelOutIn(std::move(name), std::move(level), mapID);
    } else {
        BottomPanelIn(std::move(name), std::move(level), mapID);
    }
    SortieUi::Show(iconHelp, MgrData::Instance()->mapIdHelp == World::Instance()->mapID);
}

void MapPanel::MoveBottom(bool in, std::function<void()> done) {
    platform::GameObject* bottom = bottomPanel.get();
    if (bottom == nullptr) {
        // The callback must run even without a panel, since BottomPanelOutIn relies on it to go on
        // to BottomPanelIn and record the new map.
        done();
        return;
    }
    // Each move ends where the panel rests in or out, so going home while it still slides in leaves it
    // out of view, not one move short.
    platform::Tween::Kill(bottom->transform());
    const float target = in ? bottomInY_ : bottomInY_ - kBottomMove;
    platform::TransformTween::AnchorMoveY(bottom->transform(), target, kBottomSeconds)
        .SetEase(platform::Ease::OutCubic)
        .OnComplete(std::move(done));
}

void MapPanel::BottomPanelIn(std::string name, std::string level, int32_t mapID) {
    // The flag and the contents are set before the slide starts, so the new map is readable while
    // the panel comes in and the ready buttons already act on it.
    _isBottomIn = true;
    ChangeNameLevel(name, level, mapID);
    MoveBottom(true, [self = platform::Ref<MapPanel>(*this)] {
        if (MapPanel* live = self.get()) {
            live->isBottomAnim = false;
        }
    });
}

// The new name and level travel inside the callback and are applied once the panel is out of view,
// so the player does not see the old map's texts change in place.
void MapPanel::BottomPanelOutIn(std::string name, std::string level, int32_t mapID) {
    _isBottomIn = false;
    MoveBottom(false, [self = platform::Ref<MapPanel>(*this), name = std::move(name),
                       level = std::move(level), mapID] {
        if (MapPanel* live = self.get()) {
            live->BottomPanelIn(name, level, mapID);
        }
    });
}

void MapPanel::BottomPanelOut() {
    if (!_isBottomIn) {
        return;
    }
    _isBottomIn = false;
    MoveBottom(false, [self = platform::Ref<MapPanel>(*this)] {
        if (MapPanel* live = self.get()) {
            live->isBottomAnim = false;
        }
    });
}

void MapPanel::ChangeNameLevel(const std::string& name, const std::string& level, int32_t mapID) {
    SetText(textLevel, level);
    SetText(textStageName, name);
    if (MapRewardInfo* loot = rewardItemInfo.get()) {
        loot->SetData(mapID);
    }
    // The id changes together with the texts, so the ready buttons open the map that the panel
    // names.
    selectedMapID = mapID;
    const mapRow* row = MgrData::GetMapData(mapID);
    // The cost is shown as a deduction: a _gas_waste of 5 reads "-5". A map without a row clears
    // the text, so the previous map's cost does not linger.
    SetText(textFuelCount, row != nullptr ? "-" + std::to_string(row->_gas_waste) : std::string());
    if (platform::Image* weapon = imgWeapon.get()) {
        weapon->sprite(Picture(spriteWeapons, MgrData::Instance()->GetBestWeaponType(mapID)));
    }
    UpdateStageRedDot(mapID);
}

void MapPanel::UpdateStageRedDot(int32_t mapID) {
    if (!objRedDot_StageReady) {
        return;
    }
    const std::shared_ptr<MapItemInfo> info = MgrData::Instance()->GetMapInfo(mapID);
    // A map without stored info hides the dot, which also clears one left on by the previous map.
    SortieUi::Show(objRedDot_StageReady, info != nullptr && MapRules::HasClaimableChest(*info));
}

void MapPanel::UpdateAllStageIconRedDots() {
    for (const platform::Ref<SelectStageIcon>& icon : icons) {
        if (SelectStageIcon* live = icon.get()) {
            live->UpdateRedDot();
        }
    }
}
