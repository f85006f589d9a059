#pragma once

#include <cstdint>

#include "camp/rules/ItemState.h"
#include "camp/rules/MissionRules.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace camp {

class PanelMission;

// One achievement on the missions panel: its current level's target against the group's counter, the
// level's bullets, and the claim that opens the next level (or finishes the achievement after the fifth).
class PanelMission_Item final : public platform::Behaviour {
public:
    static constexpr const char* kTitlePrefix = "Mission_";
    // The next level's notice comes this long after a claim.
    static constexpr float kLevelUpReportSeconds = 1.f;

    // The group 0 to 25.
    int32_t indexMission = 0;
    // 0 to 4 while running, maxLevelMission once finished.
    int32_t levelMission = 0;
    platform::Ref<platform::LocalizedText> paramMgr_Mission;
    platform::Ref<platform::Slider> sliderProcess;
    // The slider's third child: count/target.
    platform::Ref<platform::Text> textProcess;
    platform::Ref<platform::Text> textBullet;
    platform::Ref<platform::Text> textBullet_Reward;
    platform::Ref<platform::GameObject> objButton_Disable;
    platform::Ref<platform::GameObject> objButton_Enable;
    platform::Ref<platform::GameObject> objButton_Finish;
    platform::Ref<PanelMission> _PanelMission;
    int32_t maxLevelMission = MissionRules::kMaxLevel;
    int32_t count = 0;
    int32_t totalCount = MissionRules::kUnsetTarget;
    int32_t countBullet = MissionRules::kUnsetTarget;
    ItemState state = ItemState::disable;

    void SetData(int32_t _count, int32_t _level, int32_t _totalCount, int32_t _countBullet);
    // Every level claimed: the last target on both sides, a full bar, "level" at the top level.
    void SetData_Max(int32_t _totalCount);
    // The next level after a claim; its notice follows a second later.
    void SetLevelUp(int32_t _level, int32_t _totalCount, int32_t _countBullet, bool value);
    // The state and its look; value re-sorts the panel.
    void CheckMissionState(bool value);
    // Claims the level once the connection is there; nothing while a check runs.
    void ClickReward();
    // The claim: recorded in MgrMission first, and paid only when the record took.
    void CheckWifi_Success();
    void CheckWifi_Fail();

private:
    // The running level's title, bar, texts and state.
    void ShowLevel(int32_t _level, int32_t _totalCount, int32_t _countBullet, bool value);
    void Title(int32_t level);
    void Texts(float fill);
    platform::Routine LevelUpReportCo();

    bool checking_ = false;
};

}  // namespace camp
