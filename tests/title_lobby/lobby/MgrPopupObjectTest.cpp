/*
 * Sends presses of the back key through the frame driver and checks what each one closes. The
 * tests fill the popup list or the single popup slots of MgrPopupObject, press through Back, and
 * usually run on past the debounce so that the next press counts. Together they fix an order of
 * precedence: a popup held in a slot, then the newest shown entry of the list, then the world map,
 * and last the quit panel. One press acts on one of these and goes no further.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "tests/support/LobbyFixture.h"
#include "tests/title_lobby/lobby/LobbyDoubles.h"
#include "title_lobby/lobby/hud/LobbyMain_ResourceInfo.h"

namespace campz::test {
namespace {

// Half a second is 30 frames at 60 frames a second; the extra frame carries the run past the
// boundary.
constexpr int kDebounceFrames = 31;

class MgrPopupObjectTest : public LobbyFixture {
protected:
    void SetUp() override {
        OpenLobby();
        // Past the entry sequence.
        driver().Run(40);
    }

    // One press of the back key, then the debounce's half second.
    void Back() {
        // The press is scheduled for the coming frame and lasts for that frame alone, so the Step
        // below is what delivers it.
        driver().HoldBack(driver().frame() + 1, 1);
        driver().Step();
    }
    void BackAndWait() {
        Back();
        driver().Run(kDebounceFrames);
    }
    // Appends at the end of the list, so the order of the calls is the order of age and the last
    // popup made is the newest.
    platform::GameObject& Popup(std::string name, bool shown = true) {
        platform::GameObject& popup =
            platform::GameObject::Create(std::move(name), lobby().canvasPanels.get());
        popup.SetActive(shown);
        popups().objPopups().emplace_back(popup);
        return popup;
    }
    // Plain pointers let a test compare the whole list by identity in one expectation, order and
    // duplicates included.
    std::vector<platform::GameObject*> Listed() {
        std::vector<platform::GameObject*> listed;
        for (const platform::Ref<platform::GameObject>& entry : popups().objPopups()) {
            listed.push_back(entry.get());
        }
        return listed;
    }
    platform::GameObject& Map() { return *lobby().maps; }
    platform::GameObject& Quit() { return *popups().objQuit; }
};

TEST_F(MgrPopupObjectTest, TheNewestShownPopupIsHiddenAndTheStaleEntriesItPassesAreDropped) {
    platform::GameObject& first = Popup("first");
    platform::GameObject& second = Popup("second");
    platform::GameObject& third = Popup("third");
    // Added twice, as a screen shown twice does.
    popups().objPopups().emplace_back(third);
    // Hidden by hand so that its return can be seen: it stays hidden while a popup is still open
    // and comes back with the last close.
    popups().canvasLobby->SetActive(false);

    BackAndWait();
    EXPECT_FALSE(third.activeSelf());
    // Four entries became three: the last copy of third went with the press, the earlier copy
    // stays although its object is now hidden.
    EXPECT_EQ(Listed(), (std::vector<platform::GameObject*>{&first, &second, &third}));
    EXPECT_FALSE(popups().canvasLobby->activeSelf());

    // The second was closed by its own button and left in the list.
    second.SetActive(false);
    // Going back from the end, this press passes the hidden copy of third and the hidden second,
    // drops both, and closes first, so three entries become none.
    BackAndWait();
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(popups().canvasLobby->activeSelf());
    EXPECT_FALSE(Quit().activeSelf());
}

TEST_F(MgrPopupObjectTest, TheLastCloseOverTheSearchViewSlidesTheMenusInAndPansTheMapBack) {
    // The double notes the pans asked of it, and is set before the search click so that the pan to
    // the right is noted too.
    RecordingSwipeMap& swipe = platform::GameObject::Create("ctrMoveMap").AddComponent<RecordingSwipeMap>();
    lobby().ctrMoveMap.Set(swipe);
    lobby().ClickPlayerSearch();
    driver().Run(20);
    ASSERT_TRUE(lobby().bMenuOut);
    Popup("search popup");
    world().CountWood(55);

    BackAndWait();
    EXPECT_FALSE(lobby().bMenuOut);
    EXPECT_TRUE(lobby().menuCenter->gameObject().activeSelf());
    // MoveRight comes from the search click, MoveLeft from the close of the last popup.
    EXPECT_EQ(swipe.calls, (std::vector<std::string>{"MoveRight", "MoveLeft"}));
    EXPECT_EQ(lobby().lobbyResourceInfo->textCountWood->text(), "55");
}

TEST_F(MgrPopupObjectTest, SlotPopupsGoFirstTheCloneDestroyedAndTheMapsPopupForgotten) {
    platform::GameObject& listed = Popup("listed");
    platform::GameObject& mapPopup = platform::GameObject::Create("item change popup");
    popups().objPopupMap = mapPopup;
    platform::GameObject& clone = platform::GameObject::Create("help popup");
    popups().objPopupClone = clone;

    BackAndWait();
    EXPECT_FALSE(popups().objPopupClone.alive());
    EXPECT_TRUE(listed.activeSelf());

    BackAndWait();
    // The slot is emptied but the object it pointed to stays active, so the press here only lets
    // go of the reference.
    EXPECT_FALSE(popups().objPopupMap.alive());
    // The map's popup closes itself.
    EXPECT_TRUE(mapPopup.activeSelf());
    EXPECT_TRUE(listed.activeSelf());

    BackAndWait();
    EXPECT_FALSE(listed.activeSelf());
}

TEST_F(MgrPopupObjectTest, WithNothingOpenTheWorldMapClosesThenTheQuitPanelToggles) {
    lobby().OpenMap();
    ASSERT_TRUE(Map().activeSelf());
    BackAndWait();
    // The map is asked to close through its own call, and the exact list rules out a second one.
    EXPECT_EQ(CallsOf(&Map()), std::vector<std::string>{"GoAgit"});
    EXPECT_FALSE(Map().activeSelf());
    EXPECT_FALSE(Quit().activeSelf());

    BackAndWait();
    EXPECT_TRUE(Quit().activeSelf());
    BackAndWait();
    EXPECT_FALSE(Quit().activeSelf());
}

TEST_F(MgrPopupObjectTest, WhileTheTutorialHandShowsTheKeyDoesNothingAndIsBlockedForHalfASecond) {
    RecordingTutorialLink& link =
        platform::GameObject::Create("Lobby_ResourceDataLink").AddComponent<RecordingTutorialLink>();
    link.handShown = true;
    platform::GameObject& popup = Popup("popup");
    // Back is used without the wait because bClickButton has to be read while the block is still
    // on.
    Back();
    EXPECT_TRUE(popup.activeSelf());
    EXPECT_TRUE(popups().bClickButton);
    driver().Run(kDebounceFrames);
    EXPECT_FALSE(popups().bClickButton);
}

TEST_F(MgrPopupObjectTest, HeldTheKeyClosesOnePopupEveryHalfSecondOfRealTimeAlsoWhilePaused) {
    platform::GameObject& first = Popup("first");
    platform::GameObject& second = Popup("second");
    platform::GameObject& third = Popup("third");
    driver().engine().timeScale(0.f);
    // A hold of 70 frames covers all three closes: third goes at the first frame, second between
    // frames 30 and 32, first by frame 63. With the time scale at zero, a debounce counted in
    // scaled time would never run out.
    driver().HoldBack(driver().frame() + 1, 70);
    driver().Step();
    EXPECT_EQ(std::vector<bool>({first.activeSelf(), second.activeSelf(), third.activeSelf()}),
              (std::vector<bool>{true, true, false}));
    driver().Run(29);
    EXPECT_TRUE(second.activeSelf());
    driver().Run(2);
    EXPECT_FALSE(second.activeSelf());
    EXPECT_TRUE(first.activeSelf());
    driver().Run(31);
    EXPECT_FALSE(first.activeSelf());
    driver().engine().timeScale(1.f);
}

TEST_F(MgrPopupObjectTest, InTheArcadeLobbyTheKeyClosesItsPopupsThenReturnsToTheLobby) {
    popups().bArcadeLobby = true;
    platform::GameObject& ranking = platform::GameObject::Create("ranking popup");
    popups().objPopupArcade = ranking;
    platform::GameObject& listed = Popup("survivor popup");

    BackAndWait();
    EXPECT_FALSE(popups().objPopupArcade.alive());
    // The arcade slot goes before the list, so the listed popup needs a second press.
    EXPECT_TRUE(listed.activeSelf());
    BackAndWait();
    EXPECT_FALSE(listed.activeSelf());

    driver().LoadScene(LobbyController::kArcadeScene);
    driver().Step();
    // The scene change must have released the lobby's instance before the test adds one for the
    // arcade scene.
    ASSERT_EQ(MgrPopupObject::Instance(), nullptr);
    MgrPopupObject& arcade = platform::GameObject::Create("MgrPopupObject").AddComponent<MgrPopupObject>();
    arcade.bArcadeLobby = true;
    // The new object has no popup in its slots or list, so the first press already leads back to
    // the lobby.
    Back();
    EXPECT_TRUE(driver().RunUntilScene(LobbyMainScene::kName));
}

}  // namespace
}  // namespace campz::test
