/*
 * Fills the news popup each time it is enabled and pays the one-time visit rewards. Banners and
 * titles come from lists that MgrNetwork already holds, so these have to be filled before the
 * popup is shown. A social button runs through ClickSocial, the lobby's network check,
 * CheckWifi_Success and DelayLikeCo, with indexSnsProcess carrying the choice across the wait. The
 * state flags in MgrData decide both whether a reward is paid and whether its box is visible.
 * Closing merely deactivates the object, and OnDisable then hands the lobby back.
 */
#include "title_lobby/lobby/popups/PopupNews.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "game_state/data/MgrData.h"
#include "game_state/loading/GameManager.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/tasks/Wait.h"
#include "title_lobby/lobby/ILobbyBadges.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/popups/BannerPicture.h"
#include "title_lobby/title/TitlePages.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

void Play(std::string_view effect) {
    SoundManager::Instance()->PlayEffect(effect);
}

using Layout = ScreenLayout;

}  // namespace

void PopupNews::OnEnable() {
    for (const platform::Ref<LoadingProgress>& spinner : loadingP) {
        if (LoadingProgress* live = spinner.get()) {
            live->StartLoadingProgress(kSpinnerSeconds);
        }
    }
    ShowBanners();
    ShowTitles();
    RefreshRewardBoxes();
}

void PopupNews::ShowBanners() {
    // Hidden first because the popup is reused: a shorter list than last time would otherwise
    // leave old slots visible.
    for (const platform::Ref<platform::GameObject>& slot : objBanners) {
        Layout::Show(slot, false);
    }
    // The clamp keeps n inside the three-element arrays: five banners show three slots, one shows
    // one, an empty list shows none.
    const std::size_t shown = std::min(MgrNetwork::Instance()->listBanner.size(), kBannerSlots);
    for (std::size_t n = 0; n < shown; ++n) {
        Layout::Show(objBanners[n], true);
        StartCoroutine(GetBannerImage(n));
    }
}

void PopupNews::ShowTitles() {
    for (const platform::Ref<platform::Text>& title : textTitles) {
        if (platform::Text* live = title.get()) {
            live->gameObject().SetActive(false);
        }
    }
    const std::vector<PostData>& news = MgrNetwork::Instance()->listNewsItem;
    // Bounded by both lists, so surplus news gets no label and surplus labels stay hidden.
    for (std::size_t n = 0; n < news.size() && n < textTitles.size(); ++n) {
        if (platform::Text* live = textTitles[n].get()) {
            live->gameObject().SetActive(true);
            live->text(news[n].title);
        }
    }
}

void PopupNews::RefreshRewardBoxes() {
    const MgrData& data = *MgrData::Instance();
    // A flag of 0 means the visit is still unpaid; the box disappears once DelayLikeCo sets it to
    // 1.
    Layout::Show(objRewardBox[0], data.stateFacebookLike == 0);
    Layout::Show(objRewardBox[1], data.stateTwitterLike == 0);
    Layout::Show(objRewardBox[2], data.stateVuntoLike == 0);
}

// The argument is a slot index, not a number of banners; the same index picks the entry, the
// picture and the spinner.
platform::Routine PopupNews::GetBannerImage(std::size_t count) {
    // Called for the entries that exist only.
    const std::vector<BannerData>& banners = MgrNetwork::Instance()->listBanner;
    return BannerPicture::Download(banners[count].bannerImageURL(), rawImagebanners[count], loadingP[count],
                                   "[PopupNews]");
}

void PopupNews::ClickTitle(int32_t /*index*/) {
    Play("common_btn_in");
}

void PopupNews::ClickBanner01() {
    Play("common_btn_in");
}

void PopupNews::ClickBanner02() {
    Play("common_btn_in");
}

void PopupNews::ClickBanner03() {
    Play("common_btn_in");
}

void PopupNews::ClickFaceBook() {
    ClickSocial(1);
}

void PopupNews::ClickTwitter() {
    ClickSocial(2);
}

void PopupNews::ClickVunto() {
    ClickSocial(3);
}

void PopupNews::ClickSocial(int32_t index) {
    Play("common_btn_in");
    // Stored before the check because the callback brings back only the online flag.
    indexSnsProcess = index;
    LobbyController* lobby = LobbyController::Instance();
    if (lobby == nullptr) {
        return;
    }
    // The answer can arrive after the popup is gone, so the callback holds a Ref and tests it
    // instead of using this.
    lobby->CheckWifi([self = platform::Ref<PopupNews>(*this)](bool online) {
        if (PopupNews* live = self.get()) {
            if (online) {
                live->CheckWifi_Success();
            } else {
                live->CheckWifi_Fail();
            }
        }
    });
}

void PopupNews::CheckWifi_Success() {
    switch (indexSnsProcess) {
        case 1:
            // The pointer to member lets one routine serve all three flags.
            StartCoroutine(DelayLikeCo(&MgrData::stateFacebookLike));
            TitlePages::OpenFacebookPage();
            break;
        case 2:
            StartCoroutine(DelayLikeCo(&MgrData::stateTwitterLike));
            TitlePages::OpenTwitterPage();
            break;
        case 3:
            // The publisher's own page has no address.
            StartCoroutine(DelayLikeCo(&MgrData::stateVuntoLike));
            break;
        default:
            break;
    }
}

void PopupNews::CheckWifi_Fail() {
    ClickClose();
}

platform::Routine PopupNews::DelayLikeCo(VisitFlag flag) {
    co_await platform::WaitForSeconds(kVisitDelaySeconds);
    MgrData& data = *MgrData::Instance();
    // Tested after the wait, not before it: two quick clicks start two routines, and the second
    // finds the flag at 1 and pays nothing.
    if (data.*flag == 0) {
        data.*flag = 1;
        // The bullets the toast announces are booked here, as nothing delivers the gift.
        World& world = *World::Instance();
        // Added in 64 bits and capped: 2147483630 + 30 would pass the int32_t limit, so 2147483647
        // is stored.
        const int64_t bullets = static_cast<int64_t>(world.CountBullet()) + kVisitBullets;
        world.CountBullet(
            static_cast<int32_t>(std::min<int64_t>(bullets, std::numeric_limits<int32_t>::max())));
        // The bullets live in World and the flag in MgrData, so each object is saved.
        world.SaveData();
        data.SaveData_InAppPurchase();
        GameManager::Instance()->MiddleToastWithVaule(std::string(kVisitToastTerm),
                                                      std::to_string(kVisitBullets), false);
        MgrNetwork::Instance()->SendGiftItem("S_BULLET", kVisitBullets, 10, "SNS 활동 보상");
    }
    RefreshRewardBoxes();
}

void PopupNews::ClickClose() {
    Play("common_btn_close");
    gameObject().SetActive(false);
}

void PopupNews::OnDisable() {
    // Also when the back key hides it: the lobby is never left out of view behind a closed popup.
    if (!destroying()) {
        // Reached on deactivation only; when the object is being destroyed, the lobby is left
        // alone.
        GiveLobbyBack();
    }
}

void PopupNews::GiveLobbyBack() {
    // Each part is optional: without a lobby the badge check still runs, and without a view
    // InitData still does.
    if (LobbyController* lobby = LobbyController::Instance()) {
        if (UI::UISystem::UICanvasView* view = lobby->canvasViewLobby_.get()) {
            view->SetView(true);
        }
        lobby->InitData();
    }
    if (ILobbyBadges* badges = ILobbyBadges::slot.get()) {
        badges->Check_HiddenMenu();
    }
}
