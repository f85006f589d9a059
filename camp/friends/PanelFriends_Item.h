#pragma once

#include "game_state/records/FriendData.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PanelFriends;

// One friend of the friends panel, with the send button of the daily gift or its spent look.
class PanelFriends_Item : public platform::Behaviour {
public:
    static constexpr const char* kTemplate = "Camp/PanelFriends_Item";

    platform::Ref<PanelFriends> panelFriends;
    platform::Ref<platform::Image> imgIcon;
    platform::Ref<platform::Text> textName;
    platform::Ref<platform::GameObject> objBtnReward;
    platform::Ref<platform::GameObject> objBtnReward_Disable;
    // No gift can go to this friend now.
    bool bCompleteReward = false;
    FriendData data;

    void SetData(FriendData _data);
    void RefleshData();
    void ClickReward();
    // The gift, once the connection check answers online.
    void CheckWifi_Success();
    void CheckWifi_Fail() {}
};
