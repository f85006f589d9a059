/*
 * Shows a spinner that turns until a caller or its own time-out ends it. StartLoadingProgress
 * starts the turn and AutoCloseCo, which waits delayTime seconds, raises a toast through
 * GameManager and closes through EndLoadingProgress.
 */
#include "game_state/loading/LoadingProgress.h"

#include "game_state/loading/GameManager.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/TransformTween.h"
#include "platform/ui/Localization.h"

void LoadingProgress::StartLoadingProgress(float _delayTime) {
    delayTime = _delayTime;
    gameObject().SetActive(true);
    if (platform::GameObject* fill = progressFill.get()) {
        // Without this, a second start would lay another endless turn over the running one.
        platform::Tween::Kill(fill->transform());
        // A full relative turn ends where it began, so the restart does not show.
        platform::TransformTween::Rotate(fill->transform(), 360.f, kTurnSeconds)
            .SetRelative()
            .SetEase(platform::Ease::Linear)
            .SetLoops(-1, platform::LoopType::Restart);
    }
    StopAllCoroutines();
    autoClose_ = StartCoroutine(AutoCloseCo());
}

platform::Routine LoadingProgress::AutoCloseCo() {
    co_await platform::WaitForSeconds(delayTime);
    if (GameManager* manager = GameManager::Instance()) {
        manager->MiddleToast(platform::Localization::Current().Translate(kTimeOutTerm), false);
    }
    EndLoadingProgress();
}

void LoadingProgress::EndLoadingProgress() {
    if (platform::GameObject* fill = progressFill.get()) {
        platform::Tween::Kill(fill->transform());
        fill->transform().eulerZ(0.f);
    }
    gameObject().SetActive(false);
}
