/*
 * Plays the banner in two steps: Start slides the title to local x 0, and PlayTitleArrived then
 * starts the remaining effects together. Derived banners add their own content through
 * BeforeTitle, which runs before anything moves, and AfterTitle, which runs once the effects have
 * been started. Each widget is optional, and a missing one drops only its own effect.
 */
#include "battle/popups/PopupVictory.h"

#include "game_state/sound/SoundManager.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"

namespace {

// The title arrives 0.3 + 0.2 = 0.5 s after Start, and the other durations count from that moment.
constexpr float kTitleDelay = 0.3f;
constexpr float kTitleMove = 0.2f;
constexpr float kLinerFrom = 4.f;
constexpr float kLinerTo = 1.68f;
constexpr float kLinerSeconds = 3.f;
constexpr float kTitleFrom = 1.4f;
constexpr float kTitleSettle = 0.3f;
constexpr float kWhiteSeconds = 0.5f;
constexpr float kEchoScale = 5.f;
constexpr float kEchoSeconds = 0.4f;

}  // namespace

void PopupVictory::Start() {
    BeforeTitle();
    platform::Text* title = textVictory.get();
    if (title == nullptr) {
        // Without a title there is no tween to wait for, so the second step runs at once and
        // AfterTitle is still reached.
        PlayTitleArrived();
        return;
    }
    platform::TransformTween::LocalMoveX(title->transform(), 0.f, kTitleMove)
        .SetDelay(kTitleDelay)
        .SetEase(platform::Ease::OutExpo)
        .OnComplete([self = platform::Ref<PopupVictory>(*this)] {
            // The banner may be destroyed while the title is sliding, so the callback holds a Ref
            // and does nothing once it is gone.
            if (PopupVictory* live = self.get()) {
                live->PlayTitleArrived();
            }
        });
}

void PopupVictory::PlayTitleArrived() {
    if (platform::GameObject* liner = fxLiner.get()) {
        // Only y is replaced, which keeps the liner's own x and z; it then shrinks from 4 to 1.68.
        platform::Vector3 scale = liner->transform().localScale();
        scale.y = kLinerFrom;
        liner->transform().localScale(scale);
        platform::TransformTween::ScaleY(liner->transform(), kLinerTo, kLinerSeconds);
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayEffect(kVictorySound, 1.f);
    }
    if (platform::Text* title = textVictory.get()) {
        // The title jumps to 1.4 times unit size and settles back to 1.
        title->transform().localScale(platform::Vector3::one() * kTitleFrom);
        platform::TransformTween::Scale(title->transform(), 1.f, kTitleSettle);
    }
    if (platform::GameObject* boom = stopEffectBoom.get()) {
        boom->SetActive(true);
    }
    if (platform::Image* white = whitePanel.get()) {
        white->alpha(1.f);
        platform::WidgetTween::Fade(*white, 0.f, kWhiteSeconds).SetEase(platform::Ease::Linear);
    }
    if (platform::Text* echo = backText.get()) {
        echo->alpha(1.f);
        platform::TransformTween::Scale(echo->transform(), kEchoScale, kEchoSeconds)
            .SetEase(platform::Ease::InCubic);
        platform::WidgetTween::Fade(*echo, 0.f, kEchoSeconds).SetEase(platform::Ease::OutFlash);
    }
    // The tweens above are still running here: the liner alone takes 3 s.
    AfterTitle();
}
