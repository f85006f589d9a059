#include "camp/survivors/CampManageSurvivor.h"

#include "camp/manage/ViewSlide.h"
#include "camp/survivors/CampMgr_SurvivorUpgrade.h"
#include "game_state/sound/SoundManager.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

using L = ScreenLayout;

// Slides a view to x, hiding it at the end when asked; a new slide of the same view ends the one before
// without its end, so the last slide asked for decides what shows.
void SlideView(const platform::Ref<platform::GameObject>& view, float x, bool hideAtEnd) {
    platform::GameObject* object = view.get();
    if (object == nullptr) {
        return;
    }
    platform::Transform& place = object->transform();
    platform::Tween::Kill(place);
    if (!hideAtEnd) {
        object->SetActive(true);
    }
    platform::Tween slide = platform::TransformTween::LocalMoveX(place, x, CampManageSurvivor::kViewSeconds)
                                .SetEase(platform::Ease::OutQuad);
    if (hideAtEnd) {
        slide.OnComplete([view] { L::Show(view, false); });
    }
}

void SlideColumn(const platform::Ref<platform::GameObject>& column, float x) {
    if (platform::GameObject* object = column.get()) {
        platform::Tween::Kill(object->transform());
        platform::TransformTween::AnchorMoveX(object->transform(), x, CampManageSurvivor::kColumnSeconds)
            .SetEase(platform::Ease::OutCubic);
    }
}

void TakeTouches(const platform::Ref<platform::Image>& image, bool takes) {
    if (platform::Image* live = image.get()) {
        live->raycastTarget(takes);
    }
}

}  // namespace

void CampManageSurvivor::OnEnable() {
    ViewSlide::In(transform());
    if (CampMgr_SurvivorMgr* hub = survivorMgr.get()) {
        hub->UpdatePlayerInfo();
    }
}

void CampManageSurvivor::OnDisable() {
    ViewSlide::Out(transform());
}

void CampManageSurvivor::ClickTap_Detail() {
    if (!isDetailTap) {
        OpenSubTab(true);
    }
}

void CampManageSurvivor::ClickTap_Skill() {
    if (!isSkillTap) {
        OpenSubTab(false);
    }
}

void CampManageSurvivor::OpenSubTab(bool detail) {
    isDetailTap = detail;
    isSkillTap = !detail;
    SoundManager::Instance()->PlayEffect("common_btn_tab");
    TakeTouches(leftTapImg, !detail);
    TakeTouches(rightTapImg, detail);
    L::Show(leftTapDetail, detail);
    L::Show(rightTapSkill, !detail);
}

void CampManageSurvivor::ClickSkillInfo() {
    platform::GameObject* popup = skillInfoPopup.get();
    if (popup == nullptr) {
        return;
    }
    const bool open = !popup->activeSelf();
    SoundManager::Instance()->PlayEffect(open ? "common_btn_in" : "common_btn_close");
    popup->SetActive(open);
}

void CampManageSurvivor::ClickUpgrade() {
    SoundManager::Instance()->PlayEffect("common_btn_in");
    SlideView(panelSuvivor, kSurvivorOutX, true);
    SlideView(panelUpgrade, 0.f, false);
    SlideColumn(leftTapPanel, kColumnUpgradeX);
    if (CtrCampTopbar* bar = _CtrCampTopbar.get()) {
        bar->SetTopBar(kBarUpgrade);
    }
    // Filled after the slides: a survivor at the top grade sends the tab straight back, and that way
    // back is the last slide asked for.
    CampMgr_SurvivorMgr* hub = survivorMgr.get();
    platform::GameObject* view = panelUpgrade.get();
    CampMgr_SurvivorUpgrade* promotion =
        view != nullptr ? view->GetComponent<CampMgr_SurvivorUpgrade>() : nullptr;
    if (promotion != nullptr && hub != nullptr && hub->playerDetail.alive()) {
        promotion->SetData(hub->playerDetail->playerInfo);
    }
}

void CampManageSurvivor::ClickBackSuvivor() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    CampMgr_SurvivorMgr* hub = survivorMgr.get();
    if (hub != nullptr && hub->playerDetail.alive()) {
        hub->playerDetail->UpdatePlayerData();
    }
    SlideColumn(leftTapPanel, kColumnSurvivorX);
    if (CtrCampTopbar* bar = _CtrCampTopbar.get()) {
        // The bar's survivor mode leaves the back button as it is: the tab that showed it hides it.
        L::Show(bar->buttonBackSuvivor, false);
        bar->SetTopBar(kBarSurvivor);
    }
    SlideView(panelSuvivor, 0.f, false);
    SlideView(panelUpgrade, kUpgradeOutX, true);
}

}  // namespace camp
