/*
 * Switches the store's tabs and moves the screen in and out. Awake notes where the top bar and
 * content rest and parks them away; each enable then slides them back to those places, and each
 * disable parks them again. The first enable also picks the opening tab through OpenStore, which
 * leads into ButtonAction, the one place here that changes panels, button sprites and the lobby's
 * remembered tab. Closing goes through the lobby when there is one.
 */
#include "world_map/store/PanelStoreScreen.h"

#include <cstddef>
#include <string>

#include "platform/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/ILobbyBadges.h"
#include "title_lobby/lobby/LobbyController.h"
#include "world_map/sortie/SortieUi.h"
#include "world_map/store/PanelStore_Bullet.h"
#include "world_map/store/StoreLobby.h"

#ifdef CAMPZ_DEBUG_OPTIONS
#include "game_state/world/World.h"
#include "world_map/rules/Saturating.h"
#endif

namespace {

constexpr std::string_view kTabSound = "common_btn_tab";
constexpr std::string_view kKorean = "Korean";

// Gives null both for an index outside the list and for an entry whose object is gone, so callers
// need one test. In a list of 4, index 3 is looked up while 4 and -1 give null.
template <class T>
T* At(const std::vector<platform::Ref<T>>& list, int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? list[static_cast<std::size_t>(index)].get()
               : nullptr;
}

}  // namespace

void PanelStoreScreen::Awake() {
    PanelStore::Awake();
    // The slide aims at the layout's places, so a slide cut short by a hide never drifts.
    topRestY_ = SortieUi::Y(topBar);
    contentRestX_ = SortieUi::X(contentObject);
    OutAnimation();
}

void PanelStoreScreen::OnEnable() {
    if (!shown_) {
        FirstShow();
    }
    InAnimation(kInSeconds);
}

void PanelStoreScreen::OnDisable() {
    OutAnimation();
}

void PanelStoreScreen::FirstShow() {
    // Raised before OpenStore calls SetActive, so an OnEnable nested inside that call would not
    // start a second first show.
    shown_ = true;
    SortieUi::Show(objKoreaInfo, platform::Localization::Current().currentLanguage() == kKorean);
    const LobbyController* lobby = LobbyController::Instance();
    OpenStore(lobby != nullptr ? lobby->indexStoreTab : 0);
}

void PanelStoreScreen::OpenStore(int32_t tab) {
    // A remembered 0 becomes 3 here, and ButtonAction then stores the 3, so a later show finds a
    // real tab number.
    ButtonAction(tab == 0 ? kBulletTab : tab);
    gameObject().SetActive(true);
}

void PanelStoreScreen::ButtonAction(int32_t tab) {
    SortieUi::Play(kTabSound);
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->indexStoreTab = tab;
    }
    for (const platform::Ref<platform::Image>& button : buttons) {
        if (platform::Image* live = button.get()) {
            live->sprite(spriteDefault.name);
        }
    }
    // All panels go off before the chosen one goes on, so pressing the tab that is already open
    // still turns its panel off and on again.
    for (const platform::Ref<platform::GameObject>& panel : panels) {
        SortieUi::Show(panel, false);
    }
    platform::GameObject* panel = At(panels, tab);
    if (panel == nullptr) {
        platform::Log::Warning("[Store] the layout has no tab " + std::to_string(tab));
        return;
    }
    panel->SetActive(true);
    if (platform::Image* button = At(buttons, tab)) {
        button->sprite(spriteActive.name);
    }
    // The bullet entries declare no enable hook of their own, so their cooldown and blocked state
    // are refreshed from here.
    if (tab == kBulletTab) {
        if (const PanelStore_Bullet* bullets = panel->GetComponent<PanelStore_Bullet>()) {
            bullets->SetData();
        }
    }
}

void PanelStoreScreen::ClosePanel() {
    LobbyController* lobby = LobbyController::Instance();
    // Without a lobby there is no menu to bring back and no badge to check, so the screen just
    // hides itself.
    if (lobby == nullptr) {
        gameObject().SetActive(false);
        return;
    }
    lobby->ClosePanel(&gameObject());
    lobby->MenuIn(kMenuSeconds);
    if (ILobbyBadges* badges = ILobbyBadges::slot.get()) {
        badges->Check_UpgradePlayer();
    }
}

