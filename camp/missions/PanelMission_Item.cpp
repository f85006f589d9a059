/*
 * Shows one achievement level and moves it on when its reward is claimed. SetData, SetLevelUp and
 * SetData_Max all store the numbers first, then write title and texts, and finish with
 * CheckMissionState, which derives the state the claim later tests. CheckWifi_Success has
 * MgrMission record the new level, pays, and then shows either the next level or the finished
 * look. The row's levelMission has to agree with the level in listMissionInfo for a claim to go
 * through.
 */
#include "camp/missions/PanelMission_Item.h"

#include <string>

#include "camp/missions/MissionClaim.h"
#include "camp/missions/PanelMission.h"
#include "game_state/missions/MgrMission.h"
#include "platform/tasks/Wait.h"
#include "platform/text/NumberText.h"
#include "tables/mission_table.h"

namespace camp {

// The level here is the one shown to the player, counted from one: ShowLevel passes levelMission +
// 1, so level 0 reads as 1, while SetData_Max passes the top level unchanged.
void PanelMission_Item::Title(int32_t level) {
    if (platform::LocalizedText* title = paramMgr_Mission.get()) {
        title->SetParameterValue("level", std::to_string(level), false);
        title->SetParameterValue(
            "count", platform::NumberText::Format(totalCount, platform::NumberText::Pattern::N0), false);
        title->term(kTitlePrefix + std::to_string(indexMission + 1));
        title->Render();
    }
}

void PanelMission_Item::Texts(float fill) {
    if (platform::Slider* slider = sliderProcess.get()) {
        slider->value(fill);
    }
    if (platform::Text* text = textProcess.get()) {
        text->text(MissionRules::Progress(count, totalCount));
    }
    for (const platform::Ref<platform::Text>& reward : {textBullet, textBullet_Reward}) {
        if (platform::Text* text = reward.get()) {
            text->text(std::to_string(countBullet));
        }
    }
}

// The fields come first because Title and Texts read them, and the state comes last because it
// depends on count, target and level together. The caller must have count up to date.
void PanelMission_Item::ShowLevel(int32_t _level, int32_t _totalCount, int32_t _countBullet, bool value) {
    levelMission = _level;
    totalCount = _totalCount;
    countBullet = _countBullet;
    Title(levelMission + 1);
    Texts(MissionRules::Fill(count, totalCount));
    CheckMissionState(value);
}

void PanelMission_Item::SetData(int32_t _count, int32_t _level, int32_t _totalCount, int32_t _countBullet) {
    count = _count;
    ShowLevel(_level, _totalCount, _countBullet, false);
}

void PanelMission_Item::SetData_Max(int32_t _totalCount) {
    // The real counter is dropped here: a last target of 500 shows 500 on both sides even if the
    // player has done more.
    count = _totalCount;
    totalCount = _totalCount;
    levelMission = maxLevelMission;
    Title(maxLevelMission);
    Texts(1.f);
    CheckMissionState(false);
}

void PanelMission_Item::SetLevelUp(int32_t _level, int32_t _totalCount, int32_t _countBullet, bool value) {
    // The count carries over: a counter of 25 that met a target of 10 is now measured against the
    // next target, not restarted from 0.
    ShowLevel(_level, _totalCount, _countBullet, value);
    StartCoroutine(LevelUpReportCo());
}

platform::Routine PanelMission_Item::LevelUpReportCo() {
    co_await platform::WaitForSeconds(kLevelUpReportSeconds);
    // Index and count are read when the wait ends, so the notice uses the values the row holds
    // then.
    MgrMission::Instance()->UpdateMissionData(indexMission, count);
}

void PanelMission_Item::CheckMissionState(bool value) {
    state = MissionRules::LevelledState(count, totalCount, levelMission);
    if (state == ItemState::finish) {
        MgrMission& missions = *MgrMission::Instance();
        // A finished state is written back to the record, so the next filling of the panel takes
        // the SetData_Max path.
        if (indexMission >= 0 && static_cast<std::size_t>(indexMission) < missions.listMission.size()) {
            missions.listMission[static_cast<std::size_t>(indexMission)].bComplete = true;
        }
    }
    MissionClaim::ShowLook(objButton_Disable, objButton_Enable, objButton_Finish, state);
    // Filling passes false because the panel sorts once after its last row; true here would sort
    // again for each row.
    if (PanelMission* panel = _PanelMission.get(); panel != nullptr && value) {
        panel->MissionSorting();
    }
}

void PanelMission_Item::ClickReward() {
    MissionClaim::Ask(*this, &PanelMission_Item::checking_);
}

void PanelMission_Item::CheckWifi_Success() {
    MgrMission& missions = *MgrMission::Instance();
    const auto group = static_cast<std::size_t>(indexMission);
    // The cast of a negative index gives a huge group, but the index test stops it before group is
    // used to reach into a list.
    if (state != ItemState::enable || levelMission >= maxLevelMission || indexMission < 0 ||
        group >= missions.listMissionInfo.size() || group >= missions.listMission.size()) {
        return;
    }
    const int32_t claimed = missions.listMissionInfo[group].level;
    // A row still showing an earlier level than the recorded one is not paid.
    if (claimed != levelMission) {
        return;
    }
    MissionClaim::Play(MissionClaim::kAction);
    // Taken now, since SetLevelUp replaces countBullet with the next level's reward.
    const int32_t reward = countBullet;
    missions.CheckMissionData(indexMission, count);
    // The claim counts only if the recorded level rose by exactly one, for example from 2 to 3.
    if (missions.listMissionInfo[group].level != claimed + 1) {
        return;
    }
    MissionClaim::PayBullets(reward);
    // Fetched after CheckMissionData, so the target and reward read below are those the record
    // holds after the claim.
    MissionCurrentData& current = missions.listMission[group];
    if (missions.listMissionInfo[group].level < maxLevelMission) {
        if (current.info != nullptr) {
            SetLevelUp(current.info->_mission_level, current.info->_check_count, current.info->_reward_count,
                       true);
        }
    } else {
        SetData_Max(current.info != nullptr ? current.info->_check_count : totalCount);
        current.bComplete = true;
        // SetData_Max does not sort by itself, so the finished row is sent to its place here.
        if (PanelMission* panel = _PanelMission.get()) {
            panel->MissionSorting();
        }
    }
    missions.SaveData_Mission();
    MissionClaim::CheckHiddenMenu();
}

void PanelMission_Item::CheckWifi_Fail() {}

}  // namespace camp
