#pragma once

#include <string_view>

#include "game_state/screens/IPanelArcadeLobby_RewardInfo_Day.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The arcade's daily reward: the day's plays towards 7, the claim once the arcade host says it is ready,
// and the claimed view. The claim goes through MgrNetwork, which calls RecieveReward_Day when the host
// grants it; the reward also raises the group's experience bonus by 100 up to 100000, and the picture
// shows the bullets instead once that cap is reached.
class PanelArcadeLobby_RewardInfo_Day : public platform::Behaviour, public IPanelArcadeLobby_RewardInfo_Day {
public:
    static constexpr int32_t kPlaysPerDay = 7;
    static constexpr int32_t kExpBonus = 100;
    static constexpr int32_t kExpBonusCap = 100000;
    static constexpr std::string_view kExpToast = "획득 경험치 보너스를 받았습니다.";

    // The live panel, or null.
    static PanelArcadeLobby_RewardInfo_Day* Instance() { return instance_.get(); }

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

    void SetData_Daily();
    void SetData() { SetData_Daily(); }
    void ClickReward_Daily();
    void RecieveReward_Day() override;

protected:
    void Awake() override;

private:
    static inline platform::Ref<PanelArcadeLobby_RewardInfo_Day> instance_;
};
