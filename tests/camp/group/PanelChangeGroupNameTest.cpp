/*
 * Checks what renaming the group costs, when the new name is applied and what is handed back when
 * the rename fails. The first fixture opens the rename view and offers helpers to type a name,
 * wait for the answer and count requests; the second signs in on the fake server, so that a
 * request can really succeed. The free rename or the caps are taken at the click, while the name
 * changes only with an accepting answer, so the tests look at the state both before and after
 * settling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp/group/PanelChangeGroupName.h"
#include "camp/group/PanelPlayerGroup.h"
#include "camp/rules/GroupRules.h"
#include "framework/Managers.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/util/Prefs2.h"
#include "tests/support/CampFixture.h"
#include "title_lobby/lobby/hud/LobbyMain_GroupInfo.h"
#include "tools/fake_server/FakeReply.h"
#include "tools/fake_server/FakeRequest.h"

namespace campz::test {
namespace {

using camp::PanelChangeGroupName;
using camp::PanelPlayerGroup;
using fake::FakeReply;

// The rename view of the lobby's group panel.
class RenameView : public CampLobbyFixture {
protected:
    using CampLobbyFixture::CampLobbyFixture;

    // The fifteen frames let the slide to the rename view end. The last call throws away the
    // sounds of opening, so that the next SoundsSince returns only what the test itself caused.
    void Open() {
        OpenLobby();
        world().groupInfo.GroupName("Old");
        lobby().OpenSurvivorGroup();
        panel().ChangeGroupName();
        driver().Run(15);
        SoundsSince();
    }
    PanelPlayerGroup& panel() { return *lobby().panelSurvivorGroup->GetComponent<PanelPlayerGroup>(); }
    PanelChangeGroupName& view() {
        return *panel().chageNamePopup->gameObject().GetComponent<PanelChangeGroupName>();
    }
    void Enter(const std::string& name) { view().inputField->text(name); }
    // Runs until the request, if one went out, has its answer.
    void Settle() {
        // With no request out the condition holds at once, so this also works after a click that
        // was refused. The assertion leaves only this helper, not the calling test. The twenty
        // frames after it give the toast and the slide back time to play.
        ASSERT_TRUE(driver().RunUntil([this] { return !view().requesting(); }, 2'000));
        driver().Run(20);
    }
    static bool FreeUsed() { return Prefs2::GetBool(GroupRules::kFreeRenameKey); }
    std::size_t RenameRequests() {
        std::size_t count = 0;
        // The server's list also holds the login's requests, hence the filter. It is not emptied
        // between renames, so the count adds up over a test.
        for (const fake::FakeRequest& request : driver().server().requests()) {
            count += request.method == "PUT" && request.path == "/api/users" ? 1 : 0;
        }
        return count;
    }
    // Reads the stored section, not the world, so a name that was applied but not saved shows up
    // as a difference. A missing section and a missing group both give nullopt.
    std::optional<std::string> SavedName() {
        const auto saved = UserGameDataStore::StoredSection(&GameData::UserGameData::worldData);
        return saved && saved->groupInfo ? saved->groupInfo->groupName : std::nullopt;
    }
};

// Signed in as a guest against the fake server, whose "/api/users" renames the account.
class RenameOnServer : public RenameView {
protected:
    RenameOnServer() : RenameView(RealAccount()) {}

    // Static because it runs as an argument to the base constructor, before any part of the
    // fixture exists.
    static ScreenOptions RealAccount() {
        ScreenOptions options;
        options.scriptedAccount = false;
        return options;
    }

    // The order matters: the framework must be up before its account manager can log in, and the
    // view opens last, on initialized data with the tutorial over. Both tasks need frames to
    // complete, so each is waited for through the driver.
    void SetUp() override {
        const platform::Task<void> start = OrvaneLib::Managers::InitAsync(
            OrvaneLib::CI::AgeType::None, OrvaneLib::OrientationType::Landscape, true, false, false);
        ASSERT_TRUE(driver().RunUntil([&start] { return start.IsCompleted(); }));
        const platform::Task<bool> login =
            OrvaneLib::Managers::Account()->LoginAsync(OrvaneLib::LoginType::Guest);
        ASSERT_TRUE(driver().RunUntil([&login] { return login.IsCompleted(); }));
        ASSERT_TRUE(login.Result());
        world().InitializeData();
        MgrTutorial::Instance()->indexTutorial = MgrTutorial::kTutorialOver;
        Open();
    }
};

// Goes through three renames in a row: a free one, one paid with exactly 30 caps, and one refused
// for having 29.
TEST_F(RenameOnServer, TheFirstRenameIsFreeLaterOnesCost30CapsAndAnAcceptedNameIsAppliedEverywhere) {
    world().CountCap(30);
    // The spaces around the name must be trimmed: the request body checked below carries the bare
    // name.
    Enter("  생존자들  ");
    ASSERT_TRUE(driver().Press("Canvas_Panels/PanelSurvivorGroup/panels/chageNamePopup/objFree"));
    EXPECT_TRUE(FreeUsed()) << "taken as the request goes out";
    EXPECT_EQ(world().groupInfo.GroupName(), "Old") << "applied only once the server takes it";
    Settle();
    ASSERT_EQ(RenameRequests(), 1u);
    EXPECT_EQ(driver().server().requests().back().body, R"({"name":"생존자들"})");
    EXPECT_EQ(world().groupInfo.GroupName(), "생존자들");
    EXPECT_EQ(world().groupInfo.GroupNameRp.Value(), "생존자들");
    EXPECT_EQ(MgrNetwork::Instance()->strNickname, "생존자들");
    EXPECT_EQ(lobby().lobbyGroupInfo->textGroupName->text(), "생존자들");
    EXPECT_EQ(SavedName(), "생존자들");
    // Still the 30 from the start, since the free rename costs nothing; the next one uses them up.
    EXPECT_EQ(world().CountCap(), 30);
    EXPECT_EQ(MiddleToast(), "집단명변경알림");
    EXPECT_EQ(panel().groupInfo->textGroupName->text(), "생존자들");
    EXPECT_FALSE(panel().isNameChangeOn) << "back on the group's view";
    EXPECT_EQ(view().inputField->text(), "");

    // The accepted rename led back to the group's view, so the rename view has to be opened again,
    // after the slide has had time to end.
    driver().Run(15);
    panel().ChangeGroupName();
    EXPECT_FALSE(view().objFree->activeSelf());
    EXPECT_TRUE(view().objBullet->activeSelf());
    Enter("Ravens");
    ASSERT_TRUE(driver().Press("Canvas_Panels/PanelSurvivorGroup/panels/chageNamePopup/objBullet"));
    // The price is taken at the press, before any answer: 30 - 30 = 0.
    EXPECT_EQ(world().CountCap(), 0);
    Settle();
    EXPECT_EQ(world().groupInfo.GroupName(), "Ravens");
    EXPECT_EQ(world().CountCap(), 0) << "exactly 30 leaves none";

    driver().Run(15);
    panel().ChangeGroupName();
    world().CountCap(29);
    SoundsSince();
    Enter("Hawks");
    // One cap short, so the click is refused before a request goes out: nothing to settle, and the
    // request count stays at two.
    view().ClickChange();
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_sfx_tooltip_warning"});
    EXPECT_EQ(BottomToast(), PanelChangeGroupName::kShortOfCapsTerm);
    EXPECT_FALSE(view().requesting());
    EXPECT_EQ(RenameRequests(), 2u);
    EXPECT_EQ(world().CountCap(), 29);
    EXPECT_EQ(world().groupInfo.GroupName(), "Ravens");
}

TEST_F(RenameOnServer, ARefusingUnreachableOrHangingServerLeavesTheNameTheCapsAndTheFreeRename) {
    // The refusal comes with HTTP status 200 and says FAIL only in its body, so a completed
    // transfer alone must not count as an accepted rename.
    const std::string refusal =
        R"({"code":"2001","message":"taken","status":"FAIL","action":"","timestamp":0,)"
        R"("result":{"uid":"u","account_key":"k","name_updated_count":0,"name":"Old"}})";
    struct Case {
        const char* what;
        FakeReply reply;
    };
    const std::vector<Case> cases = {
        {"refusing", FakeReply::Json(200, refusal)},
        {"unreachable", FakeReply::CloseConnection()},
        {"hanging", FakeReply::Hang()},
    };
    const std::string nickname = MgrNetwork::Instance()->strNickname;
    // Each case tries the free button and then the paid one. Both must leave everything as it was,
    // or the next case would start from a spent free rename or another name.
    for (const Case& c : cases) {
        driver().server().Fault("PUT", "/api/users", c.reply);
        world().CountCap(40);
        Enter("Ravens");
        view().ClickFree();
        ASSERT_TRUE(view().requesting()) << c.what;
        // While the request runs neither button does anything.
        view().ClickChange();
        // Had the second click counted, the caps would read 40 - 30 = 10 here.
        EXPECT_EQ(world().CountCap(), 40) << c.what;
        Settle();
        EXPECT_FALSE(FreeUsed()) << c.what;
        EXPECT_TRUE(view().objFree->activeSelf()) << c.what;
        view().ClickChange();
        // Taken at the click, 40 - 30 = 10, and given back once the request has failed, which
        // makes 40 again.
        EXPECT_EQ(world().CountCap(), 10) << c.what;
        Settle();
        EXPECT_EQ(world().CountCap(), 40) << c.what;
        EXPECT_EQ(world().groupInfo.GroupName(), "Old") << c.what;
        EXPECT_EQ(MgrNetwork::Instance()->strNickname, nickname) << c.what;
        EXPECT_EQ(MiddleToast(), PanelChangeGroupName::kFailedTerm) << c.what;
        EXPECT_TRUE(panel().isNameChangeOn) << c.what << ": the rename view stays";
        driver().server().ReleaseHeld();
    }
}

TEST_F(RenameView, AnEmptyOrInvalidEntryIsRefusedWithTheWarningAndChangesNothing) {
    Open();
    world().CountCap(100);
    // Nothing, spaces only, one character, thirteen characters, angle brackets and a tab inside.
    // The 100 caps cover the price, so the paid button's warning can only be about the entry. Two
    // clicks must give two warnings.
    for (const char* entry : {"", "   ", "A", "1234567890123", "a<b>", "tab\tname"}) {
        SoundsSince();
        Enter(entry);
        view().ClickFree();
        view().ClickChange();
        EXPECT_EQ(SoundsSince(),
                  (std::vector<std::string>{"common_sfx_tooltip_warning", "common_sfx_tooltip_warning"}))
            << entry;
        EXPECT_FALSE(view().requesting()) << entry;
        EXPECT_FALSE(FreeUsed()) << entry;
        EXPECT_EQ(world().CountCap(), 100) << entry;
        EXPECT_EQ(world().groupInfo.GroupName(), "Old") << entry;
    }
}

TEST_F(RenameView, WithoutAnAccountTheRenameIsGivenBackAtOnce) {
    Open();
    // Exactly the price of one rename, so caps that were not given back would leave 0.
    world().CountCap(30);
    Enter("Ravens");
    view().ClickFree();
    view().ClickChange();
    Settle();
    EXPECT_FALSE(FreeUsed());
    EXPECT_EQ(world().CountCap(), 30);
    EXPECT_EQ(world().groupInfo.GroupName(), "Old");
    EXPECT_EQ(MiddleToast(), PanelChangeGroupName::kFailedTerm);
}

}  // namespace
}  // namespace campz::test
