/*
 * Shows one daily mission and pays out its claim. SetData works out the progress from the kind's
 * counter and its value at the draw, writes the texts, and lets CheckMissionState pick the button
 * look. ClickReward only asks for the connection; the claim itself is made in CheckWifi_Success,
 * which uses the counter value SetData stored, so a row has to be filled before it can be claimed.
 */
#include "camp/missions/PanelMission_DailyItem.h"

#include <memory>

#include "camp/missions/MissionClaim.h"
#include "camp/rules/MissionRules.h"
#include "game_state/missions/MgrMission.h"
#include "platform/text/NumberText.h"

namespace camp {

void PanelMission_DailyItem::SetData(int32_t _id, int32_t _startCount, int32_t _totalCount, bool _bComplete) {
    indexMission = _id;
    originCount = MgrMission::DailyCounter(_id);
    // A kind without an icon in the list leaves the picture as it was.
    if (platform::Image* icon = imgIcon.get();
        icon != nullptr && _id >= 0 && static_cast<std::size_t>(_id) < spriteIcons.size()) {
        icon->sprite(spriteIcons[static_cast<std::size_t>(_id)]);
    }
    bComplete = _bComplete;
    totalCount = _totalCount;
    count = MissionRules::DailyCount(originCount, _startCount, _totalCount, _bComplete);
    if (platform::LocalizedText* title = paramMgr_Mission.get()) {
        title->SetParameterValue(
            "count", platform::NumberText::Format(totalCount, platform::NumberText::Pattern::N0), false);
        // Title keys count from one, so kind 0 uses "Daliy_Mission_1"; the spelling is part of the
        // key.
        title->term(kTitlePrefix + std::to_string(_id + 1));
        title->Render();
    }
    if (platform::Slider* slider = sliderProcess.get()) {
        slider->value(MissionRules::Fill(count, totalCount));
    }
    if (platform::Text* text = textProcessInfo.get()) {
        text->text(MissionRules::Progress(count, totalCount));
    }
    // SetData is given no reward, so both texts show the countBullet the row already holds.
    for (const platform::Ref<platform::Text>& reward : {textBullet, textBullet_Reward}) {
        if (platform::Text* text = reward.get()) {
            text->text(std::to_string(countBullet));
        }
    }
    CheckMissionState();
}

void PanelMission_DailyItem::CheckMissionState() {
    MissionClaim::ShowLook(objButton_Disable, objButton_Enable, objButton_Finish,
                           MissionRules::DailyState(count, totalCount, bComplete));
}

void PanelMission_DailyItem::ClickReward() {
    if (!bComplete) {
        MissionClaim::Ask(*this, &PanelMission_DailyItem::checking_);
    }
}

void PanelMission_DailyItem::CheckWifi_Success() {
    MgrMission& missions = *MgrMission::Instance();
    const std::shared_ptr<DailyMissionData> mission = missions.GetDailyMissionData(indexMission);
    // The record is looked up afresh, so a mission that has left the day's list or was claimed
    // already ends here unpaid.
    if (bComplete || mission == nullptr || mission->bComplete) {
        return;
    }
    missions.CheckDailyMissionData(indexMission, originCount);
    // The shared record's own flag tells whether the claim took; without it no bullets are paid.
    if (!mission->bComplete) {
        return;
    }
    MissionClaim::PayBullets(countBullet);
    bComplete = true;
    CheckMissionState();
    MissionClaim::CheckHiddenMenu();
}

void PanelMission_DailyItem::CheckWifi_Fail() {}

}  // namespace camp
