#pragma once

#include <cstdint>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// The views of the arcade's daily reward, which the split daily panel and the combined rewards panel
// both show; each panel counts the day's plays against its own target.
struct ArcadeDailyReward {
    static constexpr int32_t kExpBonusCap = 100000;

    // States 0 and 1.
    platform::Ref<platform::GameObject> objProcessDailyReward;
    // State 2.
    platform::Ref<platform::GameObject> objCompleteDailyReward;
    // The play counter line (state 0).
    platform::Ref<platform::GameObject> objDailyRewardInfo;
    // The claim button (state 1).
    platform::Ref<platform::GameObject> objEnableButton_DailyReward;
    platform::Ref<platform::GameObject> objDailyReward_Exp;
    platform::Ref<platform::GameObject> objDailyReward_Bullet;
    platform::Ref<platform::Text> textCountPlay;
    // The reward shown is the experience bonus.
    bool bDailyRewardExp = true;

    // The arcade record's daily state: state 0 counts the plays as "n/target", state 1 offers the claim
    // and writes the target into the day's plays, state 2 shows it claimed, another state changes no view.
    // The picture follows the group's experience bonus in every state.
    void ShowDaily(int32_t playsPerDay);
    // The claim button takes no further press, and the claim goes to the arcade host (no sound).
    void ClaimDaily();
};
