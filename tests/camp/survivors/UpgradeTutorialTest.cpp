/*
 * Walks the tutorial's hand through levelling up and promoting the first survivor. The test sets
 * the tutorial to step 28, opens the lobby and places the hand on its first target; each Press
 * then checks the target, clicks it and runs the driver so that the hand can move to the next. The
 * results are read from the shared world and from MgrTutorial, which ends at step 29.
 */
#include <gtest/gtest.h>

#include "camp/survivors/CampMgr_SurvivorUpgrade.h"
#include "camp/survivors/CtrPlayerDetail_LevelUp.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "tests/camp/survivors/SurvivorTabFixture.h"
#include "title_lobby/tutorial/Lobby_ResourceDataLink.h"
#include "title_lobby/tutorial/TutotialHand.h"

namespace campz::test {
namespace {

using T = TutotialHand_Type;

// The tutorial's survivor-upgrade part, pressed by its hand on the camp's own screens.
class UpgradeTutorialTest : public SurvivorTabFixture {
protected:
    MgrTutorial& tutorial() { return *MgrTutorial::Instance(); }
    Lobby_ResourceDataLink& link() { return *Lobby_ResourceDataLink::Instance(); }
    TutotialHand& hand() { return *link().tutotialHand; }

    // A failed ASSERT_EQ leaves this helper but not the test, so a wrong target is not clicked
    // while the later presses still run and may fail in turn. Report the first failure as the real
    // one.
    void Press(T type) {
        ASSERT_EQ(hand().type, type);
        hand().ClickHand();
        driver().Run(40);
    }
};

TEST_F(UpgradeTutorialTest, TheHandLevelsUpAndPromotesOnTheRealScreensWithoutMaterialsAndTheTutorialMovesOn) {
    KeepSaves();
    Own(3);
    tutorial().bStart = true;
    // Loading comes before the three values below, so that what it reads cannot replace them, and
    // all of it comes before the lobby opens.
    tutorial().LoadData_Tutorial();
    tutorial().indexTutorial = 28;
    tutorial().stateUpgrade = 0;
    tutorial().stateLevelUp = 0;
    // The level costs 10 of these 100, leaving 90. Bullets and upgrade items are at zero, so the
    // promotion can go through only because its cost is 0 during the tutorial.
    world().Exp(100);
    world().CountBullet(0);
    world().CountUpgradeItem01(0);
    OpenLobby();
    driver().Run(40);
    EXPECT_EQ(link().ctrPlayerLevelUp.get(), panel().ctrPlayerLevelUp.get());
    EXPECT_EQ(link().ctrUpgadeDetail.get(), panel().ctrUpgadeDetail.get());
    ASSERT_NE(dynamic_cast<camp::CtrPlayerDetail_LevelUp*>(link().ctrPlayerLevelUp.get()), nullptr);
    ASSERT_NE(dynamic_cast<camp::CampMgr_SurvivorUpgrade*>(link().ctrUpgadeDetail.get()), nullptr);

    HandPlacement placement;
    placement.blocker = link().objBlock_Cam.get();
    placement.canvas = link().objCanvas_Camera.get();
    placement.anchor = link().posHand_Step22.get();
    placement.type = T::Action_Click_Survival;
    hand().Place(placement);
    Press(T::Action_Click_Survival);
    PlayerInfo& first = *world().listPlayer[0];
    Press(T::Action_Click_Survival_LevelUp);
    EXPECT_EQ(first.playerLevel, 2);
    EXPECT_EQ(world().Exp(), 90);
    Press(T::Action_Click_Survival_Upgrade);
    EXPECT_EQ(dynamic_cast<camp::CampMgr_SurvivorUpgrade*>(link().ctrUpgadeDetail.get())->cost, 0);
    Press(T::Action_Click_Upgrade_Upgrade);
    EXPECT_EQ(first.playerGrade, 1);
    EXPECT_EQ(world().CountBullet(), 0);
    EXPECT_EQ(world().CountUpgradeItem01(), 0);
    EXPECT_EQ(tutorial().stateUpgrade, 1);
    // The result popup is closed by a direct call, not by the hand, and has to go before the
    // hand's closing step.
    tab().panelUpgrade->GetComponent<camp::CampMgr_SurvivorUpgrade>()->panelPopupUpgradeResult->ClickOK();
    driver().Run(40);
    Press(T::Action_Click_Upgrade_Close);
    EXPECT_TRUE(On(tab().panelSuvivor));
    Press(T::Action_Click_Survival_Close);
    EXPECT_EQ(tutorial().indexTutorial, 29);
}

}  // namespace
}  // namespace campz::test
