/*
 * Ties the credits' animation to the object being enabled and disabled. OnEnable starts the
 * OpenAnim coroutine and adds the object to the popup list; when the background fade completes,
 * Covered hides what lies behind and sets covered_. OnDisable stops whatever still runs, puts the
 * animated parts back at their starting values and calls Uncover, which acts only if Covered ran
 * before.
 */
#include "title_lobby/settings/PanelSettingCredit.h"

#include "game_state/sound/SoundManager.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/MgrPopupObject.h"
#include "title_lobby/settings/PanelSetting.h"

namespace {

// Reads and writes back the whole vector, so y and z keep their values and the entries stay on
// their own rows.
void LocalX(platform::Transform& transform, float x) {
    platform::Vector3 position = transform.localPosition();
    position.x = x;
    transform.localPosition(position);
}

void LobbyView(bool shown) {
    if (LobbyController* lobby = LobbyController::Instance()) {
        if (UI::UISystem::UICanvasView* view = lobby->canvasViewLobby_.get()) {
            view->SetView(shown);
        }
    }
}

}  // namespace

// The slide in OpenAnim ends at x 0 and starts from wherever an entry stands, so the entries must
// be out at 1334 before the first opening. Later openings rely on OnDisable for this.
void PanelSettingCredit::Awake() {
    for (const platform::Ref<platform::GameObject>& entry : buttonlists) {
        if (platform::GameObject* live = entry.get()) {
            LocalX(live->transform(), kEntryOutX);
        }
    }
}

void PanelSettingCredit::OnEnable() {
    _openAnimCo = StartCoroutine(OpenAnim());
    if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
        popups->objPopups().emplace_back(gameObject());
    }
}

void PanelSettingCredit::OnDisable() {
    // The coroutine and the tweens go before the values are reset; one still running would move
    // the parts again afterwards.
    StopCoroutine(_openAnimCo);
    if (platform::Image* back = background.get()) {
        platform::Tween::Kill(*back);
        back->alpha(0.f);
    }
    for (const platform::Ref<platform::GameObject>& entry : buttonlists) {
        if (platform::GameObject* live = entry.get()) {
            platform::Tween::Kill(live->transform());
            LocalX(live->transform(), kEntryOutX);
        }
    }
    if (platform::GameObject* bar = topBar.get()) {
        platform::Tween::Kill(bar->transform());
        bar->transform().anchoredPosition({bar->transform().anchoredPosition().x, kTopBarOutY});
    }
    for (const platform::Ref<platform::CanvasGroup>& group : groupAlpha) {
        if (platform::CanvasGroup* live = group.get()) {
            platform::Tween::Kill(*live);
            live->alpha(0.f);
        }
    }
    // While the object is being destroyed only its own parts are reset; the settings and the lobby
    // are not touched.
    if (!destroying()) {
        Uncover();
    }
}

void PanelSettingCredit::ClickClose() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    gameObject().SetActive(false);
}

// Entry n starts at 0.1 + 0.05 * n seconds and slides for 0.2, so with four entries the last
// starts at 0.25 and lands at 0.45. The groups wait 0.2 before fading and are full at 0.4.
platform::Routine PanelSettingCredit::OpenAnim() {
    for (const platform::Ref<platform::CanvasGroup>& group : groupAlpha) {
        if (platform::CanvasGroup* live = group.get()) {
            platform::WidgetTween::Fade(*live, 1.f, kFadeSeconds)
                .SetDelay(kGroupDelaySeconds)
                .SetEase(platform::Ease::OutQuad);
        }
    }
    if (platform::Image* back = background.get()) {
        platform::WidgetTween::Fade(*back, 1.f, kFadeSeconds)
            .SetEase(platform::Ease::OutCubic)
            .OnComplete([self = platform::Ref<PanelSettingCredit>(*this)] {
                if (PanelSettingCredit* live = self.get()) {
                    live->Covered();
                }
            });
    }
    if (platform::GameObject* bar = topBar.get()) {
        platform::TransformTween::AnchorMoveY(bar->transform(), kTopBarInY, kFadeSeconds)
            .SetEase(platform::Ease::InOutQuad);
    }
    co_await platform::WaitForSeconds(kEntriesDelaySeconds);
    for (const platform::Ref<platform::GameObject>& entry : buttonlists) {
        if (platform::GameObject* live = entry.get()) {
            platform::TransformTween::LocalMoveX(live->transform(), 0.f, kEntrySeconds)
                .SetEase(platform::Ease::OutQuad);
        }
        co_await platform::WaitForSeconds(kEntryGapSeconds);
    }
}

// Called from the background fade's completion, so nothing behind vanishes while it can still be
// seen.
void PanelSettingCredit::Covered() {
    covered_ = true;
    if (PanelSetting* settings = _panelSetting.get()) {
        if (platform::GameObject* content = settings->objSetting.get()) {
            content->SetActive(false);
        }
        settings->PopupPanelOut();
    }
    LobbyView(false);
}

void PanelSettingCredit::Uncover() {
    // Closed before the fade ended, nothing was hidden, and PopupPanelIn must not run without its
    // PopupPanelOut.
    if (!covered_) {
        return;
    }
    covered_ = false;
    if (PanelSetting* settings = _panelSetting.get()) {
        if (platform::GameObject* content = settings->objSetting.get()) {
            content->SetActive(true);
        }
        settings->PopupPanelIn();
    }
    LobbyView(true);
}
