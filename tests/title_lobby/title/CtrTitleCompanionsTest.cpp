/*
 * Checks what the title does beside its login sequence: the social page reset, the stop of its
 * animations, the bouncing hint and the store page. The login is held throughout, so the sequence
 * cannot reach the start step by itself and a start seen here comes from the call under test.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/device/UrlOpener.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "tests/title_lobby/title/CtrTitleFixture.h"
#include "title_lobby/title/NativeReviewRequest.h"

namespace campz::test {
namespace {

class CtrTitleCompanionsTest : public CtrTitleFixture {
protected:
    // The title of a returning player, held at its login.
    void OpenReturningTitle() {
        // Stored before the title opens, so it does not count as a first launch, at which
        // ResetFBPage would start at once.
        driver().engine().preferences().SetInt("InitLoad", 1);
        account().holdLogin = true;
        OpenTitle();
    }
};

TEST_F(CtrTitleCompanionsTest, TheSocialResetStartsOnlyAtAFirstLaunchOrAfterTheGuestPage) {
    OpenReturningTitle();
    title()->ResetFBPage();
    EXPECT_FALSE(title()->_isStartClick);

    title()->obj_Login_01->SetActive(true);
    // The guest login swaps the first page for the second. With that one showing, the same reset
    // that did nothing before now starts the game.
    title()->ClickGuestLogin();
    EXPECT_FALSE(title()->obj_Login_01->activeSelf());
    EXPECT_TRUE(title()->obj_Login_02->activeSelf());
    title()->ResetFBPage();
    EXPECT_TRUE(title()->_isStartClick);
    EXPECT_FALSE(title()->obj_Login_02->activeSelf());
    driver().Step();
    EXPECT_EQ(driver().Lines("sound common_btn_in").size(), 1u);
    EXPECT_EQ(driver().Lines("sound title_btn_start").size(), 1u);
}

TEST_F(CtrTitleCompanionsTest, ADisabledTitleStopsItsFadesAndItsLoadingWord) {
    OpenReturningTitle();
    // Half a second in, the cover is partly faded, so a fade that went on would be noticed.
    driver().Run(30);
    platform::Image& cover = *title()->blackFade;
    ASSERT_GT(cover.alpha(), 0.f);
    ASSERT_LT(cover.alpha(), 1.f);
    const std::string word = title()->textLoading->text();
    title()->gameObject().SetActive(false);
    const float held = cover.alpha();
    driver().Run(60);
    EXPECT_EQ(cover.alpha(), held);
    EXPECT_EQ(title()->textLoading->text(), word);
    EXPECT_FALSE(title()->_loadingRoutine);
}

TEST_F(CtrTitleCompanionsTest, TheSocialHintBouncesWhileShownAndTheReviewRequestOpensTheStorePage) {
    OpenReturningTitle();
    platform::GameObject& hint = *title()->obj_FaceBookTooptip;
    title()->obj_FaceBook->SetActive(true);
    const float start = hint.transform().anchoredPosition().y;
    // Half a second up and half a second back make one bounce.
    driver().Run(30);
    EXPECT_NEAR(hint.transform().anchoredPosition().y, 43.6f, 0.01f);
    driver().Run(30);
    EXPECT_NEAR(hint.transform().anchoredPosition().y, start, 0.01f);

    NativeReviewRequest::RequestReview();
    const auto& opened = driver().engine().System<platform::UrlOpener>().opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.entries()[0].url, "https://play.google.com/store/apps/details?id=com.campz.game");
}

}  // namespace
}  // namespace campz::test
