/*
 * Slides a side menu in and out and passes its buttons on to the lobby. Show and Hide work on the
 * same flag, arrow and slide tween, and tell MgrNewItems whether the menu is open. Update closes
 * the menu on a press outside it. The endless glow and star tweens are tied to OnEnable and
 * OnDisable instead, and run whether the menu is open or closed.
 */
#include "title_lobby/lobby/menu/HiddenMenu.h"

#include <string>

#include "game_state/sound/SoundManager.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/util/Prefs2.h"
#include "game_state/world/World.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TransformTween.h"
#include "platform/ui/PointerInput.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/MgrNewItems.h"
#include "title_lobby/lobby/MgrPopupObject.h"
#include "title_lobby/lobby/menu/LobbyToast.h"
#include "title_lobby/lobby/safe/CtrStrongBox.h"
#include "title_lobby/neighbours/PanelMission.h"
#include "title_lobby/settings/PanelSetting.h"
#include "title_lobby/ui/PopupManager.h"

namespace {

void PlayIn() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
}

void HideLobbyView(LobbyController& lobby) {
    if (UI::UISystem::UICanvasView* view = lobby.canvasViewLobby_.get()) {
        view->SetView(false);
    }
}

void AddBackKeyEntry(platform::GameObject& screen) {
    // With no MgrPopupObject the entry is left out, and the screen opens all the same.
    if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
        popups->objPopups().emplace_back(screen);
    }
}

}  // namespace

void HiddenMenu::Awake() {
    // Must be set before Hide, because MoveTo gives up on a null _rect. The duration of 0 puts the
    // menu at its closed place without a slide.
    _rect = &transform();
    Hide(0.f);
}

void HiddenMenu::OnEnable() {
    if (platform::GameObject* glow = specialBackglow.get()) {
        backglowTween.Kill();
        backglowTween = platform::TransformTween::LocalRotate(glow->transform(), -360.f, kGlowSeconds)
                            .SetRelative()
                            .SetEase(platform::Ease::Linear)
                            .SetLoops(-1, platform::LoopType::Restart);
    }
    // Stops at the shorter of kMostStars and the list, so further stars are not animated.
    for (std::size_t i = 0; i < kMostStars && i < specialStars.size(); ++i) {
        if (platform::GameObject* star = specialStars[i].get()) {
            starTweens[i].Kill();
            // The delay grows with the index: the first star waits one kStarStagger, the third
            // waits three.
            starTweens[i] = platform::TransformTween::Scale(star->transform(), 1.f, kStarSeconds)
                                .SetEase(platform::Ease::InOutFlash)
                                .SetLoops(-1, platform::LoopType::Yoyo)
                                .SetDelay(static_cast<float>(i + 1) * kStarStagger);
        }
    }
}

void HiddenMenu::OnDisable() {
    backglowTween.Kill();
    if (platform::GameObject* glow = specialBackglow.get()) {
        // Killing the tween leaves the glow at whatever angle it had reached, so it is turned back
        // for the next run.
        glow->transform().localEulerZ(0.f);
    }
    for (std::size_t i = 0; i < kMostStars && i < specialStars.size(); ++i) {
        starTweens[i].Kill();
        if (platform::GameObject* star = specialStars[i].get()) {
            // The star tweens run towards a scale of 1, so starting from 0 lets the stars grow
            // from nothing at the next enable.
            star->transform().localScale({0.f, 0.f, 0.f});
        }
    }
}

void HiddenMenu::Update() {
    const platform::PointerInput& pointer = platform::PointerInput::Current();
    if (!pointer.primaryPressedThisFrame()) {
        return;
    }
    // Tested only in the frame of a press. A press outside also calls Hide on a closed menu, which
    // just repeats the closed state.
    _isEnter = pointer.RectOf(gameObject()).Contains(pointer.primaryPosition());
    if (!_isEnter) {
        Hide(kMoveSeconds);
    }
}

void HiddenMenu::MenuOpenClose() {
    SoundManager::Instance()->PlayEffect("lobby_btn_slide");
    if (isOpen) {
        Hide(kMoveSeconds);
    } else {
        Show();
    }
}

void HiddenMenu::Show() {
    isOpen = true;
    FlipArrow(-1.f);
    MoveTo(kOpenX, kMoveSeconds);
    if (MgrNewItems* badges = MgrNewItems::Instance()) {
        badges->bIsOpenHiddenMenu = true;
        if (platform::GameObject* handle = badges->objHidden.get()) {
            handle->SetActive(false);
        }
    }
}

