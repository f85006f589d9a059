/*
 * Checks one map's stage list through the real panel, from the world map's button to the start of
 * a battle. Most tests edit the stage records or chest states held by MgrData, list again through
 * SetStageListItem or DropdownStageLevel, then compare the views with the records. Each difficulty
 * has stars and chest states of its own, while the ten rows and three chests on screen are shared
 * by all three. Claims, menu choices and stage choices go through button presses, so their sounds,
 * saves and payments can be checked too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "battle/game/CtrGame.h"
#include "game_state/data/MgrData.h"
#include "game_state/records/MapItemInfo.h"
#include "tests/world_map/map/MapFixture.h"
#include "world_map/stage/CtrStageRewardItem.h"
#include "world_map/stage/DropdownMenu.h"
#include "world_map/stage/ListItem_Stage.h"

namespace campz::test {
namespace {

// The stage list of map 101 (icon 1), opened from the world map's stages button.
class StagePanelTest : public MapFixture {
protected:
    static constexpr int32_t kMap = 101;

    // Gives the live record, the same one the panel works on, so an edit here counts at the next
    // listing.
    MapItemInfo& Info() { return *MgrData::Instance()->GetMapInfo(kMap); }
    CtrStagePanel& Stage() { return *panel->_PanelStage; }
    // Counts from 0: Entry(0) is the row labelled 1 and Entry(9) the row labelled 10.
    ListItem_Stage& Entry(std::size_t k) { return *Stage().stages.at(k); }
    CtrStageRewardItem& Chest(std::size_t k) { return *Stage().rewards.at(k); }
    DropdownMenu& Menu() { return *Stage().dropDownMenu; }
    // Choose(1) comes before the stages button because it selects the map whose stages are listed.
    // The second of frames then lets the panel open before a test reads it.
    void OpenStages() {
        ShowMap();
        Choose(1);
        Press(panel->buttonStageReady);
        Run(kFramesPerSecond);
    }
    // Fills the stages from the front with at most three stars each: 10 gives 3, 3, 3, 1 and zeros
    // after that. Every count is overwritten, so no stars of an earlier call remain. What exceeds
    // three a stage is dropped, and the total must not be negative, or the first stage would get a
    // negative count.
    static void GiveStars(std::vector<MapStageInfo>& list, int32_t stars) {
        for (MapStageInfo& stage : list) {
            stage.countStar = std::min(stars, 3);
            stars -= stage.countStar;
        }
    }
    bool Shown(const platform::Ref<platform::GameObject>& view) { return view && view->activeSelf(); }
    // Gives the index of the first active mode object, which the tests compare with the chest's
    // state: 0 not reached, 1 claimable, 2 claimed. With none active it gives -1, which equals no
    // state and so fails the comparison.
    int32_t ShownMode(CtrStageRewardItem& chest) {
        for (std::size_t k = 0; k < chest.objModes.size(); ++k) {
            if (Shown(chest.objModes[k])) {
                return static_cast<int32_t>(k);
            }
        }
        return -1;
    }
};

TEST_F(StagePanelTest, AFreshMapListsEasyWithStageOneOpenAndTheFavouriteTurningTheTypes) {
    // Set before the opening, because the listing is what replaces a negative value.
    world().indexFavoriteWeapon = -1;
    OpenStages();
    EXPECT_EQ(Stage().textCountStar->text(), "0/30");
    EXPECT_EQ(MgrData::Instance()->mapInfo, MgrData::Instance()->GetMapInfo(kMap));
    EXPECT_EQ(Info().listStageInfo_Easy[0].stateClear, 1);
    EXPECT_EQ(Entry(0).mode, StageItem_Mode::Ready);
    EXPECT_EQ(Entry(0).textStageNum->text(), "1");
    EXPECT_TRUE(Shown(Entry(0).objModes[1]));
    EXPECT_FALSE(Shown(Entry(0).objModes[0]));
    for (std::size_t k = 1; k < 10; ++k) {
        EXPECT_EQ(Entry(k).mode, StageItem_Mode::Lock) << k;
    }
    EXPECT_EQ(Entry(9).textStageNum->text(), "10");
    EXPECT_EQ(world().indexFavoriteWeapon, 0) << "a negative favourite is set to 0";
    // The type goes up by one a stage and wraps after 3. With favourite 0 on icon 1, the sixth row
    // has 5 % 4 = 1.
    const std::vector<int32_t> types = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1};
    for (std::size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(Entry(k).bestWeaponType, types[k]) << k;
    }
    EXPECT_EQ(Entry(1).imgWeapon->sprite(), "Weapon_1");
    EXPECT_EQ(Entry(1).imgWeapon->color(), (platform::Color{40.f / 255.f, 47.f / 255.f, 54.f / 255.f, 1.f}));

    // Only this stage gets stars, so the 2 in the header further down comes from it alone.
    Info().listStageInfo_Easy[2].stateClear = 1;
    Info().listStageInfo_Easy[2].countStar = 2;
    MgrData::Instance()->stageMode_MapNumber = 2;
    Stage().SetStageListItem(0);
    EXPECT_EQ(Entry(0).bestWeaponType, 2) << "map icon 2 starts two types further";
    EXPECT_EQ(Entry(2).mode, StageItem_Mode::Ready);
    // The star views count from 0: two stars light indexes 0 and 1 and leave 2 dark.
    EXPECT_TRUE(Shown(Entry(2).objStars[1]));
    EXPECT_FALSE(Shown(Entry(2).objStars[2]));
    EXPECT_EQ(Stage().textCountStar->text(), "2/30");

    // The header is counted anew from zero, but no row is touched, so the third row keeps the
    // Ready mode of the Easy listing before it.
    Stage().SetStageListItem(3);
    EXPECT_EQ(Stage().textCountStar->text(), "0/30") << "a difficulty outside 0-2 lists nothing new";
    EXPECT_EQ(Entry(2).mode, StageItem_Mode::Ready);
}

TEST_F(StagePanelTest, TheChestBandsRaiseOneChestAndNeverLowerAClaimedOne) {
    OpenStages();
    struct Case {
        int32_t stars;
        std::array<int32_t, 3> before, after;
    };
    // Each row sets all three states itself, so the rows don't depend on each other. The bands
    // start at 10, 20 and 30 stars. In the last row 5 stars take the second chest from 1 back to
    // 0, while the first stays at 2 because it is claimed.
    for (const Case& c :
         {Case{9, {1, 0, 0}, {0, 0, 0}}, Case{10, {0, 0, 0}, {1, 0, 0}}, Case{15, {2, 0, 0}, {2, 0, 0}},
          Case{20, {2, 0, 0}, {2, 1, 0}}, Case{30, {2, 2, 0}, {2, 2, 1}}, Case{5, {2, 1, 0}, {2, 0, 0}}}) {
        GiveStars(Info().listStageInfo_Normal, c.stars);
        Info().stageNormalReward01 = c.before[0];
        Info().stageNormalReward02 = c.before[1];
        Info().stageNormalReward03 = c.before[2];
        // The states are recomputed by this listing, so the stars and the states before it must be
        // in place by now.
        Stage().DropdownStageLevel(1);
        EXPECT_EQ(Info().currentStageLevel, 1);
        const std::array<int32_t, 3> after = {Info().stageNormalReward01, Info().stageNormalReward02,
                                              Info().stageNormalReward03};
        EXPECT_EQ(after, c.after) << c.stars << " stars";
        EXPECT_EQ(ShownMode(Chest(0)), c.after[0]);
        // The icon is at full strength only while the chest can be claimed; states 0 and 2 both
        // dim it to half.
        EXPECT_FLOAT_EQ(Chest(1).canvasGroupIcon->alpha(), c.after[1] == 1 ? 1.f : 0.5f);
    }
}

TEST_F(StagePanelTest, AClaimPaysOnceSavesAndClearsTheRedDots) {
    world().groupInfo.Level(10);
    // 12 stars reach the first chest's 10 but not the second's 20. One claimable chest is then the
    // sole reason for the red dots, and claiming it must clear them.
    GiveStars(Info().listStageInfo_Normal, 12);
    OpenStages();
    Stage().DropdownStageLevel(1);
    ASSERT_EQ(Info().stageNormalReward01, 1);
    EXPECT_TRUE(Icon(1).iconRedDot->activeSelf());
    EXPECT_TRUE(panel->objRedDot_StageReady->activeSelf());
    const int32_t bronze = world().CountUpgradeItem01();
    const std::size_t saves = countingWorld().saves.size();
    const int32_t events = CurrencyEvents();
    // Sounds() hands over the clips since its last call, so this drops those of the opening.
    Sounds();

    Press(Chest(0).button);
    EXPECT_EQ(world().CountUpgradeItem01(), bronze + 30);
    EXPECT_EQ(CurrencyEvents(), events + 1) << "paid through the setter";
    EXPECT_EQ(MiddleToast(), "브론즈 뱃지 30개를 획득했습니다.");
    EXPECT_EQ(Info().stageNormalReward01, 2);
    EXPECT_EQ(ShownMode(Chest(0)), 2);
    EXPECT_EQ(countingWorld().saves.size(), saves + 1);
    EXPECT_TRUE(Played(Sounds(), "common_btn_in"));
    EXPECT_FALSE(Icon(1).iconRedDot->activeSelf());
    EXPECT_FALSE(panel->objRedDot_StageReady->activeSelf());

    // A second tap, or a tap on a chest not claimable, pays nothing.
    Press(Chest(0).button);
    // The first chest is now claimed and the second not yet reached, so the two taps cover both
    // states that pay nothing.
    Press(Chest(1).button);
    EXPECT_EQ(world().CountUpgradeItem01(), bronze + 30);
    EXPECT_EQ(world().CountUpgradeItem02(), 0);
    EXPECT_EQ(countingWorld().saves.size(), saves + 1);
    EXPECT_TRUE(Sounds().empty());

    // The Hard chests have states of their own, so the Normal claim above has no effect on them.
    GiveStars(Info().listStageInfo_Hard, 30);
    Stage().DropdownStageLevel(2);
    Press(Chest(2).button);
    EXPECT_EQ(world().CountUpgradeItem03(), 1);
    EXPECT_EQ(Info().stageHardReward03, 2);
}

TEST_F(StagePanelTest, TheDropDownOpensOnATapSwitchesWhenOpenAndResetsWhenHidden) {
    OpenStages();
    Sounds();
    // While the menu is closed, a tap on an entry only unfolds it; choosing takes a second tap.
    Press(Menu().dropdownMenus[0]->GetComponent<platform::Button>());
    Run(kFramesPerSecond / 2);
    EXPECT_TRUE(Menu().isOpen);
    EXPECT_TRUE(Played(Sounds(), "common_btn_close"));
    // The entries unfold downwards in steps of 73, so the third lies at 2 * 73 = 146 below the
    // first.
    EXPECT_FLOAT_EQ(Menu().dropdownMenus[1]->transform().anchoredPosition().y, -73.f);
    EXPECT_FLOAT_EQ(Menu().dropdownMenus[2]->transform().anchoredPosition().y, -146.f);
    EXPECT_FLOAT_EQ(Menu().imageArrow->transform().localEulerZ(), 180.f);

    Press(Menu().dropdownMenus[2]->GetComponent<platform::Button>());
    Run(kFramesPerSecond);
    EXPECT_FALSE(Menu().isOpen);
    EXPECT_EQ(Menu().selectClass, 2);
    EXPECT_EQ(Info().currentStageLevel, 2);
    EXPECT_EQ(MgrData::Instance()->stageMode_Level, 2);
    // Both clips are looked up in one copy, since a second call of Sounds() would no longer hold
    // them.
    const std::vector<std::string> clips = Sounds();
    EXPECT_TRUE(Played(clips, "common_btn_in"));
    EXPECT_TRUE(Played(clips, "common_btn_action"));
    EXPECT_FLOAT_EQ(Menu().dropdownMenus[0]->transform().anchoredPosition().y, 0.f);
    EXPECT_FLOAT_EQ(Menu().canvasGroups[0]->alpha(), 0.f);
    EXPECT_FLOAT_EQ(Menu().canvasGroups[2]->alpha(), 1.f);
    EXPECT_FALSE(Menu().effectFrameImage->gameObject().activeSelf()) << "the flash has faded";

    // The chosen entry again while open lists the same difficulty.
    Press(Menu().dropdownMenus[2]->GetComponent<platform::Button>());
    Run(kFramesPerSecond);
    // The stars change after the menu has opened, so the new total can come only from the listing
    // made by the next tap.
    GiveStars(Info().listStageInfo_Hard, 4);
    Press(Menu().dropdownMenus[2]->GetComponent<platform::Button>());
    EXPECT_EQ(Stage().textCountStar->text(), "4/30");

    Press(Menu().dropdownMenus[2]->GetComponent<platform::Button>());
    Run(5);
    // No frames run after this call, so the menu must be folded and its arrow turned back at once,
    // not by an animation.
    Stage().ClosePanel();
    EXPECT_FALSE(Menu().isOpen);
    EXPECT_FLOAT_EQ(Menu().dropdownMenus[0]->transform().anchoredPosition().y, 0.f);
    EXPECT_FLOAT_EQ(Menu().imageArrow->transform().localEulerZ(), 0.f);
}

TEST_F(StagePanelTest, AReadyStageOpensTheDetailInStageModeAndALockedOneDoesNothing) {
    Survivor();
    OpenStages();
    // The locked row is tried first because a successful choice hides the stage panel.
    Press(Entry(1).button);
    EXPECT_FALSE(detail->gameObject().activeSelf()) << "stage 2 is locked";
    EXPECT_TRUE(Stage().gameObject().activeSelf());

    Press(Entry(0).button);
    EXPECT_EQ(world().battleType, BattleMode_Type::StageMode);
    // The stage number counts from 0, whereas the map number checked below is the icon's and
    // counts from 1.
    EXPECT_EQ(MgrData::Instance()->stageMode_StageNumber, 0);
    EXPECT_TRUE(detail->gameObject().activeSelf());
    EXPECT_EQ(detail->mapData, MgrData::GetMapData(kMap));
    EXPECT_TRUE(detail->objButton_Stage->gameObject().activeSelf());
    EXPECT_FALSE(Stage().gameObject().activeSelf());
    EXPECT_EQ(world().mapID, kMap);
    EXPECT_EQ(MgrData::Instance()->stageMode_MapNumber, 1);
    EXPECT_EQ(MgrData::Instance()->mapInfo->mapID, kMap);
    Run(kFramesPerSecond);
    ASSERT_TRUE(Press(detail->objButton_Stage));
    EXPECT_TRUE(manager().bLoading) << "the battle loads";
    EXPECT_EQ(CtrGame::CheckBattleContext(), "") << "the stage context is complete";
}

}  // namespace
}  // namespace campz::test
