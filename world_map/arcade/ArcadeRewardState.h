#pragma once

#include <cstdint>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

// The states of the arcade's daily and season rewards as the arcade host reports them, and what both
// reward panels do alike with them.
struct ArcadeRewardState {
    static constexpr int32_t kNotEarned = 0;
    static constexpr int32_t kClaimable = 1;
    static constexpr int32_t kClaimed = 2;

    // A granted claim: only a reward ready to claim becomes claimed, so a second grant of the same
    // reward pays no bonus. True when it did.
    static bool Claim(int32_t& state) {
        if (state != kClaimable) {
            return false;
        }
        state = kClaimed;
        return true;
    }

    // The claim button takes no further press until the lobby loads again.
    static void Disable(const platform::Ref<platform::GameObject>& button) {
        if (platform::GameObject* live = button.get()) {
            if (platform::Button* press = live->GetComponent<platform::Button>()) {
                press->interactable(false);
            }
        }
    }
};
