/*
 * Opens the credits and the coupon popup from the settings and follows their animations by
 * advancing the driver a set number of steps and reading positions, scales and alphas. Both are
 * entered in the shared popup list when shown. The credits take the settings and the lobby out of
 * view once their background is in, so closing them has to undo that, by button or by back key.
 * Closing by button resets the animated values at once, ready for the next showing.
 */
#include "title_lobby/settings/PanelSettingCredit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "tests/title_lobby/settings/SettingsFixture.h"
#include "title_lobby/settings/Panel_InputCoupon.h"

namespace campz::test {
namespace {

class PanelSettingCreditTest : public SettingsFixture {
protected:
    PanelSettingCreditTest() {
        StartLobby();
        ShowSettings();
    }

    // Found while shown.
    PanelSettingCredit& credits() {
        return *platform::GameObject::Find("Canvas_Panels/PanelSettingCredit")
                    ->GetComponent<PanelSettingCredit>();
    }
    platform::GameObject* Coupon() { return platform::GameObject::Find("Canvas_Panels/Panel_InputCoupon"); }
    // Compares addresses, so another popup of the same name would not count.
    bool Listed(const platform::GameObject& screen) {
        const auto& list = popups().objPopups();
        return std::any_of(list.begin(), list.end(),
                           [&screen](const auto& entry) { return entry.get() == &screen; });
    }
    bool LobbyInView() { return popups().canvasLobby->GetComponent<platform::Canvas>()->enabled(); }
    static float EntryX(const PanelSettingCredit& panel, std::size_t n) {
        return panel.buttonlists.at(n)->transform().localPosition().x;
    }
};

TEST_F(PanelSettingCreditTest, TheCreditsSlideInOverTheSettingsAndGiveThemBackOnClose) {
    ASSERT_TRUE(PressContent("btnCredit"));
    PanelSettingCredit& panel = credits();
    ASSERT_TRUE(panel.gameObject().activeSelf());
    EXPECT_TRUE(Listed(panel.gameObject()));
    EXPECT_FLOAT_EQ(EntryX(panel, 0), PanelSettingCredit::kEntryOutX);
    driver().Run(13);
    // The background is in: the settings and the lobby are out of view.
    EXPECT_FLOAT_EQ(panel.background->alpha(), 1.f);
    EXPECT_FALSE(settings().objSetting->activeSelf());
    EXPECT_FLOAT_EQ(settings().panelRight->transform().anchoredPosition().x, PanelSetting::kPanelOutX);
    EXPECT_FALSE(LobbyInView());
    EXPECT_FLOAT_EQ(panel.topBar->transform().anchoredPosition().y, PanelSettingCredit::kTopBarInY);
    // The entries follow one after another, 0.05 s apart, from 0.1 s on, each in 0.2 s.
    EXPECT_GT(EntryX(panel, 0), 0.f);
    // Entry n arrives at 0.1 + 0.05n + 0.2 s: entry 1 at 0.35 s, entry 3 at 0.45 s. This stop
    // falls between the two, the next one after both.
    driver().Run(10);
    EXPECT_FLOAT_EQ(EntryX(panel, 1), 0.f);
    EXPECT_GT(EntryX(panel, 3), 0.f);
    driver().Run(10);
    EXPECT_FLOAT_EQ(EntryX(panel, 3), 0.f);
    EXPECT_FLOAT_EQ(panel.groupAlpha.at(0)->alpha(), 1.f);

    ASSERT_TRUE(driver().Press("Canvas_Panels/PanelSettingCredit/topBar/btnClose"));
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_TRUE(settings().objSetting->activeSelf());
    EXPECT_TRUE(LobbyInView());
    // Back to the starting values without a step, so a second showing slides in from outside
    // again.
    EXPECT_FLOAT_EQ(panel.background->alpha(), 0.f);
    EXPECT_FLOAT_EQ(EntryX(panel, 2), PanelSettingCredit::kEntryOutX);
    EXPECT_FLOAT_EQ(panel.topBar->transform().anchoredPosition().y, PanelSettingCredit::kTopBarOutY);
    // The settings panel, unlike the credits, comes back by sliding and needs time to reach 0.
    driver().Run(20);
    EXPECT_FLOAT_EQ(settings().panelRight->transform().anchoredPosition().x, 0.f);
}

TEST_F(PanelSettingCreditTest, CreditsClosedByTheBackKeyStillGiveTheSettingsBack) {
    ASSERT_TRUE(PressContent("btnCredit"));
    PanelSettingCredit& panel = credits();
    driver().Run(40);
    // Without this the checks below would pass even if the credits had never hidden the settings.
    ASSERT_FALSE(settings().objSetting->activeSelf());
    // Held for one frame, starting with the next; the one press must close the credits and leave
    // the settings open.
    driver().HoldBack(driver().frame() + 1, 1);
    driver().Run(3);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_TRUE(settings().gameObject().activeSelf());
    EXPECT_TRUE(settings().objSetting->activeSelf());
    EXPECT_TRUE(LobbyInView());
}

TEST_F(PanelSettingCreditTest, TheCouponsDoneIsUsableOnlyWithTextAndOnlyEmptiesIt) {
    ASSERT_TRUE(PressContent("btnCoupon"));
    platform::GameObject& root = *Coupon();
    Panel_InputCoupon& coupon = *root.GetComponent<Panel_InputCoupon>();
    EXPECT_TRUE(Listed(root));
    EXPECT_FLOAT_EQ(coupon.imageDim->alpha(), 0.f);
    driver().Run(10);
    EXPECT_FLOAT_EQ(coupon.imageDim->alpha(), 1.f);
    EXPECT_FLOAT_EQ(coupon.popup->transform().localScale().x, 1.f);

    const std::string done = "Canvas_Panels/Panel_InputCoupon/popup/btnDone";
    // With an empty field the button is not usable, so the press is refused.
    EXPECT_FALSE(driver().Press(done));
    coupon.inputField->text("CAMPZ2026");
    const std::size_t requests = driver().server().requestCount();
    ASSERT_TRUE(driver().Press(done));
    EXPECT_EQ(coupon.inputField->text(), "");
    EXPECT_FALSE(coupon.buttonDone->interactable());
    driver().Run(10);
    // The typed code is not sent: no request has reached the server in the steps since the press.
    EXPECT_EQ(driver().server().requestCount(), requests);

    // Drops the sounds heard so far, so that only the close sound is left to compare.
    SoundsSince();
    ASSERT_TRUE(driver().Press("Canvas_Panels/Panel_InputCoupon/popup/btnClose"));
    EXPECT_FALSE(root.activeSelf());
    EXPECT_FLOAT_EQ(coupon.imageDim->alpha(), 0.f);
    EXPECT_FLOAT_EQ(coupon.popup->transform().localScale().x, 0.f);
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_close"});

    // Shown again, the field starts empty.
    coupon.inputField->text("LEFT");
    ASSERT_TRUE(PressContent("btnCoupon"));
    EXPECT_EQ(coupon.inputField->text(), "");
}

}  // namespace
}  // namespace campz::test
