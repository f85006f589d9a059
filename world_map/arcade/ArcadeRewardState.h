#pragma once

#include <cstdint>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

// The states of the arcade's daily and season rewards as the arcade host reports them, and what the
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

    // The season reward's claim button while it is ready to claim, the greyed one otherwise; true when
    // it is ready.
    static bool ShowSeason(const platform::Ref<platform::GameObject>& claim,
                           const platform::Ref<platform::GameObject>& greyed);
    // The season claim button takes no further press and the claim goes to the arcade host.
    static void ClaimSeason(const platform::Ref<platform::GameObject>& claim);

    // The bullets a season pays by the player's rank: 10000, 5000 and 3000 for the first three places,
    // 2000 to place 10, 1000 to place 100, 100 beyond (the unranked 99999 among them), and 700 for a
    // rank of 0 or below.
    static int32_t SeasonRewardBullets(int32_t rank);
};