void HiddenMenu::Hide(float duration) {
    if (MgrNewItems* badges = MgrNewItems::Instance()) {
        // Set before the check is called, so that the check finds the menu marked as closed.
        badges->bIsOpenHiddenMenu = false;
        badges->Check_HiddenMenu();
    }
    isOpen = false;
    FlipArrow(1.f);
    MoveTo(kClosedX, duration);
}

void HiddenMenu::MoveTo(float x, float duration) {
    // A click in the middle of a slide starts the opposite one, so the old tween is killed or both
    // would pull at x.
    moveTween_.Kill();
    if (_rect == nullptr) {
        return;
    }
    // A tween is not needed for a zero duration: x is set at once and y is kept.
    if (duration <= 0.f) {
        _rect->anchoredPosition({x, _rect->anchoredPosition().y});
        return;
    }
    moveTween_ = platform::TransformTween::AnchorMoveX(*_rect, x, duration)
                     .SetEase(platform::Ease::OutCubic)
                     .SetUpdate(true);
}

void HiddenMenu::FlipArrow(float scaleX) {
    if (platform::Image* arrow = iconArrow.get()) {
        platform::Transform& t = arrow->gameObject().transform();
        // A tween still running on the arrow could overwrite the scale set below. Only x changes,
        // and its sign mirrors the arrow.
        platform::Tween::Kill(t);
        const platform::Vector3 scale = t.localScale();
        t.localScale({scaleX, scale.y, scale.z});
    }
}

void HiddenMenu::ClickSpecialStore() {
    PlayIn();
    if (!MgrTutorial::Instance()->bEnableButton_Store) {
        LobbyToast::Middle(kStoreLocked);
    } else if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->OpenStore(0, false);
    }
}

void HiddenMenu::ClickSafeBox() {
    PlayIn();
    // Tested before the lobby's view is hidden, so a refused click leaves the lobby on screen with
    // only the toast.
    if (World::Instance()->groupInfo.Level() < CtrStrongBox::kMinGroupLevel) {
        LobbyToast::Middle(CtrStrongBox::kLevelTerm);
        return;
    }
    if (LobbyController* lobby = LobbyController::Instance()) {
        HideLobbyView(*lobby);
        if (CtrStrongBox* safe = lobby->ctrStrongBox.get()) {
            safe->Show();
        }
    }
}

void HiddenMenu::ClickGiftBox() {
    PlayIn();
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->CheckWifi_GiftBox();
    }
}

void HiddenMenu::ClickRanking() {
    PlayIn();
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->LoadArcadeLobby();
    }
}

void HiddenMenu::ClickMission() {
    PlayIn();
    LobbyController* lobby = LobbyController::Instance();
    // The one test covers both a missing lobby and a missing mission panel.
    if (PanelMission* missions = lobby != nullptr ? lobby->panelMission.get() : nullptr) {
        missions->OpenMissionPanel();
        AddBackKeyEntry(missions->gameObject());
    }
}

void HiddenMenu::ClickRoulette() {
    PlayIn();
    LobbyController* lobby = LobbyController::Instance();
    if (lobby != nullptr) {
        // Cleared by the click itself, even if no spin is left and only the toast follows.
        lobby->BAutoPopupSpin = false;
    }
    const bool freeUsed = Prefs2::GetBool(LobbyController::kSpinFreeKey);
    // The toast needs both spins to be used. With the free one unused the free panel opens, and
    // with only that one used the special panel does.
    if (freeUsed && Prefs2::GetBool(kSpinSpecialKey)) {
        LobbyToast::Middle(kNoRoulette);
        return;
    }
    if (lobby == nullptr) {
        return;
    }
    HideLobbyView(*lobby);
    if (IPanelSpin* spin = freeUsed ? lobby->objSpinSpecial.get() : lobby->objSpinFree.get()) {
        spin->Show();
    }
}

void HiddenMenu::ClickMail() {
    Manager::Popup::PopupManager::Instance()->Create(Manager::Popup::PopupType::PopupMail, true, false);
}

void HiddenMenu::ClickSetting() {
    PlayIn();
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->MenuOut(kMoveSeconds);
        if (PanelSetting* settings = lobby->panelSetting.get()) {
            // The settings panel is opened by activating its object, and the popup entry is added
            // only when the panel exists.
            settings->gameObject().SetActive(true);
            AddBackKeyEntry(settings->gameObject());
        }
    }
}
