#pragma once

#include "game_state/screens/IPanelArcadeLobby_RewardInfo_Season.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// The arcade's season reward: the claim button while the arcade host says the reward is ready (greyed
// otherwise), and the popup that explains the season rewards. The claim goes through MgrNetwork, which
// calls RecieveReward_Season when the host grants it.
class PanelArcadeLobby_RewardInfo_Season : public platform::Behaviour,
                                           public IPanelArcadeLobby_RewardInfo_Season {
public:
    // The live panel, or null.
    static PanelArcadeLobby_RewardInfo_Season* Instance() { return instance_.get(); }

    platform::Ref<platform::GameObject> objEnableButton_SeasonReward;
    platform::Ref<platform::GameObject> objDisableButton_SeasonReward;
    // Explains the season rewards.
    platform::Ref<platform::GameObject> panelReward;

    void SetData_Season();
    void SetData() { SetData_Season(); }
    void ClickReward_Season();
    void RecieveReward_Season() override;
    void ClickSeasonRewardInfo();
    void ClickCloseSeasonRewardInfo();

protected:
    void Awake() override;

private:
    static inline platform::Ref<PanelArcadeLobby_RewardInfo_Season> instance_;
};
