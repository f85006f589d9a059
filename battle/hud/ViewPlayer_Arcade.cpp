/*
 * Writes the score, combo and kills into their labels as callers report them, each through Show.
 */
#include "battle/hud/ViewPlayer_Arcade.h"

#include <string>

#include "battle/player/CtrPlayer.h"

namespace {

// A label that is not set or no longer alive is skipped, so the scene may leave out some of them.
void Show(const platform::Ref<platform::Text>& label, std::string text) {
    if (platform::Text* live = label.get()) {
        live->text(std::move(text));
    }
}

}  // namespace

void ViewPlayer_Arcade::Awake() {
    ctrPlayer = gameObject().GetComponent<CtrPlayer>();
}

void ViewPlayer_Arcade::UpdateScore(int32_t _score) {
    score = _score;
    Show(textScore, std::to_string(_score));
}

void ViewPlayer_Arcade::UpdateCombo(int32_t combo) {
    Show(textCombo, std::to_string(combo));
}

void ViewPlayer_Arcade::UpdateKill(int32_t kill) {
    Show(textKill, "KILL : " + std::to_string(kill));
}
