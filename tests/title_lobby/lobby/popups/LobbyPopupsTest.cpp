/*
 * Takes the lobby's news popup and its cross-promotion popup from opening to closing, with
 * pictures served by a scripted transport. A test fills the publisher's data in MgrNetwork first,
 * because the popups read it when they open, then runs a few frames for the replies and presses
 * buttons by their path. It reads back which pictures show, which requests and pages went out, and
 * what was paid and saved. Both popups hold the lobby back while they are open: however they are
 * closed, the close has to bring its view back or finish the visit's setup, which lobby()._bInit
 * reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game_state/data/MgrData.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/util/Prefs2.h"
#include "platform/device/UrlOpener.h"
#include "platform/http/ScriptedHttpTransport.h"
#include "platform/http/WebRequestService.h"
#include "platform/ui/Canvas.h"
#include "tests/support/PictureBytes.h"
#include "tests/title_lobby/lobby/LobbyDoubles.h"
#include "tests/title_lobby/settings/SettingsFixture.h"
#include "title_lobby/lobby/popups/PopupCross.h"
#include "title_lobby/lobby/popups/PopupNews.h"

namespace campz::test {
namespace {

using platform::HttpMethod;
using platform::ScriptedHttpReply;

// The lobby's popups with the publisher's data as a test sets it, their pictures from a scripted transport.
class LobbyPopupsTest : public SettingsFixture {
protected:
    // The transport goes in before a lobby is started, so requests made during its start meet the
    // scripted replies too. The three banner pictures are 600, 601 and 602 pixels wide, which lets
    // a test tell which one landed in which slot.
    LobbyPopupsTest() {
        driver().engine().System<platform::WebRequestService>().UseTransport(transport);
        transport->On(HttpMethod::Get, "/b0.png",
                      ScriptedHttpReply::Status(200, PictureBytes::Png(600, 200)));
        transport->On(HttpMethod::Get, "/b1.jpg",
                      ScriptedHttpReply::Status(200, PictureBytes::Jpeg(601, 200)));
        transport->On(HttpMethod::Get, "/b2.png",
                      ScriptedHttpReply::Status(200, PictureBytes::Png(602, 200)));
        transport->On(HttpMethod::Get, "/cross.png",
                      ScriptedHttpReply::Status(200, PictureBytes::Png(900, 500)));
    }

    // A lobby visit whose entry leaves the data step to the day's popups: a late day, with the free
    // roulette (not built here) still to come or used.
    void StartLateVisit(bool freeSpinUsed) {
        // Both values have to be set before StartLobby, which chooses the day's popups by them.
        // With the free spin used, the cross promotion can show; with it still to come, the visit
        // waits and _bInit stays false.
        world().groupInfo.totalCount_Day = 8;
        Prefs2::SetBool(LobbyController::kSpinFreeKey, freeSpinUsed);
        StartLobby();
    }

    // Replaces the whole list, so an empty argument means no banners at all. The addresses are
    // moved out of the parameter, which is the function's own copy.
    static void Banners(std::vector<std::string> pictures) {
        std::vector<BannerData>& list = MgrNetwork::Instance()->listBanner;
        list.clear();
        for (std::string& picture : pictures) {
            list.emplace_back("title", "https://publisher.example/page", std::move(picture), 600, 200);
        }
    }
    // The titles are numbered from zero, so a label's text shows which entry it took.
    static void News(int count) {
        std::vector<PostData>& list = MgrNetwork::Instance()->listNewsItem;
        list.clear();
        for (int n = 0; n < count; ++n) {
            PostData post;
            post.title = "news " + std::to_string(n);
            list.push_back(post);
        }
    }

    // Both accessors look the popup up in the running lobby and need StartLobby or StartLateVisit
    // first.
    PopupNews& news() { return *lobby().objNews_->GetComponent<PopupNews>(); }
    PopupCross& cross() { return *lobby().objCross->GetComponent<PopupCross>(); }
    // Goes straight to the manager without the settings panel; the three frames give the scripted
    // replies time to become pictures.
    void OpenNews() {
        MgrNetwork::Instance()->OpenPanelNews();
        driver().Run(3);
    }
    std::size_t Sent(std::string_view path) const { return transport->SentTo(HttpMethod::Get, path).size(); }
    std::vector<std::string> Opened() {
        std::vector<std::string> urls;
        for (const platform::UrlLaunch& launch :
             driver().engine().System<platform::UrlOpener>().opened().entries()) {
            urls.push_back(launch.url);
        }
        return urls;
    }
    // Looks for the object itself and not its name. Being listed is what lets the back key find a
    // popup.
    bool Listed(const platform::GameObject& popup) {
        const auto& list = popups().objPopups();
        return std::any_of(list.begin(), list.end(),
                           [&popup](const auto& entry) { return entry.get() == &popup; });
    }
    // Reads the canvas component's enabled flag, which is off while the news is open, and not
    // whether the object is active.
    bool LobbyInView() { return popups().canvasLobby->GetComponent<platform::Canvas>()->enabled(); }
    static constexpr std::string_view kBox = "Canvas_Panels/objNews/popup/";

    // Declared last but ready in the constructor's body, since default member initialisers run
    // before it. Shared with the request service, so the tests can still add replies and read what
    // was sent.
    std::shared_ptr<platform::ScriptedHttpTransport> transport =
        std::make_shared<platform::ScriptedHttpTransport>();
};

TEST_F(LobbyPopupsTest, TheNoticeButtonOpensTheNewsWithAtMostThreeBannersAndAsManyTitlesAsTexts) {
    StartLobby();
    // Five banners meet three slots. The last two have no scripted reply and must not even be
    // requested.
    Banners({"https://cdn.example/b0.png", "https://cdn.example/b1.jpg", "https://cdn.example/b2.png",
             "https://cdn.example/b3.png", "https://cdn.example/b4.png"});
    News(7);
    ShowSettings();
    ASSERT_TRUE(PressContent("horizontalLayoutGroup/btnNotice"));
    driver().Run(3);
    ASSERT_TRUE(news().gameObject().activeSelf());
    EXPECT_TRUE(Listed(news().gameObject()));
    EXPECT_FALSE(LobbyInView());

    for (std::size_t n = 0; n < PopupNews::kBannerSlots; ++n) {
        EXPECT_TRUE(news().objBanners[n]->activeSelf()) << n;
        ASSERT_TRUE(news().rawImagebanners[n]->gameObject().activeSelf()) << n;
        ASSERT_NE(news().rawImagebanners[n]->texture(), nullptr);
        // Slot n holds a picture 600 + n wide, which proves that the pictures kept the order of
        // the list.
        EXPECT_EQ(news().rawImagebanners[n]->texture()->width(), 600 + static_cast<int>(n));
        EXPECT_FALSE(news().loadingP[n]->gameObject().activeSelf()) << n;
    }
    EXPECT_EQ(Sent("/b3.png") + Sent("/b4.png"), 0u);
    // Seven entries meet five labels, so news 5 and news 6 are left out.
    ASSERT_EQ(news().textTitles.size(), 5u);
    for (std::size_t n = 0; n < news().textTitles.size(); ++n) {
        EXPECT_TRUE(news().textTitles[n]->gameObject().activeSelf());
        EXPECT_EQ(news().textTitles[n]->text(), "news " + std::to_string(n));
    }

    // Without news, nothing shows and nothing is asked.
    news().ClickClose();
    Banners({});
    News(2);
    // Cleared so that the count below covers the second opening alone.
    transport->ClearSent();
    OpenNews();
    for (const auto& slot : news().objBanners) {
        EXPECT_FALSE(slot->activeSelf());
    }
    EXPECT_EQ(transport->sentCount(), 0u);
    EXPECT_TRUE(news().textTitles[1]->gameObject().activeSelf());
    // This label showed news 2 at the first opening, so a shorter list has to hide what an earlier
    // one filled.
    EXPECT_FALSE(news().textTitles[2]->gameObject().activeSelf());
}

TEST_F(LobbyPopupsTest, APictureComesOnlyFromASecureAddressAndOnlyWhenItIsOne) {
    StartLobby();
    transport->On(HttpMethod::Get, "/missing.png", ScriptedHttpReply::Status(404, "<html>gone</html>"));
    transport->On(HttpMethod::Get, "/local.png", ScriptedHttpReply::Status(200, PictureBytes::Png(10, 10)));
    // Three cases in slot order: plain http to a remote host, https with a reply that is no
    // picture, and plain http to the machine itself.
    Banners(
        {"http://cdn.example/b0.png", "https://cdn.example/missing.png", "http://127.0.0.1:8710/local.png"});
    OpenNews();
    // The first address is turned down before a request is made, not after its reply.
    EXPECT_EQ(Sent("/b0.png"), 0u);
    EXPECT_FALSE(
        driver().Lines("[PopupNews] A banner picture that is not on an https address is skipped").empty());
    EXPECT_FALSE(news().rawImagebanners[0]->gameObject().activeSelf());
    // A reply that is no picture leaves the slot empty, its spinner waiting out its time.
    EXPECT_EQ(Sent("/missing.png"), 1u);
    EXPECT_FALSE(news().rawImagebanners[1]->gameObject().activeSelf());
    EXPECT_TRUE(news().loadingP[1]->gameObject().activeSelf());
    // The loopback address is the exception to the https rule: its picture is fetched and shown.
    EXPECT_TRUE(news().rawImagebanners[2]->gameObject().activeSelf());
}

TEST_F(LobbyPopupsTest, ASocialVisitPaysOnceHalfASecondLaterAndStillOpensItsPage) {
    // A started game, whose sections are saved.
    world().bStart = true;
    world().InitializeData();
    MgrData::Instance()->bStart = true;
    StartLobby();
    // Marks the second reward as already taken, so its box is hidden when the news opens and its
    // button pays nothing later on.
    MgrData::Instance()->stateTwitterLike = 1;
    world().CountBullet(100);
    OpenNews();
    EXPECT_TRUE(news().objRewardBox[0]->activeSelf());
    EXPECT_FALSE(news().objRewardBox[1]->activeSelf());
    EXPECT_TRUE(news().objRewardBox[2]->activeSelf());

    ASSERT_TRUE(driver().Press(std::string(kBox) + "btnFacebook"));
    EXPECT_EQ(news().indexSnsProcess, 1);
    // The payment is due after 30 frames: at 25 the count is still 100, at 35 it is 130.
    driver().Run(25);
    EXPECT_EQ(world().CountBullet(), 100);
    driver().Run(10);
    EXPECT_EQ(world().CountBullet(), 130);
    EXPECT_EQ(MgrData::Instance()->stateFacebookLike, 1);
    EXPECT_FALSE(news().objRewardBox[0]->activeSelf());
    EXPECT_EQ(driver().Lines("toast middle 강화 총알 30개를 선물함으로 보냈습니다.").size(), 1u);
    const auto& saved = UserGameDataStore::Instance()->Current;
    // Stops the test if a section was not saved, as the next lines dereference both. The paid flag
    // and the bullets must be saved together, or a reload could pay twice or lose the reward.
    ASSERT_TRUE(saved && saved->inAppPurchaseData && saved->worldData);
    EXPECT_EQ(saved->inAppPurchaseData->stateFacebookLike, 1);
    EXPECT_EQ(saved->worldData->countBullet, 130);

    // The first two are already marked as paid, so only the third button adds its 30 bullets: 130
    // becomes 160. The two paid ones still open their pages, which gives three launches with the
    // one before.
    ASSERT_TRUE(driver().Press(std::string(kBox) + "btnFacebook"));
    ASSERT_TRUE(driver().Press(std::string(kBox) + "btnTwitter"));
    ASSERT_TRUE(driver().Press(std::string(kBox) + "btnVunto"));
    driver().Run(40);
    EXPECT_EQ(world().CountBullet(), 160);
    EXPECT_EQ(MgrData::Instance()->stateVuntoLike, 1);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://www.facebook.com/campz.example",
                                                  "https://www.facebook.com/campz.example",
                                                  "https://twitter.com/campz_example"}));
}

TEST_F(LobbyPopupsTest, OfflineASocialButtonClosesTheNewsAndClosingGivesTheLobbyBack) {
    StartLateVisit(false);
    ASSERT_FALSE(lobby()._bInit);
    // Created before the news opens so that it is there to note the call made when the lobby is
    // given back.
    RecordingBadges& badges = platform::GameObject::Create("badges").AddComponent<RecordingBadges>();
    OpenNews();
    // The connection is dropped after the news has opened, so it is the button press that finds it
    // gone: nothing is paid, no page opens, and one network warning appears.
    driver().engine().application().internetReachability(platform::NetworkReachability::NotReachable);
    world().CountBullet(100);
    ASSERT_TRUE(driver().Press(std::string(kBox) + "btnFacebook"));
    driver().Run(40);
    EXPECT_FALSE(news().gameObject().activeSelf());
    EXPECT_EQ(world().CountBullet(), 100);
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(LobbyInView());
    EXPECT_TRUE(lobby()._bInit);
    EXPECT_EQ(badges.calls, std::vector<std::string>{"Check_HiddenMenu"});
    EXPECT_EQ(CountChildren(*lobby().canvasPanels, LobbyController::kNetworkWarning), 1);
}

TEST_F(LobbyPopupsTest, NewsClosedByTheBackKeyGivesTheLobbyBackAllTheSame) {
    StartLateVisit(false);
    OpenNews();
    ASSERT_FALSE(LobbyInView());
    // The key closes the popup without a press on its close button, so giving the lobby back must
    // not hang on that button.
    driver().HoldBack(driver().frame() + 1, 1);
    driver().Run(3);
    EXPECT_FALSE(news().gameObject().activeSelf());
    EXPECT_TRUE(LobbyInView());
    EXPECT_TRUE(lobby()._bInit);
}

TEST_F(LobbyPopupsTest, TheLobbyStartShowsTheCrossPromotionWhoseCloseSetsTheVisitUp) {
    ServiceInfoData& service = MgrNetwork::Instance()->serviceInfo;
    service.bCrossProm = true;
    service.url = "https://cdn.example/cross.png";
    service.cross_Link_aos = "https://play.google.com/store/apps/details?id=another.game";
    // The service data is set above because this start decides by it whether the promotion is
    // shown.
    StartLateVisit(true);
    ASSERT_TRUE(cross().gameObject().activeSelf());
    EXPECT_FALSE(lobby()._bInit);
    EXPECT_TRUE(Listed(cross().gameObject()));
    EXPECT_TRUE(cross().isBannerload);
    EXPECT_EQ(cross().rawImagebanner->texture()->height(), 500);
    EXPECT_FALSE(cross().loadingP->gameObject().activeSelf());

    ASSERT_TRUE(driver().Press("Canvas_Panels/objCross/popup/btnBanner"));
    driver().Step();
    EXPECT_EQ(Opened(), std::vector<std::string>{*service.cross_Link_aos});
    ASSERT_TRUE(driver().Press("Canvas_Panels/objCross/popup/btnClose"));
    EXPECT_FALSE(cross().gameObject().activeSelf());
    EXPECT_TRUE(lobby()._bInit);

    // Shown again in the same scene: listed again, the picture not asked again.
    popups().objPopups().clear();
    // The list was emptied by hand, so being listed again must come from the activation alone. The
    // picture loaded the first time is still there, which keeps the requests at one over both
    // showings.
    cross().gameObject().SetActive(true);
    driver().Run(3);
    EXPECT_TRUE(Listed(cross().gameObject()));
    EXPECT_EQ(Sent("/cross.png"), 1u);
}

TEST_F(LobbyPopupsTest, ACrossPromotionLinkTheOpenerMayNotTakeIsNotOpened) {
    MgrNetwork::Instance()->serviceInfo.cross_Link_aos = "javascript:alert(1)";
    StartLobby();
    // Activated directly, as the promotion is not switched on in the service data here.
    cross().gameObject().SetActive(true);
    driver().Step();
    // The press itself goes through; what must be missing is the launch, because the link is not a
    // web address.
    ASSERT_TRUE(driver().Press("Canvas_Panels/objCross/popup/btnBanner"));
    driver().Step();
    EXPECT_TRUE(Opened().empty());
    // No picture address: nothing is asked.
    EXPECT_EQ(transport->sentCount(), 0u);
}

}  // namespace
}  // namespace campz::test
