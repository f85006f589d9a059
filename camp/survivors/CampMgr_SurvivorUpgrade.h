#pragma once

#include <cstdint>
#include <memory>

#include "camp/survivors/CampMgr_SurvivorUpgrade_After.h"
#include "camp/survivors/CampMgr_SurvivorUpgrade_Before.h"
#include "camp/survivors/CampMgr_SurvivorUpgrade_Done.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "title_lobby/neighbours/CampMgr_SurvivorUpgrade.h"

class PlayerInfo;

namespace camp {

class CampManageSurvivor;

// The promotion view of the survivor tab: the survivor before and after, the materials, the bullet price
// and the promotion button. A promotion pays the bullets and the materials, raises the grade, logs,
// saves and shows the result popup. One filling promotes at most once, and only while the survivor still
// has the grade, the bullets and every material it was filled for (the tutorial's promotion step takes
// what materials there are).
class CampMgr_SurvivorUpgrade final : public ::CampMgr_SurvivorUpgrade {
public:
    static constexpr int32_t kUnsetCost = 100;
    static constexpr float kInfoBarOpenY = -85.f;
    static constexpr float kInfoBarClosedY = 85.f;
    static constexpr float kInfoOpenSeconds = 0.2f;
    static constexpr float kInfoFadeSeconds = 0.15f;

    platform::Ref<CampMgr_SurvivorUpgrade_Before> beforePlayer;
    platform::Ref<CampMgr_SurvivorUpgrade_After> afterPlayer;
    platform::Ref<platform::GameObject> objUpgradeItemInfo;
    platform::Ref<CampMgr_SurvivorUpgrade_Done> panelPopupUpgradeResult;
    platform::Ref<platform::Button> btnUpgrade;
    // The button's disabled overlay.
    platform::Ref<platform::GameObject> objUpgradeDisable;
    platform::Ref<platform::Text> textCost;
    platform::Ref<platform::Text> textCost_Disable;
    std::shared_ptr<PlayerInfo> playerInfo;
    int32_t cost = kUnsetCost;
    platform::Ref<platform::CanvasGroup> popupInfo;
    platform::Ref<platform::GameObject> popupInfoTopbar;
    // The tab the view belongs to, for the way back at the top grade.
    platform::Ref<CampManageSurvivor> survivorTab;

    void SetData(std::shared_ptr<PlayerInfo> info);
    void ClickUpgrade() override;
    void ClickOpenInfo();
    void ClickCloseInfo();

private:
    // The survivor filled while it is still owned where the view found it; else null.
    PlayerInfo* Shown() const;
    // The promotion may go ahead: the grade filled for, the bullets and (outside the tutorial's step) the
    // materials.
    bool MayPromote(const PlayerInfo& info) const;
    void FillCards(PlayerInfo& info);
    void SetButton(bool pressable);

    int32_t filledGrade_ = -1;
};

}  // namespace camp
