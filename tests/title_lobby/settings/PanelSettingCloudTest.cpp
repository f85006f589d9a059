/*
 * Exercises saving and loading by hand from the settings, with the fake server deciding when and
 * how a load is answered. A load passes through the button, a confirmation popup and a request;
 * _isLoading is up from the confirmation until the load ends or is cancelled, and blocks a second
 * load meanwhile. The fixture sets a token before the settings are shown, because a load without
 * one fails at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "game_state/loading/GameManager.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/screens/IPanelSetting.h"
#include "tests/title_lobby/settings/SettingsFixture.h"
#include "title_lobby/settings/PanelSetting.h"
#include "tools/fake_server/FakeReply.h"

namespace campz::test {
namespace {

class PanelSettingCloudTest : public SettingsFixture {
protected:
    PanelSettingCloudTest() {
        StartLobby();
        driver().account()->bearerToken = "token";
        ShowSettings();
    }

    platform::GameObject& confirmation() { return *settings().objPopupLoadData; }
    bool Confirm() { return PressScreen("objPopupLoadData/btnOK"); }
    // Cancelling raises this number as well, so it is compared with an earlier reading, not
    // counted from zero.
    int32_t LoadRequests() const { return MgrNetwork::Instance()->LoadDataRequestVersion(); }
    bool Spinning() { return lobby().loadingProcess->gameObject().activeSelf(); }
};

TEST_F(PanelSettingCloudTest, TheSaveIsRequestedOnceOnlineAndOffline) {
    for (const auto reachability : {platform::NetworkReachability::ReachableViaLocalAreaNetwork,
                                    platform::NetworkReachability::NotReachable}) {
        driver().engine().application().internetReachability(reachability);
        // Toasts add up over both passes, so only the difference counts.
        const std::size_t before = Toasts("저장 실패 안내");
        ASSERT_TRUE(PressContent("btnSave"));
        driver().Step();
        // Auto-save is off in this run: MgrNetwork reports the save as failed, once.
        EXPECT_EQ(Toasts("저장 실패 안내"), before + 1);
        // Another toast in between, so that the next one shows as new.
        GameManager::Instance()->MiddleToast("-", false);
        driver().Step();
    }
}

TEST_F(PanelSettingCloudTest, OneConfirmedLoadAtATimeAndCancellingIgnoresItsReply) {
    // The reply is held back, which keeps the load running until ReleaseHeld.
    driver().userData().ReplyToGets(fake::FakeReply::Hang());
    ASSERT_TRUE(PressContent("btnLoad"));
    ASSERT_TRUE(confirmation().activeSelf());
    ASSERT_TRUE(Confirm());
    EXPECT_FALSE(confirmation().activeSelf());
    EXPECT_TRUE(settings()._isLoading);
    const int32_t requests = LoadRequests();
    ASSERT_TRUE(driver().RunUntil([this] { return driver().server().heldCount() == 1; }));

    // While it runs, neither the button nor the confirmation starts another.
    ASSERT_TRUE(PressContent("btnLoad"));
    EXPECT_FALSE(confirmation().activeSelf());
    // Called directly because the popup is hidden and its button out of reach; the handler must
    // refuse by itself while a load runs.
    settings().ClickOK_PopupLoadData();
    EXPECT_EQ(LoadRequests(), requests);

    // Opened by force, since the load button will not open it now; its close button is what
    // cancels the running load.
    confirmation().SetActive(true);
    ASSERT_TRUE(PressScreen("objPopupLoadData/btnClose"));
    EXPECT_FALSE(confirmation().activeSelf());
    EXPECT_FALSE(settings()._isLoading);
    EXPECT_FALSE(Spinning());
    EXPECT_GT(LoadRequests(), requests);
    driver().server().ReleaseHeld();
    // Time for the late reply to arrive; it must bring neither the success nor the failure toast.
    driver().Run(120);
    EXPECT_EQ(Toasts("불러오기 성공! 게임을 재실행합니다."), 0u);
    EXPECT_EQ(Toasts("불러오기를 실패했습니다. 고객센터에 문의해 주세요."), 0u);
}

TEST_F(PanelSettingCloudTest, EveryEndingOfALoadLetsTheNextOneBeConfirmed) {
    // Without an account to load for, the load ends before the confirmation returns.
    driver().account()->bearerToken.clear();
    ASSERT_TRUE(PressContent("btnLoad"));
    ASSERT_TRUE(Confirm());
    EXPECT_FALSE(settings()._isLoading);
    driver().Step();
    EXPECT_EQ(Toasts("불러오기를 실패했습니다. 고객센터에 문의해 주세요."), 1u);

    // A failure that MgrNetwork reports later.
    driver().account()->bearerToken = "token";
    driver().userData().ReplyToGets(fake::FakeReply::Json(500, "{}"));
    ASSERT_TRUE(PressContent("btnLoad"));
    ASSERT_TRUE(Confirm());
    EXPECT_TRUE(settings()._isLoading);
    ASSERT_TRUE(driver().RunUntil([this] { return !settings()._isLoading; }));

    // Raised by hand with no load behind it, to check the reset that is reached through the slot.
    settings()._isLoading = true;
    IPanelSetting::slot.get()->ResetLoadingFlag();
    EXPECT_FALSE(settings()._isLoading);
}

}  // namespace
}  // namespace campz::test
