/*
 * Checks how tutorial progress is read from the older one-text preference: which fields a text
 * changes, what a failing text leaves alone and what a missing text means. The tests prepare
 * fields on the shared singleton, store a text or none, call the loader and compare the fields
 * afterwards.
 */
#include <gtest/gtest.h>

#include "game_state/tutorial/MgrTutorial.h"
#include "platform/Engine.h"
#include "tests/game_state/GameStateFixture.h"

namespace {

// The tutorial's older text "jsonString_Tutorial".
class TutorialLegacy : public campz::test::GameStateFixture {
protected:
    TutorialLegacy() { tutorial().bStart = true; }
    MgrTutorial& tutorial() { return *MgrTutorial::Instance(); }
};

TEST_F(TutorialLegacy, OnlyTheKeysPresentChangeAndArcadeIsShownInAnyCase) {
    MgrTutorial& t = tutorial();
    t.indexTutorial_Upgrade = 3;
    t.stateButton_Store = 1;
    // The quotes are stored as &quot; and a comma stands before the closing brace; the loader has
    // to accept both.
    engine().preferences().SetString(
        "jsonString_Tutorial",
        "{&quot;indexTutorial&quot;: 30, &quot;stateButton_Arcade&quot;: 0, "
        "&quot;stateButton_Dispatch&quot;: 1, &quot;stateButton_Store&quot;: 0, }");
    ASSERT_TRUE(t.LoadData_Tutorial_Legacy());
    EXPECT_TRUE(t.bLoadData);
    EXPECT_EQ(t.indexTutorial, 30);
    EXPECT_EQ(t.indexTutorial_Upgrade, 3);
    EXPECT_TRUE(t.bEnableButton_Arcade);
    EXPECT_TRUE(t.bEnableButton_Dispatch);
    EXPECT_FALSE(t.bEnableButton_Store);

    // 31.000 is a fraction where a whole number belongs, so the load fails and the index stays at
    // 30.
    engine().preferences().SetString("jsonString_Tutorial", R"({"indexTutorial": 31.000, })");
    EXPECT_FALSE(t.LoadData_Tutorial_Legacy());
    EXPECT_EQ(t.indexTutorial, 30);
}

TEST_F(TutorialLegacy, NoTextStartsANewGamesTutorialWithTheDispatchButtonHidden) {
    MgrTutorial& t = tutorial();
    // A leftover 12 shows that a missing text resets the index instead of keeping it.
    t.indexTutorial = 12;
    ASSERT_TRUE(t.LoadData_Tutorial_Legacy());
    EXPECT_EQ(t.indexTutorial, 0);
    EXPECT_EQ(t.stateButton_Arcade, 1);
    EXPECT_TRUE(t.bEnableButton_Arcade);
    EXPECT_FALSE(t.bEnableButton_Dispatch);
    EXPECT_FALSE(t.bEnableButton_Survivor);
}

}  // namespace
