/*
 * Presses the tutorial hand for each listed type and checks what reacted in the lobby, where the
 * step index stands and whether the blocker came down. The table test resets the index before each
 * row, but its rows share one lobby, so they depend on their order and on what earlier presses
 * left open or logged. The second test follows the survivor part, where a press also sets the hand
 * up for the next one. Both call ClickHand right after a placement, without waiting for the hand
 * to appear.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "tests/title_lobby/tutorial/TutorialLobbyFixture.h"
#include "title_lobby/lobby/hud/LobbyMain_SurvivalInfo.h"
#include "title_lobby/neighbours/NeighbourStandIns.h"
#include "title_lobby/neighbours/Popup_Upgarade_FoodInven.h"
#include "title_lobby/neighbours/Popup_Upgarade_Wall.h"
#include "title_lobby/neighbours/Popup_Upgarade_WaterTank.h"

namespace campz::test {
namespace {

using T = TutotialHand_Type;

// A building popup that notes its presses, as the camp's will be pressed.
template <class Popup>
class RecordingPopup final : public Popup, public RecordingStandIn {
public:
    // Both overrides log their name and leave out the base popup's own work. The rows compare the
    // whole log with one entry, so a stray SetData would fail them as well.
    void SetData() override { calls.push_back("SetData"); }
    void ClickUpgrade() override { calls.push_back("ClickUpgrade"); }
};

// The using declarations make the inherited accessors public because the tables' lambdas reach the
// fixture through a TutorialHandActionsTest reference. A TEST_F body is a member of a derived
// class, and C++ does not let it use protected members through a reference to the base.
class TutorialHandActionsTest : public TutorialLobbyFixture {
public:
    // For the cases' checks.
    using LobbyFixture::lobby;
    using LobbyFixture::world;
    using TutorialLobbyFixture::link;
    using TutorialLobbyFixture::map;

protected:
    // A finished tutorial's lobby with recorders on the tank and store popups the hand presses; the wall's
    // is the lobby's own, two levels down.
    void OpenLobbyWithPopups() {
        OpenTutorialLobby(MgrTutorial::kTutorialOver);
        driver().Run(40);
        // The popup objects come from the opened lobby, so the recorders can only be added after
        // it has been built.
        LobbyMain_SurvivalInfo& survival = *lobby().lobbySurvivalInfo;
        survival.objPopupWaterTank->AddComponent<RecordingPopup<Popup_Upgarade_WaterTank>>();
        survival.objPopupFoodInven->AddComponent<RecordingPopup<Popup_Upgarade_FoodInven>>();
    }

    // The hand placed on the camera blocker with the type, as a link action does.
    void PlaceHand(T type) {
        // Blocker, canvas and anchor are the same for every type, so a difference between two
        // presses can only come from the type or from the state the lobby is in.
        HandPlacement placement;
        placement.blocker = link().objBlock_Cam.get();
        placement.canvas = link().objCanvas_Camera.get();
        placement.anchor = link().posHand_Step22.get();
        placement.type = type;
        hand().Place(placement);
    }

public:
    std::vector<std::string> Camp() { return CallsOf(&lobby().ctrCampManages->gameObject()); }
    std::vector<std::string> Part(const platform::Ref<platform::GameObject>& object) {
        return CallsOf(object.get());
    }
    // CallsOf takes a game object, so this steps from the component to the object it sits on. The
    // log may belong to another component on that object.
    template <class C>
    static std::vector<std::string> Of(const platform::Ref<C>& part) {
        return CallsOf(&part->gameObject());
    }
    // The popup is named by a member pointer and looked up at the time of the check. Unary * binds
    // tighter than .*, so lobbySurvivalInfo is dereferenced first and the field is then picked
    // from the result.
    std::vector<std::string> Popup(platform::Ref<platform::GameObject> LobbyMain_SurvivalInfo::*field) {
        return CallsOf((*lobby().lobbySurvivalInfo.*field).get());
    }
    // A log of exactly one call. Comparing with it also rules out a repeated press or a further
    // call on the same object.
    static std::vector<std::string> Once(std::string call) { return {std::move(call)}; }

protected:
};

// The order of the rows matters. Action_Upgrade_WaterTank expects the popup opened by the row
// before it to be closed again, and the camp's log keeps growing, so Action_Click_BookList can
// compare the whole log while Action_Click_Dispatch looks at the last entry.
TEST_F(TutorialHandActionsTest, EachTypePressesItsElementAndClearsTheStepWhereItsRowSays) {
    using S = LobbyMain_SurvivalInfo;
    struct Case {
        T type;
        // Evaluated after the press. A row whose check is always true is judged by the step index,
        // the blocker and the button sound alone.
        std::function<bool(TutorialHandActionsTest&)> reached;
        // The step is cleared (from 32 to 33).
        bool clears;
        // The blockers are down afterwards.
        bool blockersDown;
    };
    const Case cases[] = {
        {T::Action_GoToMap, [](auto& t) { return t.lobby().maps->activeSelf(); }, true, true},
        {T::Action_Map_Stream, [](auto& t) { return Of(t.map().stages[1]) == Once("ClickActionStage"); },
         true, true},
        {T::Action_Map_Farm, [](auto& t) { return Of(t.map().stages[2]) == Once("ClickActionStage"); }, true,
         true},
        {T::Action_Map_Alley, [](auto& t) { return Of(t.map().stages[3]) == Once("ClickActionStage"); }, true,
         true},
        {T::Action_Map_Ready, [](auto& t) { return CallsOf(&t.map().gameObject()) == Once("ClickMapReady"); },
         true, true},
        {T::Action_Play_Search, [](auto& t) { return Of(t.map().PanelMapDetail_) == Once("ClickSearch"); },
         true, true},
        {T::Action_Click_WaterTank,
         [](auto& t) { return t.lobby().lobbySurvivalInfo->objPopupWaterTank->activeSelf(); }, true, true},
        {T::Action_Upgrade_WaterTank,
         [](auto& t) {
             // The press has to reach the popup and close it too. The food row further down checks
             // the call alone and expects the blocker to stay up.
             return t.Popup(&S::objPopupWaterTank) == Once("ClickUpgrade") &&
                    !t.lobby().lobbySurvivalInfo->objPopupWaterTank->activeSelf();
         },
         true, true},
        {T::Action_Click_FoodInven,
         [](auto& t) { return t.lobby().lobbySurvivalInfo->objPopupFoodInven->activeSelf(); }, true, true},
        {T::Action_Upgrade_FoodInven,
         [](auto& t) { return t.Popup(&S::objPopupFoodInven) == Once("ClickUpgrade"); }, true, false},
        {T::Action_Click_Wall,
         [](auto& t) { return t.lobby().lobbySurvivalInfo->objPopupWall->activeSelf(); }, true, true},
        {T::Action_Upgrade_Wall,
         [](auto& t) {
             // The log is read on the first child of objPopupWall_01, the open state on
             // objPopupWall.
             return CallsOf(t.lobby().lobbySurvivalInfo->objPopupWall_01->children().front()) ==
                        Once("ClickUpgrade") &&
                    !t.lobby().lobbySurvivalInfo->objPopupWall->activeSelf();
         },
         true, true},
        {T::Action_Click_Store,
         [](auto& t) { return CallsOf(&t.lobby().panelStore->gameObject()) == Once("OpenStore 0"); }, true,
         true},
        {T::Action_Click_Friend, [](auto&) { return true; }, true, true},
        {T::Action_Click_BookList, [](auto& t) { return t.Camp() == Once("SeletTap 2"); }, true, true},
        {T::Action_Click_Dispatch, [](auto& t) { return t.Camp().back() == "SeletTap 3"; }, true, true},
        {T::Action_Click_Survival_Close,
         [](auto& t) { return Of(t.link().ctrCampTopbar) == Once("ClickBackHome"); }, true, true},
        // A battle's types do nothing outside a battle.
        {T::Action_Replay_Search, [](auto&) { return true; }, false, false},
        {T::Action_Change_Bullet, [](auto&) { return true; }, false, false},
        {static_cast<T>(26), [](auto&) { return true; }, false, false},
        {T::Action_Click_Arcade, [](auto& t) { return t.world().bFromArcade; }, true, true},
    };
    // The empty builder lets a press that loads this scene succeed without any battle content.
    driver().engine().sceneRegistry().Register("Play Search", [](platform::Scene&) {});
    OpenLobbyWithPopups();
    for (const Case& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.type));
        // A clearing row leaves 33 behind, so the index is put back for each row.
        tutorial().indexTutorial = 32;
        // Called to drop the sounds of earlier rows; the second call below then returns what this
        // press played.
        SoundsSince();
        // A hand takes one press per placement, so each row needs its own.
        PlaceHand(row.type);
        hand().ClickHand();
        EXPECT_TRUE(row.reached(*this));
        EXPECT_EQ(tutorial().indexTutorial, row.clears ? 33 : 32);
        EXPECT_EQ(link().objBlock_Cam->activeSelf(), !row.blockersDown);
        const std::vector<std::string> sounds = SoundsSince();
        // The comparison works both ways: the four listed types must play the button sound, and
        // the others must not.
        EXPECT_EQ(std::find(sounds.begin(), sounds.end(), "common_btn_in") != sounds.end(),
                  row.type == T::Action_GoToMap || row.type == T::Action_Click_Store ||
                      row.type == T::Action_Click_BookList || row.type == T::Action_Click_Dispatch);
    }
}

// The main index stays at 28 through the whole part while indexTutorial_Upgrade counts 0, 1, 2.
// Closing the camp at the end is what moves the main index to 29.
TEST_F(TutorialHandActionsTest, TheSurvivorPartsTypesDriveTheUpgradePartStepByStep) {
    OpenLobbyWithPopups();
    tutorial().indexTutorial = 28;
    // With stateUpgrade already at 1 the first press would lead straight to the camp's close hand,
    // so the part is put back to its beginning.
    tutorial().stateUpgrade = 0;
    tutorial().stateLevelUp = 0;
    PlaceHand(T::Action_Click_Survival);
    hand().ClickHand();
    EXPECT_EQ(Camp(), Once("SeletTap 1"));
    EXPECT_EQ(tutorial().indexTutorial, 28);
    EXPECT_EQ(tutorial().indexTutorial_Upgrade, 0);
    // No new PlaceHand is needed from here on: the press itself has placed the hand again with the
    // next type.
    EXPECT_EQ(hand().type, T::Action_Click_Survival_LevelUp);

    struct Step {
        T type;
        std::function<std::vector<std::string>(TutorialHandActionsTest&)> calls;
        std::vector<std::string> expected;
        int32_t upgradeIndex;
        T next;
    };
    // upgradeIndex and next are the values after the press. The last row keeps index 2 and its own
    // type, because pressing the promotion does not advance the part.
    const Step steps[] = {
        {T::Action_Click_Survival_LevelUp, [](auto& t) { return Of(t.link().ctrPlayerLevelUp); },
         Once("ClickPlayerLevelUp"), 1, T::Action_Click_Survival_Upgrade},
        {T::Action_Click_Survival_Upgrade, [](auto& t) { return Of(t.link().ctrPlayerUpgrade); },
         Once("ClickUpgrade"), 2, T::Action_Click_Upgrade_Upgrade},
        {T::Action_Click_Upgrade_Upgrade, [](auto& t) { return Of(t.link().ctrUpgadeDetail); },
         Once("ClickUpgrade"), 2, T::Action_Click_Upgrade_Upgrade},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.type));
        // An assertion, since with a wrong type the press would go to another element and the
        // later rows would mean nothing.
        ASSERT_EQ(hand().type, step.type);
        hand().ClickHand();
        EXPECT_EQ(step.calls(*this), step.expected);
        EXPECT_EQ(tutorial().indexTutorial_Upgrade, step.upgradeIndex);
        EXPECT_EQ(hand().type, step.next);
    }
    EXPECT_EQ(tutorial().stateLevelUp, 1);
    // The promotion is made; the promotion-done popup's OK moves on, as the camp's popup does.
    EXPECT_EQ(tutorial().stateUpgrade, 1);
    EXPECT_EQ(tutorial().indexTutorial, 28);
    // The hand still has the upgrade type here; this call turns it into the close type.
    tutorial().ClearStepUpgrade();
    ASSERT_EQ(hand().type, T::Action_Click_Upgrade_Close);
    hand().ClickHand();
    // The first entry is left from the loop above, as the log is not emptied between presses.
    EXPECT_EQ(Of(link().ctrPlayerUpgrade), (std::vector<std::string>{"ClickUpgrade", "ClickBackSuvivor"}));
    ASSERT_EQ(hand().type, T::Action_Click_Survival_Close);
    hand().ClickHand();
    EXPECT_EQ(Of(link().ctrCampTopbar), Once("ClickBackHome"));
    EXPECT_EQ(tutorial().indexTutorial, 29);
    // The book's unlock follows at once.
    EXPECT_EQ(hand().type, T::Action_Click_BookList);
    EXPECT_EQ(tutorial().stateButton_BookList, 1);
}

}  // namespace
}  // namespace campz::test
