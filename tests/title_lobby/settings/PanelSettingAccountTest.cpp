/*
 * Plays the account part of the settings panel through button presses, with a scripted account in
 * place of a login provider. A link goes from the button to the account's mapping; if that brings
 * a server save, a chooser asks which data to keep, and the answer shows up in the world, the
 * toasts and the quit request. The driver's steps between press and check let the link move on. A
 * bullet count of 777 marks the server's save.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Managers.h"
#include "framework/interfaces/IUtilManager.h"
#include "framework/interfaces/LoginType.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/save/DataConverter.h"
#include "game_state/save/UserGameDataStore.h"
#include "platform/text/Json.h"
#include "platform/time/Time.h"
#include "tests/title_lobby/settings/SettingsFixture.h"
#include "title_lobby/settings/PanelLinkAccount.h"
#include "title_lobby/settings/PanelSetting.h"

namespace campz::test {
namespace {

using OrvaneLib::LoginType;

class PanelSettingAccountTest : public SettingsFixture {
protected:
    PanelSettingAccountTest() { StartLobby(); }

    ScriptedAccount& account() { return *driver().account(); }
    PanelLinkAccount& chooser() { return *settings().panelLinkAccount; }
    bool Quit() const { return driver_->engine().application().quitRequested(); }
    bool LinkGoogle() { return PressContent("account/accountGoogleRoot/btnLinkGoogle"); }
    bool Choose(const char* button) { return PressScreen(std::string("PanelLinkAccount/") + button); }

    // The device's save with another bullet count, as a provider account would hold it.
    static std::string ProviderSave(int bullets) {
        std::optional<GameData::UserGameData> save = DataConverter::CreateUserGameData();
        EXPECT_TRUE(save && save->worldData);
        save->worldData->countBullet = bullets;
        return platform::JsonEncodeText(*save);
    }
};

TEST_F(PanelSettingAccountTest, TheAccountSectionFollowsTheLinkedTypeAndTheSystem) {
    struct Row {
        LoginType linked;
        bool sign, linkedGroup, google, apple, googleUsable, appleUsable;
        const char* term;
    };
    struct System {
        platform::BuildTarget target;
        OrvaneLib::OsType os;
        std::vector<Row> rows;
    };
    // A linked provider shows the linked group with its own root, and only its button is unusable.
    // Guest and Toss both count as not linked: the sign group shows, the system picks the root
    // (Google on Android, Apple on iOS) and both buttons are usable.
    const System systems[] = {
        {platform::BuildTarget::Android,
         OrvaneLib::OsType::Android,
         {{LoginType::Google, false, true, true, false, false, true, "Linked_Google"},
          {LoginType::Apple, false, true, false, true, true, false, "Linked_Apple"},
          {LoginType::Guest, true, false, true, false, true, true, "Link_Account"},
          {LoginType::Toss, true, false, true, false, true, true, "Link_Account"}}},
        {platform::BuildTarget::iOS,
         OrvaneLib::OsType::iOS,
         {{LoginType::Google, false, true, true, false, false, true, "Linked_Google"},
          {LoginType::Apple, false, true, false, true, true, false, "Linked_Apple"},
          {LoginType::Guest, true, false, false, true, true, true, "Link_Account"},
          {LoginType::Toss, true, false, false, true, true, true, "Link_Account"}}},
    };
    for (const System& system : systems) {
        // The build target is given at start, and the constructor has already started a lobby, so
        // each system needs a new run.
        Restart();
        StartLobby(system.target);
        ASSERT_EQ(OrvaneLib::Managers::Util()->OsType(), system.os);
        // One term gets a real text, so a label that skipped translation would fail on the Google
        // rows.
        localization().AddText("Korean", "Linked_Google", "구글 연동됨");
        for (const Row& row : system.rows) {
            account().linkedLoginType = row.linked;
            ShowSettings();
            const std::string label =
                OrvaneLib::LoginTypeName(row.linked) + " on " + OrvaneLib::OsTypeName(system.os);
            EXPECT_EQ(settings().accountSignGroup->activeSelf(), row.sign) << label;
            EXPECT_EQ(settings().accountLinkedGroup->activeSelf(), row.linkedGroup) << label;
            EXPECT_EQ(settings().accountGoogleRoot->activeSelf(), row.google) << label;
            EXPECT_EQ(settings().accountAppleRoot->activeSelf(), row.apple) << label;
            EXPECT_EQ(settings().buttonGoogle->interactable(), row.googleUsable) << label;
            EXPECT_EQ(settings().buttonApple->interactable(), row.appleUsable) << label;
            EXPECT_EQ(settings().textLinkedAccount->text(), localization().Translate(row.term)) << label;
            // Hidden so that the next ShowSettings shows the panel afresh, after the linked type
            // has changed.
            settings().gameObject().SetActive(false);
        }
    }
    // The last row was Toss on iOS; its term was given no text here, so the key itself is
    // displayed.
    EXPECT_EQ(settings().textLinkedAccount->text(), "Link_Account");
}

TEST_F(PanelSettingAccountTest, TakingTheServersSaveAppliesKeepsItStopsUploadsAndQuitsInRealTime) {
    account().mappingServerData = ProviderSave(777);
    account().mappingUpdatedAt = platform::DateTime(2026, 3, 4, 5, 6, 7, platform::DateTimeKind::Utc);
    // Switched on first, so that finding it off later proves that taking the server's save did it.
    MgrNetwork::Instance()->IsAutoSaveReady(true);
    ShowSettings();
    ASSERT_TRUE(LinkGoogle());
    driver().Step();
    ASSERT_TRUE(chooser().gameObject().activeSelf());
    EXPECT_EQ(chooser().textStoreTimeServer->text(), "2026-03-04 05:06 UTC");
    EXPECT_EQ(chooser().textDescServer->text(), "Account_ServerData");

    ASSERT_TRUE(Choose("btnServerData"));
    // The close button after the answer changes nothing.
    EXPECT_FALSE(Choose("btnClose"));
    // The button no longer takes a press, so the handler is called directly: a late close must not
    // replace the answer already given.
    chooser().OnClick_Close();
    driver().Step();
    EXPECT_FALSE(chooser().gameObject().activeSelf());
    EXPECT_EQ(world().CountBullet(), 777);
    ASSERT_TRUE(UserGameDataStore::Instance()->Current && UserGameDataStore::Instance()->Current->worldData);
    EXPECT_EQ(UserGameDataStore::Instance()->Current->worldData->countBullet, 777);
    EXPECT_FALSE(MgrNetwork::Instance()->IsAutoSaveReady());
    EXPECT_EQ(Toasts("Link_Account_Content"), 1u);

    // Game time stopped: the quit waits for real time.
    platform::Time::timeScale(0.f);
    // The two runs bracket the delay: no quit after 84 steps, a quit within 8 more. At time scale
    // 0 a wait on game time would never end.
    driver().Run(84);
    EXPECT_FALSE(Quit());
    driver().Run(8);
    EXPECT_TRUE(Quit());
}

TEST_F(PanelSettingAccountTest, KeepingTheDevicesDataLinksRefreshesTheSectionAndSays) {
    account().mappingServerData = ProviderSave(777);
    // Differs from the server's 777, so the count at the end tells whose data won.
    world().CountBullet(5);
    ShowSettings();
    ASSERT_TRUE(LinkGoogle());
    driver().Step();
    ASSERT_TRUE(Choose("btnLocalData"));
    driver().Step();
    EXPECT_EQ(world().CountBullet(), 5);
    EXPECT_EQ(Toasts("Link_Account_Success"), 1u);
    EXPECT_TRUE(settings().accountLinkedGroup->activeSelf());
    EXPECT_EQ(settings().textLinkedAccount->text(), "Linked_Google");
    EXPECT_FALSE(settings().buttonGoogle->interactable());
    // Longer than the 92 steps in which taking the server's save leads to a quit, so a pending one
    // would show.
    driver().Run(120);
    EXPECT_FALSE(Quit());
}

TEST_F(PanelSettingAccountTest, AFailedLinkTakesNothingSaysSoAndStays) {
    struct Case {
        const char* label;
        std::optional<std::string> serverData;
        bool success;
        const char* answer;  // the chooser's button; none: no chooser comes
    };
    // Four ways to fail: the user backs out, the link itself fails, or the server's save is picked
    // but cannot be used, as broken JSON or as JSON whose mapData is null. They must all end
    // alike.
    const Case cases[] = {
        {"closed chooser", ProviderSave(777), true, "btnClose"},
        {"failed link", std::nullopt, false, nullptr},
        {"no save", std::string("{not json"), true, "btnServerData"},
        {"no world", std::string(R"({"mapData":null})"), true, "btnServerData"},
    };
    for (const Case& c : cases) {
        // A fresh run per case keeps the toast count at exactly 1 instead of adding up.
        Restart();
        StartLobby();
        account().mappingServerData = c.serverData;
        account().mappingSuccess = c.success;
        world().CountBullet(5);
        ShowSettings();
        ASSERT_TRUE(LinkGoogle()) << c.label;
        driver().Step();
        if (c.answer != nullptr) {
            ASSERT_TRUE(Choose(c.answer)) << c.label;
        }
        driver().Run(120);
        EXPECT_EQ(Toasts("account_linking_failed"), 1u) << c.label;
        EXPECT_EQ(world().CountBullet(), 5) << c.label;
        EXPECT_FALSE(Quit()) << c.label;
        EXPECT_TRUE(settings().accountSignGroup->activeSelf()) << c.label;
    }
}

TEST_F(PanelSettingAccountTest, WithoutAChooserTheDevicesDataIsKept) {
    account().mappingServerData = ProviderSave(777);
    world().CountBullet(5);
    platform::Object::Destroy(chooser().gameObject());
    // Lets the destruction take effect before the link looks for a chooser.
    driver().Step();
    ShowSettings();
    ASSERT_TRUE(LinkGoogle());
    driver().Step();
    EXPECT_EQ(world().CountBullet(), 5);
    EXPECT_EQ(Toasts("Link_Account_Success"), 1u);
}

TEST_F(PanelSettingAccountTest, ASecondTapWhileALinkRunsDoesNothing) {
    account().mappingServerData = ProviderSave(777);
    ShowSettings();
    ASSERT_TRUE(LinkGoogle());
    driver().Step();
    // The button still accepts the press; it is the panel's linking state that holds back a second
    // mapping.
    ASSERT_TRUE(LinkGoogle());
    EXPECT_EQ(account().mappings, 1);
    EXPECT_TRUE(settings().linking());
    ASSERT_TRUE(Choose("btnClose"));
    driver().Step();
    EXPECT_FALSE(settings().linking());
    // Closing the chooser ended the first link, so this press starts a real second one.
    ASSERT_TRUE(LinkGoogle());
    EXPECT_EQ(account().mappings, 2);
}

TEST_F(PanelSettingAccountTest, LogOutQuitsAtOnceAndKeepsTheLinkedType) {
    account().linkedLoginType = LoginType::Google;
    account().bearerToken = "token";
    ShowSettings();
    ASSERT_TRUE(PressContent("account/btnLogout"));
    // Checked without a step in between: this quit is requested within the click, unlike the
    // delayed one after taking a server save.
    EXPECT_TRUE(Quit());
    EXPECT_FALSE(account().HasBearerToken());
    EXPECT_EQ(account().linkedLoginType, LoginType::Google);
}

}  // namespace
}  // namespace campz::test
