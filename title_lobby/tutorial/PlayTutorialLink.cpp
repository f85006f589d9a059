/*
 * Runs the battle's tutorial prompts: time out, replay and bullet. Each prompt pauses the timer,
 * raises the blocker and shows a toast through Hold, then places the hand through Point.
 * ClickReplay clears the prompt and loads the battle scene again.
 */
#include "title_lobby/tutorial/PlayTutorialLink.h"

#include <string>

#include "battle/game/CountDown.h"
#include "battle/game/CtrGame.h"
#include "game_state/loading/GameManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Localization.h"
#include "title_lobby/tutorial/TutorialLayout.h"

namespace {

constexpr const char* kBattleScene = "Play Search";

// Does nothing when there is no game or it has no timer.
void PauseTimer() {
    CtrGame* game = CtrGame::Instance();
    if (CountDown* timer = game != nullptr ? game->timer.get() : nullptr) {
        timer->PauseTimer();
    }
}

}  // namespace

// Null when there is no link or when the current one is of another type.
PlayTutorialLink* PlayTutorialLink::Instance() {
    return dynamic_cast<PlayTutorialLink*>(Play_ResourceDataLink::Instance());
}

// With replay false the button is left as it was, not hidden.
void PlayTutorialLink::Hold(const char* toast, bool replay) {
    PauseTimer();
    TutorialLayout::Show(objBlock, true);
    if (replay) {
        TutorialLayout::Show(objButtonReplay, true);
    }
    GameManager::Instance()->MiddleToast_Tutorial(platform::Localization::Current().Translate(toast), false);
}

void PlayTutorialLink::Point(platform::GameObject* canvas, const platform::Ref<platform::GameObject>& anchor,
                             TutotialHand_Type type) {
    if (TutotialHand* hand = tutotialHand.get()) {
        HandPlacement placement;
        placement.blocker = objBlock.get();
        placement.canvas = canvas;
        placement.anchor = anchor.get();
        placement.type = type;
        hand->Place(placement);
    }
}

void PlayTutorialLink::Action_TimeOut() {
    // Passes no canvas, unlike the other two prompts.
    Hold(kTimeOutToast, true);
    Point(nullptr, posHand_Replay, TutotialHand_Type::Action_Replay_Search);
}

void PlayTutorialLink::Action_Replay() {
    Hold(kReplayToast, true);
    Point(objCanvas.get(), posHand_Replay, TutotialHand_Type::Action_Replay_Search);
}

void PlayTutorialLink::Action_Bullet() {
    Hold(kBulletToast, false);
    Point(objCanvas.get(), posHand_Bullet, TutotialHand_Type::Action_Change_Bullet);
}

void PlayTutorialLink::ClickReplay() {
    // The time scale is global, so it is set back to 1 before the scene is loaded.
    platform::Time::timeScale(1.f);
    ClearAction();
    GameManager::Instance()->SceneLoad(kBattleScene, true);
}

// Hides the replay button even if the prompt never showed it.
void PlayTutorialLink::ClearAction() {
    TutorialLayout::Show(objBlock, false);
    TutorialLayout::Show(objButtonReplay, false);
    if (TutotialHand* hand = tutotialHand.get()) {
        hand->gameObject().SetActive(false);
    }
    GameManager::Instance()->DisableToastTutorial();
}
