/*
 * Steps through the intro pages and speeds up the one playing when touched. Start swaps the music
 * and takes the loading panel down; after that the pages drive the order by calling NextSynopsis
 * from their own last key frame.
 */
#include "title_lobby/intro/SynopsisController.h"

#include "game_state/loading/GameManager.h"
#include "game_state/loading/PanelLoading.h"
#include "game_state/sound/SoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/PointerInput.h"
#include "title_lobby/intro/Synopsis.h"

namespace {

constexpr std::string_view kIntroMusic = "bgm_synopsis_default";

}  // namespace

Synopsis* SynopsisController::Current() const {
    // An index past the last page gives null, which the callers check.
    if (_activeCount < 0 || static_cast<std::size_t>(_activeCount) >= _Synopsis.size()) {
        return nullptr;
    }
    return _Synopsis[static_cast<std::size_t>(_activeCount)].get();
}

void SynopsisController::Start() {
    SoundManager& sound = *SoundManager::Instance();
    sound.StopBGM();
    sound.StopSubBGM();
    sound.PlayBGM(kIntroMusic);
    if (GameManager* manager = GameManager::ExistingInstance()) {
        if (PanelLoading* loading = manager->_PanelLoading.get()) {
            loading->LoadingOff();
        }
    }
}

void SynopsisController::Update() {
    // isSkip stays set until the next page's TextOn1, so further touches on the same page do
    // nothing.
    if (!isSkip && platform::PointerInput::Current().primaryPressedThisFrame()) {
        SkipAnim();
    }
}

void SynopsisController::SkipAnim() {
    isSkip = true;
    if (Synopsis* page = Current(); page != nullptr && page->anim) {
        page->anim->speed(kSkipSpeed);
    }
    if (platform::GameObject* hint = skipObj.get()) {
        hint->SetActive(false);
    }
}

void SynopsisController::NextSynopsis() {
    if (Synopsis* page = Current()) {
        // Must run before the count moves on, while Current is still the page being left.
        page->TextOut();
    }
    ++_activeCount;
    if (Synopsis* next = Current()) {
        next->gameObject().SetActive(true);
    }
}
