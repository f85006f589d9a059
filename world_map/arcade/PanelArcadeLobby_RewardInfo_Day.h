#pragma once

#include <string_view>

#include "game_state/screens/IPanelArcadeLobby_RewardInfo_Day.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "world_map/arcade/ArcadeDailyReward.h"

// The arcade's daily reward: the day's plays towards 7, the claim once the arcade host says it is ready,
// and the claimed view. The claim goes through MgrNetwork, which calls RecieveReward_Day when the host
// grants it; the reward also raises the group's experience bonus by 100 up to 100000, and the picture
// shows the bullets instead once that cap is reached.
class PanelArcadeLobby_RewardInfo_Day : public platform::Behaviour,
                                        public ArcadeDailyReward,
                                        public IPanelArcadeLobby_RewardInfo_Day {
public:
    static constexpr int32_t kPlaysPerDay = 7;
    static constexpr int32_t kExpBonus = 100;
    static constexpr std::string_view kExpToast = "획득 경험치 보너스를 받았습니다.";

    // The live panel, or null.
    static PanelArcadeLobby_RewardInfo_Day* Instance() { return instance_.get(); }

    void SetData_Daily() { ShowDaily(kPlaysPerDay); }
    void SetData() { SetData_Daily(); }
    void ClickReward_Daily() { ClaimDaily(); }
    void RecieveReward_Day() override;

protected:
    void Awake() override;

private:
    static inline platform::Ref<PanelArcadeLobby_RewardInfo_Day> instance_;
};
