#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "world_map/arcade/ArcadeDailyReward.h"

// The combined arcade panel's rewards: the daily reward counted against 10 plays and the season reward
// with the bullets the player's rank earns. Its claims go through MgrNetwork without a sound; a granted
// claim refreshes the split reward panels, not this one.
class PanelArcadeLobby_RewardInfo : public platform::Behaviour, public ArcadeDailyReward {
public:
    static constexpr int32_t kPlaysPerDay = 10;
    static constexpr std::string_view kSeasonHelp = "Panels/Popup_help_arcade_reward_season";

    platform::Ref<platform::GameObject> objEnableButton_SeasonReward;
    platform::Ref<platform::GameObject> objDisableButton_SeasonReward;
    // The season reward in bullets.
    platform::Ref<platform::Text> textCountBullet_Season;

    void SetData() {
        SetData_Season();
        SetData_Daily();
    }
    void SetData_Season();
    void SetData_Daily() { ShowDaily(kPlaysPerDay); }
    void ClickReward_Season();
    void ClickReward_Daily() { ClaimDaily(); }
    // The season rewards' explanation, under this panel's parent.
    void ClickSeasonRewardInfo();
};
