/*
 * Runs one intro page from its animation's key frames. Enabling the page fades the text in and
 * plays the clip, whose named events come back through OnAnimationEvent to change the pace, fade
 * the text or leave the page. Pages share the controller's isSkip flag: a touch sets it, the speed
 * and text steps here obey it, and the next page's TextOn1 clears it.
 */
#include "title_lobby/intro/Synopsis.h"

#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/Graphic.h"
#include "title_lobby/intro/SynopsisController.h"
#include "title_lobby/intro/SynopsisPages.h"

namespace {

constexpr std::string_view kFirstWeaponScene = "GunSelect";
constexpr std::string_view kLobbyMusic = "bgm_lobby_default";

void EnableMainCamera() {
    if (platform::GameObject* holder = platform::GameObject::FindWithTag("MainCamera")) {
        if (platform::Camera* camera = holder->GetComponent<platform::Camera>()) {
            camera->enabled(true);
        }
    }
}

// The whole sound fades away, then the music stops and the volume is whole again for what comes next.
void FadeOutAllSound() {
    platform::Tween::To([] { return platform::AudioListener::volume(); },
                        [](float volume) { platform::AudioListener::volume(volume); }, 0.f,
                        Synopsis::kVolumeOutSeconds)
        .SetEase(platform::Ease::OutFlash)
        .OnComplete([] {
            SoundManager::Instance()->StopBGM();
            platform::AudioListener::volume(1.f);
        });
}

}  // namespace

void Synopsis::Awake() {
    if (!anim) {
        // BuildPage leaves anim unset, so the Animator on the page's own object is taken here,
        // before the subscription needs it.
        anim = gameObject().GetComponent<platform::Animator>();
    }
    if (platform::Animator* animator = anim.get()) {
        animationLink_ =
            animator->animationEvent().Subscribe([this](const std::string& name) { OnAnimationEvent(name); });
    }
}

void Synopsis::OnEnable() {
    TextOn1();
    if (platform::Animator* animator = anim.get()) {
        // A pace left from an earlier showing must not carry over into this one.
        animator->speed(1.f);
        animator->Play(clipName);
    }
}

void Synopsis::OnAnimationEvent(const std::string& name) {
    if (name == SynopsisPages::kSpeedUp) {
        SpeedUp();
    } else if (name == SynopsisPages::kSpeedDown) {
        SpeedDown();
    } else if (name == SynopsisPages::kTextOut) {
        TextOut();
    } else if (name == SynopsisPages::kSkip) {
        Skip();
    }
}

bool Synopsis::Skipping() const {
    const SynopsisController* controller = _SynopsisController.get();
    return controller != nullptr && controller->isSkip;
}

void Synopsis::TextOn1() {
    if (SynopsisController* controller = _SynopsisController.get()) {
        // Clearing the flag lets a touch skip this page too, and the hint returns with it.
        controller->isSkip = false;
        if (platform::GameObject* hint = controller->skipObj.get()) {
            hint->SetActive(true);
        }
    }
    if (platform::Graphic* text = text_1.get()) {
        // A fade still running on the text would go on changing the alpha set here.
        platform::Tween::Kill(*text);
        text->alpha(0.f);
        platform::WidgetTween::Fade(*text, 1.f, kTextInSeconds);
    }
}

// Reached from the last page's key frame and from NextSynopsis for the page being left. A skipped
// page drops its text at once and hides the hint; otherwise the text fades and the method ends
// there.
void Synopsis::TextOut() {
    const bool skipping = Skipping();
    if (platform::Graphic* text = text_1.get()) {
        platform::Tween::Kill(*text);
        if (skipping) {
            text->alpha(0.f);
        } else {
            platform::WidgetTween::Fade(*text, 0.f, kTextOutSeconds);
        }
    }
    if (!skipping) {
        return;
    }
    if (const SynopsisController* controller = _SynopsisController.get()) {
        if (platform::GameObject* hint = controller->skipObj.get()) {
            hint->SetActive(false);
        }
    }
    if (isLast) {
        FadeOutAllSound();
    }
}

void Synopsis::Skip() {
    SynopsisController* controller = _SynopsisController.get();
    if (controller == nullptr) {
        return;
    }
    if (!isLast) {
        // This page is hidden before the controller shows the next one, so two pages are not up
        // together.
        gameObject().SetActive(false);
        controller->NextSynopsis();
        return;
    }
    // Read before the controller's object is destroyed, because the choice below still depends on
    // it.
    const bool lobby = controller->isLobby;
    platform::Object::Destroy(controller->gameObject());
    if (!lobby) {
        World::Instance()->LoadScene(std::string(kFirstWeaponScene), true);
        return;
    }
    EnableMainCamera();
    SoundManager::Instance()->PlayBGM(kLobbyMusic);
}

void Synopsis::SpeedUp() {
    if (!Skipping() && anim) {
        anim->speed(kFastSpeed);
    }
}

void Synopsis::SpeedDown() {
    // Ignored during a skip, which would otherwise fall from speed 20 to 0.5. Unskipped, a 7
    // second clip takes 1.5 s at normal speed, 4 / 5 = 0.8 s fast and 1.5 / 0.5 = 3 s slow, about
    // 5.3 s in all.
    if (!Skipping() && anim) {
        anim->speed(kSlowSpeed);
    }
}
