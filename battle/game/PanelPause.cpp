/*
 * Handles the pause panel's opening and its two ways out. CtrGame stops time when it shows the
 * panel; both buttons here start it again, and resuming also brings the HUD back.
 */
#include "battle/game/PanelPause.h"

#include "battle/game/CtrGame.h"
#include "game_state/sound/SoundList.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "platform/time/Time.h"

namespace {

bool HomeOffered() {
    const MgrTutorial* tutorial = MgrTutorial::Instance();
    // Strictly greater: step 20 offers nothing, step 21 does.
    return tutorial != nullptr && tutorial->indexTutorial > PanelPause::kHomeStep;
}

void PlayCloseSound() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayEffect(SoundList::sound_common_btn_default_close);
    }
}

}  // namespace

void PanelPause::OnEnable() {
    if (platform::GameObject* home = objHome.get()) {
        home->SetActive(HomeOffered());
    }
    if (CtrGame* game = CtrGame::Instance()) {
        game->DisableUI();
    }
}

void PanelPause::ClickResume() {
    PlayCloseSound();
    platform::Time::timeScale(1.f);
    if (CtrGame* game = CtrGame::Instance()) {
        game->ShowUI();
    }
    gameObject().SetActive(false);
}

void PanelPause::ClickHome() {
    PlayCloseSound();
    platform::Time::timeScale(1.f);
    // The condition is tested again on the click, so hiding the button is not the only bar to
    // leaving.
    if (CtrGame* game = CtrGame::Instance(); game != nullptr && HomeOffered()) {
        game->ClickLobby();
    }
}
