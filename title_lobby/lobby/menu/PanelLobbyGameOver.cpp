/*
 * Picks one cause of defeat from the world's stocks when it starts, shows that cause's panel, and
 * then fades the screen in step by step.
 */
#include "title_lobby/lobby/menu/PanelLobbyGameOver.h"

#include "game_state/world/World.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"

namespace {

using platform::Ease;

void FadeIn(const platform::Ref<platform::CanvasGroup>& group, float seconds, float delay) {
    if (platform::CanvasGroup* live = group.get()) {
        platform::WidgetTween::Fade(*live, 1.f, seconds).SetEase(Ease::OutQuad).SetDelay(delay);
    }
}

}  // namespace

void PanelLobbyGameOver::Awake() {
    // Zeroed here so that the fades in Start begin from invisible.
    for (platform::CanvasGroup* group : {backDim.get(), bottomGroup.get()}) {
        if (group != nullptr) {
            group->alpha(0.f);
        }
    }
}

void PanelLobbyGameOver::Start() {
    const World& world = *World::Instance();
    // The order decides when several causes hold: with 0 water and 0 food, only the water panel is
    // shown.
    if (world.CountWater() < 1) {
        GameOverWater();
    } else if (world.CountFood() < 1) {
        GameOverFood();
    } else {
        // The wall is not tested; it is what remains when both stocks are at least 1.
        GameOverShield();
    }
    if (platform::CanvasGroup* dim = backDim.get()) {
        // The callback captures a copy of the reference instead of this, and checks it when the
        // two-second fade ends. The pulse then swings between the dim's current alpha and 0.5
        // without end.
        platform::WidgetTween::Fade(*dim, 1.f, 2.f).SetEase(Ease::OutQuad).OnComplete([red = redDim] {
            if (platform::CanvasGroup* pulse = red.get()) {
                platform::WidgetTween::Fade(*pulse, 0.5f, 1.f)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, platform::LoopType::Yoyo);
            }
        });
    }
    FadeIn(titleObject, 1.5f, 0.5f);
    FadeIn(bottomGroup, 1.5f, 1.f);
}

void PanelLobbyGameOver::ShowCause(std::size_t index) {
    // Sets every panel, so ShowCause(1) also switches 0 and 2 off.
    for (std::size_t n = 0; n < panels.size(); ++n) {
        if (platform::GameObject* panel = panels[n].get()) {
            panel->SetActive(n == index);
        }
    }
}

void PanelLobbyGameOver::GameOverWater() {
    ShowCause(1);
}

void PanelLobbyGameOver::GameOverFood() {
    ShowCause(0);
}

void PanelLobbyGameOver::GameOverShield() {
    ShowCause(2);
    if (platform::GameObject* right = buttonRight.get()) {
        right->SetActive(false);
    }
}