void PanelStoreScreen::ClickItemStore() {
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->OpenStore(kItemTab, false);
    }
}

void PanelStoreScreen::ClickBulletStore() {
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->OpenStore(kBulletTab, false);
    }
}

void PanelStoreScreen::ClickVipInfo() {
    StoreLobby::OpenPopup(kVipHelp);
}

void PanelStoreScreen::StopMotion() const {
    if (platform::Image* image = background.get()) {
        platform::Tween::Kill(*image);
    }
    SortieUi::Stop(topBar);
    SortieUi::Stop(contentObject);
}

void PanelStoreScreen::OutAnimation() {
    // A tween left running would go on moving the widgets after they are placed below.
    StopMotion();
    if (platform::Image* image = background.get()) {
        image->alpha(0.f);
    }
    // Placed at once, without a tween. With the bar resting at 330 it is parked at 430, and
    // content resting at 0 is parked at 1500.
    SortieUi::PlaceY(topBar, topRestY_ + kTopBarRise);
    SortieUi::PlaceX(contentObject, contentRestX_ + kContentAway);
}

void PanelStoreScreen::InAnimation(float time) {
    StopMotion();
    if (platform::Image* image = background.get()) {
        // The fade keeps its own length and ignores time. With time 0.15 the bar lands after 0.15
        // s, the content after 0.05 + 0.15 = 0.2 s and the fade ends at 0.25 s.
        platform::WidgetTween::Fade(*image, 1.f, kFadeSeconds).SetEase(platform::Ease::OutCubic);
    }
    if (std::optional<platform::Tween> drop = SortieUi::MoveY(topBar, topRestY_, time)) {
        drop->SetEase(platform::Ease::InOutCubic);
    }
    // Looks the lobby up when it runs and captures nothing, so it does not depend on this screen
    // still existing.
    const auto viewOff = [] {
        if (LobbyController* lobby = LobbyController::Instance()) {
            if (IUICanvasView* view = lobby->CanvasViewLobby()) {
                view->SetView(false);
            }
        }
    };
    std::optional<platform::Tween> slide = SortieUi::MoveX(contentObject, contentRestX_, time, kContentDelay);
    if (slide) {
        slide->SetEase(platform::Ease::InOutCubic).OnComplete(viewOff);
    } else {
        // With no slide there is no completion to wait for, and the lobby's view would otherwise
        // stay on.
        viewOff();
    }
}

#ifdef CAMPZ_DEBUG_OPTIONS
// The test handlers exist only under the same switch as the buttons that StoreTemplates binds to
// them, so both must be guarded alike.
void PanelStoreScreen::ClickTestCode_01() {
    SortieUi::Play(StoreLobby::kAction);
    World& world = *World::Instance();
    world.Exp(SaturatingAdd(world.Exp(), 10000));
    world.CountParts(SaturatingAdd(world.CountParts(), 10000));
}

void PanelStoreScreen::ClickTestCode_02() {
    SortieUi::Play(StoreLobby::kAction);
    World& world = *World::Instance();
    world.CountBullet(SaturatingAdd(world.CountBullet(), 10000));
    world.CountCap(SaturatingAdd(world.CountCap(), 10000));
    world.PointVip(SaturatingAdd(world.PointVip(), 1000));
    world.CountWood(SaturatingAdd(world.CountWood(), 10000));
    world.CountFence(SaturatingAdd(world.CountFence(), 10000));
}

void PanelStoreScreen::ClickTestCode_03() {
    SortieUi::Play(StoreLobby::kAction);
    World::Instance()->IncreaseSurvialDayTest(10);
}

void PanelStoreScreen::ClickTestCode_04() {
    SortieUi::Play(StoreLobby::kAction);
    World::Instance()->IncreaseSurvialDayTest(100);
}
#endif
