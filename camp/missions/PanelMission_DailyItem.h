#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace camp {

// One of the day's daily missions on the missions panel: its kind's icon and title, the progress since the
// draw and the claim of its bullets.
class PanelMission_DailyItem final : public platform::Behaviour {
public:
    static constexpr const char* kTitlePrefix = "Daliy_Mission_";

    // The daily kind 0 to 9.
    int32_t indexMission = 0;
    platform::Ref<platform::Image> imgIcon;
    // One icon per kind.
    std::vector<std::string> spriteIcons;
    platform::Ref<platform::LocalizedText> paramMgr_Mission;
    platform::Ref<platform::Slider> sliderProcess;
    platform::Ref<platform::Text> textProcessInfo;
    platform::Ref<platform::Text> textBullet;
    platform::Ref<platform::Text> textBullet_Reward;
    platform::Ref<platform::GameObject> objButton_Disable;
    platform::Ref<platform::GameObject> objButton_Enable;
    platform::Ref<platform::GameObject> objButton_Finish;
    bool bComplete = false;
    int32_t count = 0;
    int32_t totalCount = 10;
    int32_t countBullet = 10;
    // The kind's counter when the row was filled.
    int32_t originCount = 0;

    void SetData(int32_t _id, int32_t _startCount, int32_t _totalCount, bool _bComplete);
    void CheckMissionState();
    // Claims the mission once the connection is there; nothing for a claimed one or while a check runs.
    void ClickReward();
    // The claim: recorded in MgrMission first, and paid only when the record took.
    void CheckWifi_Success();
    void CheckWifi_Fail();

private:
    bool checking_ = false;
};

}  // namespace camp
