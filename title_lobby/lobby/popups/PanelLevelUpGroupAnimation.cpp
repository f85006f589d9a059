/*
 * Plays the panel as a chain of tweens: Awake sets the parts in their starting pose, Start darkens
 * the screen and PlayIn brings the parts in. The Done button runs OutAnimation, whose last tween
 * leads to Finish, where the lobby takes over and the panel is destroyed. Tween callbacks hold a
 * Ref and check it, because the panel may be gone when they fire. Where the widget that carries
 * the chain is missing, the next step is called directly, so the chain still reaches its end.
 */
#include "title_lobby/lobby/popups/PanelLevelUpGroupAnimation.h"

#include "game_state/loading/GameManager.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/hud/LobbyMain_ResourceInfo.h"

namespace {

using platform::Ease;
using platform::TransformTween;
using platform::WidgetTween;

// Changes x alone, so the height and depth set by the layout are kept.
void PlaceX(const platform::Ref<platform::GameObject>& object, float x) {
    if (platform::GameObject* live = object.get()) {
        platform::Vector3 position = live->transform().localPosition();
        position.x = x;
        live->transform().localPosition(position);
    }
}

void MoveX(const platform::Ref<platform::GameObject>& object, float x, float delay) {
    if (platform::GameObject* live = object.get()) {
        TransformTween::LocalMoveX(live->transform(), x, PanelLevelUpGroupAnimation::kMoveSeconds)
            .SetEase(Ease::OutCubic)
            .SetDelay(delay);
    }
}

}  // namespace

// The starting pose is set here, ahead of Start, so that the entrance has somewhere to come from:
// dims and bottom text transparent, the moving parts at kOffX and the button at scale zero.
void PanelLevelUpGroupAnimation::Awake() {
    if (platform::Button* done = buttonDone.get()) {
        done->onClick.AddListener([self = platform::Ref<PanelLevelUpGroupAnimation>(*this)] {
            if (PanelLevelUpGroupAnimation* live = self.get()) {
                live->OutAnimation();
            }
        });
    }
    for (platform::Image* dim : {bluedim.get(), blackdim.get()}) {
        if (dim != nullptr) {
            dim->alpha(0.f);
        }
    }
    if (platform::CanvasGroup* bottom = bottomText.get()) {
        bottom->alpha(0.f);
    }
    PlaceX(textLevelup, kOffX);
    PlaceX(textLevel, kOffX);
    PlaceX(groupMiddle, kOffX);
    if (platform::GameObject* done = buttonDoneObject.get()) {
        done->transform().localScale({0.f, 0.f, 0.f});
    }
}

void PanelLevelUpGroupAnimation::Start() {
    InAnimation();
    const int32_t step = MgrTutorial::Instance()->indexTutorial;
    if (step == 6 || step == 16) {
        GameManager::Instance()->DisableToastTutorial();
    }
}

void PanelLevelUpGroupAnimation::InAnimation() {
    // The entrance hangs on the end of the darkening, so without a dim there would be no callback
    // to start it and PlayIn is called at once.
    platform::Image* dim = blackdim.get();
    if (dim == nullptr) {
        PlayIn();
        return;
    }
    WidgetTween::Fade(*dim, kDimAlpha, kDimSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([self = platform::Ref<PanelLevelUpGroupAnimation>(*this)] {
            if (PanelLevelUpGroupAnimation* live = self.get()) {
                live->PlayIn();
            }
        });
}

// All tweens are started together and staggered by their delays. Counted from this call, the title
// moves from 0 to 0.15 s, the level from 0.1 s, the middle group from 0.5 s, the bottom text fades
// in from 1 s and the button grows from 1.05 s to 1.25 s.
void PanelLevelUpGroupAnimation::PlayIn() {
    if (platform::GameObject* title = textLevelup.get()) {
        TransformTween::LocalMoveX(title->transform(), 0.f, kMoveSeconds)
            .SetEase(Ease::OutCubic)
            .OnComplete([flash = bluedim] {
                // The blue flash jumps to full as the title lands and fades over a second. It
                // needs only the image, so the callback holds that reference and not the panel.
                if (platform::Image* blue = flash.get()) {
                    blue->alpha(1.f);
                    WidgetTween::Fade(*blue, 0.f, 1.f);
                }
            });
    }
    MoveX(textLevel, 0.f, 0.1f);
    MoveX(groupMiddle, 0.f, 0.5f);
    if (platform::CanvasGroup* bottom = bottomText.get()) {
        WidgetTween::Fade(*bottom, 1.f, kMoveSeconds).SetDelay(1.f);
    }
    if (platform::GameObject* done = buttonDoneObject.get()) {
        // OutBack overshoots the full size a little before settling, which gives the button its
        // pop.
        TransformTween::Scale(done->transform(), 1.f, 0.2f).SetEase(Ease::OutBack).SetDelay(1.05f);
    }
}

// Parts leave 0.05 s apart in the order they came. The end of the panel does not wait on these
// moves: it follows the button's shrinking and then the undimming, 0.1 s each.
void PanelLevelUpGroupAnimation::OutAnimation() {
    MoveX(textLevelup, -kOffX, 0.f);
    MoveX(textLevel, -kOffX, 0.05f);
    MoveX(groupMiddle, -kOffX, 0.1f);
    if (platform::CanvasGroup* bottom = bottomText.get()) {
        TransformTween::LocalMoveX(bottom->gameObject().transform(), -kOffX, kMoveSeconds)
            .SetEase(Ease::OutCubic)
            .SetDelay(0.15f);
    }
    const auto self = platform::Ref<PanelLevelUpGroupAnimation>(*this);
    // Kept as a value that captures only the Ref, since the tween may call it long after this
    // method has returned.
    const auto undim = [self] {
        PanelLevelUpGroupAnimation* live = self.get();
        platform::Image* dim = live != nullptr ? live->blackdim.get() : nullptr;
        // Without a dim there is nothing to fade, so a living panel finishes at once; if the panel
        // itself is gone, nothing is left to do.
        if (dim == nullptr) {
            if (live != nullptr) {
                live->Finish();
            }
            return;
        }
        WidgetTween::Fade(*dim, 0.f, 0.1f).SetEase(Ease::Linear).OnComplete([self] {
            if (PanelLevelUpGroupAnimation* still = self.get()) {
                still->Finish();
            }
        });
    };
    if (platform::GameObject* done = buttonDoneObject.get()) {
        TransformTween::Scale(done->transform(), 0.f, 0.1f).SetEase(Ease::OutCubic).OnComplete(undim);
    } else {
        undim();
    }
}

// The lobby's steps run first and the destruction comes last. It lies outside the lobby check, so
// the panel goes even when there is no lobby controller.
void PanelLevelUpGroupAnimation::Finish() {
    if (LobbyController* lobby = LobbyController::Instance()) {
        if (platform::GameObject* banner = lobby->panelLobbyWarring.get()) {
            banner->SetActive(true);
        }
        lobby->CheckTutorialIndex();
        if (LobbyMain_ResourceInfo* resources = lobby->lobbyResourceInfo.get()) {
            resources->SetData();
        }
    }
    platform::Object::Destroy(gameObject());
}
