#pragma once

#include "camp/manage/CtrCampTopbar.h"
#include "camp/survivors/CampMgr_SurvivorMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "title_lobby/neighbours/CampManageSurvivor.h"

namespace camp {

// The survivor tab of the camp panel: the grid and the detail card (the survivor view), with the detail
// and skills sub-tabs, and the promotion view it slides to and back from. Each showing slides the tab in
// and refreshes it; hiding puts it out of sight at once. The sub-tab open survives hiding.
// The promotion view (panelUpgrade) carries its CampMgr_SurvivorUpgrade, filled with the detail card's
// survivor each time the view opens.
class CampManageSurvivor final : public ::CampManageSurvivor {
public:
    static constexpr float kViewSeconds = 0.2f;
    static constexpr float kColumnSeconds = 0.15f;
    static constexpr float kSurvivorOutX = -1800.f;
    static constexpr float kUpgradeOutX = 1334.f;
    static constexpr float kColumnUpgradeX = -205.6f;
    static constexpr float kColumnSurvivorX = 105.6f;
    static constexpr int32_t kBarSurvivor = 1;
    static constexpr int32_t kBarUpgrade = 4;

    platform::Ref<CtrCampTopbar> _CtrCampTopbar;
    platform::Ref<platform::GameObject> leftTapPanel;
    platform::Ref<CampMgr_SurvivorMgr> survivorMgr;
    platform::Ref<platform::GameObject> leftTapDetail;
    platform::Ref<platform::GameObject> rightTapSkill;
    platform::Ref<platform::Image> leftTapImg;
    platform::Ref<platform::Image> rightTapImg;
    bool isDetailTap = true;
    bool isSkillTap = false;
    platform::Ref<platform::GameObject> panelUpgrade;
    platform::Ref<platform::GameObject> panelSuvivor;
    platform::Ref<platform::GameObject> skillInfoPopup;

    void ClickTap_Detail();
    void ClickTap_Skill();
    void ClickUpgrade() override;
    void ClickBackSuvivor() override;
    void ClickSkillInfo();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenSubTab(bool detail);
};

}  // namespace camp
