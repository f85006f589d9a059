#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

// One friend-count milestone: locked until the friends reach its need, then claimable once for its
// bullets, then claimed.
class PanelFriends_RewardItem : public platform::Behaviour {
public:
    int32_t indexReward_Friend = 0;
    platform::Ref<platform::GameObject> objButton_Disable;
    platform::Ref<platform::GameObject> objButton_Enable;
    platform::Ref<platform::GameObject> objButton_Finish;
    platform::Ref<platform::LocalizedText> paramFriendCount;
    platform::Ref<platform::LocalizedText> paramBulletCount;
    platform::Ref<platform::Text> textProcessInfo;
    bool bComplete = false;
    // Friends, capped at the need.
    int32_t count = 0;
    int32_t totalCount = 10;
    int32_t countBullet = 10;

    void InitData(int32_t _id, bool _bComplete);
    void SetData(int32_t _id, bool _bComplete);
    void CheckMissionState_Friend();
    void ClickReward();
    // The claim, once the connection check answers online.
    void CheckWifi_Success();
    void CheckWifi_Fail() {}

private:
    void TakeTable(int32_t _id, bool _bComplete);
    void WriteProgress();
};
