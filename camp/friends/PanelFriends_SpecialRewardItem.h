#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Text.h"

// The friends' special reward: one tier-5 survivor for 7 friends, claimable once within a window of
// three days from the first start, counted down on the device clock. Claimed or expired, it hides.
class PanelFriends_SpecialRewardItem : public platform::Behaviour {
public:
    static constexpr const char* kNotEnoughTerm = "Friend_07";
    static constexpr const char* kRecruitedTerm = "새로운 생존자를 획득했습니다.";

    platform::Ref<platform::GameObject> objButton_Disable;
    platform::Ref<platform::GameObject> objButton_Enable;
    platform::Ref<platform::Text> textProcessInfo;
    // Claimed or expired.
    bool bComplete = false;
    int32_t count = 0;
    int32_t totalCount = 7;
    std::string _hour;
    std::string _min;
    std::string _sec;
    // The end of the window; none once it is no longer kept.
    std::optional<platform::DateTime> startTime;

    void InitData();
    void SetData(bool _bComplete);
    void CheckMissionState_Friend();
    void ClickReward();
    // The claim, once the connection check answers online.
    void CheckWifi_Success();
    void CheckWifi_Fail() {}

protected:
    void Awake() override;
    // The countdown; at the window's end the reward is marked expired.
    void Update() override;

private:
    // Whether the window is over now (also when it is not known).
    bool Ended() const;
    void WriteCountdown();
    void Expire();
    void Hide();
};
