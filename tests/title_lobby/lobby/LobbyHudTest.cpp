/*
 * These cases check the lobby's heads-up widgets against the world's values. The fixture opens a
 * lobby before each case, and the case then writes to world(), refreshes the widget where needed
 * and reads its texts, sliders and colours. Some widgets follow a value through its setter, while
 * others change only on SetData, and the order of writes and refreshes in each case depends on
 * that difference. The later cases click the widgets and the group panel, and look at the popups,
 * sounds and recorded store calls that follow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game_state/records/PlayerInfo.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "platform/scene/Object.h"
#include "platform/ui/LocalizedText.h"
#include "tests/support/LobbyFixture.h"
#include "title_lobby/lobby/hud/LobbyMain_GroupInfo.h"
#include "title_lobby/lobby/hud/LobbyMain_ResourceInfo.h"
#include "title_lobby/lobby/hud/LobbyMain_SurvivalInfo.h"
#include "title_lobby/lobby/hud/PanelSurvivorGroup.h"

namespace campz::test {
namespace {

using Survival = LobbyMain_SurvivalInfo;

class LobbyHudTest : public LobbyFixture {
protected:
    void SetUp() override { OpenLobby(); }

    // The accessors go through lobby() on each call, so they need an open lobby with its widget
    // references set.
    LobbyMain_GroupInfo& group() { return *lobby().lobbyGroupInfo; }
    LobbyMain_ResourceInfo& resources() { return *lobby().lobbyResourceInfo; }
    Survival& survival() { return *lobby().lobbySurvivalInfo; }

    // Owned survivors, each using 10 water and 10 food a night.
    void Own(int count, int infected = 0) {
        // Starts from an empty list, so a second call replaces the survivors; one case goes from
        // seven to one this way.
        world().listPlayer.clear();
        for (int n = 0; n < count; ++n) {
            auto info = std::make_shared<PlayerInfo>();
            info->index = n;
            info->wasteWater = 10;
            info->wasteFood = 10;
            // The first ones are the infected: Own(7, 2) marks survivors 0 and 1 and leaves the
            // other five at 0.
            info->stateSerum = n < infected ? 1 : 0;
            world().listPlayer.push_back(info);
        }
    }
    // Needs a LocalizedText on the same object as the text, since the result is dereferenced
    // without a check.
    static const platform::LocalizedText& TermOf(const platform::Ref<platform::Text>& text) {
        return *text->gameObject().GetComponent<platform::LocalizedText>();
    }
};

TEST_F(LobbyHudTest, TheGroupWidgetFollowsNameLevelAndDayAndShowsAFullGaugeWithoutANextLevel) {
    // No SetData follows these three writes: the texts have to change through the setters alone.
    world().groupInfo.GroupName("Night Owls");
    world().groupInfo.Level(4);
    world().CountDay(12);
    EXPECT_EQ(group().textGroupName->text(), "Night Owls");
    EXPECT_EQ(group().textLevel->text(), "4");
    EXPECT_EQ(group()._countDayParamsManager->parameter("leftday"), std::optional<std::string>("12"));

    // The level counters are plain fields that announce nothing, so the gauge needs a SetData
    // call; 1 of 4 gives 0.25.
    world().groupInfo.count_Nextlevel = 1;
    world().groupInfo.totalCount_Nextlevel = 4;
    group().SetData();
    EXPECT_FLOAT_EQ(group().sliderExp->value(), 0.25f);
    // With a total of 0 there is nothing to divide by, and the gauge shows 1 instead.
    world().groupInfo.totalCount_Nextlevel = 0;
    group().SetData();
    EXPECT_FLOAT_EQ(group().sliderExp->value(), 1.f);
}

TEST_F(LobbyHudTest, TheResourceWidgetFillsItselfATenthOfASecondInFollowsItsMirrorsAndStopsWhenDestroyed) {
    // Written before the widget fills itself. At 60 frames a second a tenth of a second is six
    // frames, so the text is still empty after four and filled after eight.
    world().CountCap(321);
    driver().Run(4);
    EXPECT_EQ(resources().textCountCap->text(), "");
    driver().Run(4);
    EXPECT_EQ(resources().textCountCap->text(), "321");
    // Counted after the first fill, when the widget's own subscription is included; the count must
    // drop by exactly one once the widget is gone.
    const std::size_t followers = world().CountFenceRp.SubscriberCount();
    world().CountFence(9);
    EXPECT_EQ(resources().textCountFence->text(), "9");

    // The step lets the destruction take effect before the subscribers are counted again.
    platform::Object::Destroy(resources().gameObject());
    driver().Step();
    EXPECT_EQ(world().CountFenceRp.SubscriberCount(), followers - 1);
    // Nothing is checked here: the write only has to pass without reaching the destroyed widget.
    world().CountFence(10);
}

TEST_F(LobbyHudTest, TheDaysLeftShowTheirTermNumberAndColourAtEachEdgeOfTheirBands) {
    struct Row {
        int32_t well;
        int32_t water;
        const char* term;
        std::optional<std::string> days;
        platform::Color colour;
    };
    // One survivor uses 10 water a night. A level 2 well gives 10, so the first row is covered and
    // has no number. Without a well, 40 water lasts 4 days in the normal colour, while 30 and 10
    // last 3 and 1 in the colour for few days. At 0 days the normal colour is back.
    const Row rows[] = {
        {2, 500, Survival::kCoveredTerm, std::nullopt, Survival::kDaysLeft},
        {0, 40, Survival::kDaysTerm, "4", Survival::kDaysLeft},
        {0, 30, Survival::kDaysTerm, "3", Survival::kFewDaysLeft},
        {0, 10, Survival::kDaysTerm, "1", Survival::kFewDaysLeft},
        {0, 0, Survival::kDaysTerm, "0", Survival::kDaysLeft},
    };
    Own(1);
    // At 10 food a night this is 2 days, the number that must stay the same in every row while the
    // water changes.
    world().CountFood(20);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "well " << row.well << " water " << row.water);
        world().LevelWell(row.well);
        world().CountWater(row.water);
        survival().SetData();
        const platform::LocalizedText& water = TermOf(survival().textWaterLeft);
        EXPECT_EQ(water.term(), row.term);
        // The covered row has no day count, so only its term and colour are checked.
        if (row.days) {
            EXPECT_EQ(water.parameter("leftday"), row.days);
        }
        const platform::Color colour = survival().textWaterLeft->color();
        // Green and alpha are enough for this comparison; the other channels are not looked at.
        EXPECT_FLOAT_EQ(colour.g, row.colour.g);
        EXPECT_FLOAT_EQ(colour.a, row.colour.a);
        // The food keeps its own count.
        EXPECT_EQ(TermOf(survival().textFoodLeft).parameter("leftday"), std::optional<std::string>("2"));
        // Nothing switches the warning marks, short of water or not.
        for (const auto* mark : {&survival().objWarningMarkWater, &survival().objWarningMarkFood,
                                 &survival().objWarningMarkPalyer, &survival().objWarningMarkWall}) {
            EXPECT_FALSE((*mark)->activeSelf());
        }
    }
}

TEST_F(LobbyHudTest, TheSurvivalPanelWritesLevelsBalancesWallSurvivorsGaugesAndTheSearchButton) {
    // The two stores and the defence wall count from 0 and are shown one higher, so 0 reads Lv.1
    // and 2 reads Lv.3. The well, farm and fence show their level as it is.
    world().LevelWaterInven(0);
    world().LevelFoodInven(2);
    world().LevelWell(2);
    world().LevelFarm(1);
    world().LevelDefenceWall(1);
    world().LevelFence(3);
    // Two of the seven are infected, which is why the count below reads 5/7, the healthy over all
    // owned.
    Own(7, 2);
    world().CountWater(50);
    world().TotalCountWater(200);
    // The same flag that locks the store also hides the search button; setting it back further
    // down brings the button back after SetData.
    MgrTutorial::Instance()->bEnableButton_Store = false;
    survival().SetData();
    EXPECT_EQ(survival().textLevel_Water->text(), "Lv.1");
    EXPECT_EQ(survival().textLevel_Food->text(), "Lv.3");
    EXPECT_EQ(survival().textLevel_Well->text(), "Lv.2");
    EXPECT_EQ(survival().textLevel_Farm->text(), "Lv.1");
    EXPECT_EQ(survival().textLevel_DefenceWall->text(), "Lv.2");
    EXPECT_EQ(survival().textLevel_Fence->text(), "Lv.3");
    EXPECT_EQ(survival().textPlayerCountInfo->text(), "5/7");
    // 50 of a possible 200 fills a quarter of the gauge.
    EXPECT_FLOAT_EQ(survival().sliderWater->value(), 0.25f);
    EXPECT_FALSE(survival().objLobbyButton_SearchPlayer->activeSelf());

    // Seven survivors use 70 a night: the wells give 10, the farm 5.
    EXPECT_EQ(survival().textWaste_Water->text(), "-60/day");
    EXPECT_FLOAT_EQ(survival().textWaste_Water->color().r, Survival::kNegativeBalance.r);
    // One survivor uses 10 of each. Water comes to 10 - 10 = 0, which is written with a plus sign
    // and in the positive colour, and food to 5 - 10 = -5.
    Own(1);
    MgrTutorial::Instance()->bEnableButton_Store = true;
    survival().SetData();
    EXPECT_EQ(survival().textWaste_Water->text(), "+0/day");
    EXPECT_FLOAT_EQ(survival().textWaste_Water->color().g, Survival::kPositiveBalance.g);
    EXPECT_EQ(survival().textWaste_Food->text(), "-5/day");
    EXPECT_TRUE(survival().objLobbyButton_SearchPlayer->activeSelf());

    // No survivors on the first day: 1 - 1.3 / 5, in per cent.
    world().listPlayer.clear();
    // Both were raised at the top of the case, and the 74.00% below is the figure for level 0.
    world().LevelDefenceWall(0);
    world().LevelFence(0);
    world().CountDay(1);
    survival().SetData();
    EXPECT_EQ(survival().textWallLeft->text(), "74.00%");
}

TEST_F(LobbyHudTest, TheBuildingPopupsToggleAndSwitch) {
    // Called only to drop the sounds of the lobby opening, so that the list at the end holds the
    // clicks alone.
    SoundsSince();
    survival().ClickWell();
    EXPECT_TRUE(survival().objPopupWell->activeSelf());
    survival().ClickWell();
    EXPECT_FALSE(survival().objPopupWell->activeSelf());
    // Opened a third time so that the farm click has an open popup to close.
    survival().ClickWell();
    survival().ClickFarm();
    EXPECT_FALSE(survival().objPopupWell->activeSelf());
    EXPECT_TRUE(survival().objPopupFarm->activeSelf());
    // Switched off by hand first, so the check below proves that ClickWall turns this second part
    // on too.
    survival().objPopupWall_02->SetActive(false);
    survival().ClickWall();
    EXPECT_TRUE(survival().objPopupWall->activeSelf());
    EXPECT_TRUE(survival().objPopupWall_02->activeSelf());
    EXPECT_FALSE(survival().objPopupFarm->activeSelf());
    survival().ClosePopup();
    EXPECT_FALSE(survival().objPopupWall->activeSelf());
    // Five clicks give five sounds, closing clicks included, and the wall's click uses the fence's
    // sound. ClosePopup adds none.
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"lobby_btn_well", "lobby_btn_well", "lobby_btn_well",
                                                       "lobby_btn_farm", "lobby_btn_fence"}));
}

TEST_F(LobbyHudTest, TheStoreButtonsActOnlyOnceTheStoreIsUnlocked) {
    const platform::GameObject& store = lobby().panelStore->gameObject();
    MgrTutorial::Instance()->bEnableButton_Store = false;
    // While the store is locked, neither the resource bar nor the survival panel may reach it.
    resources().ClickBulletStore();
    survival().ClickAddWater();
    EXPECT_TRUE(CallsOf(&store).empty());

    MgrTutorial::Instance()->bEnableButton_Store = true;
    resources().ClickBulletStore();
    survival().ClickAddFood();
    resources().ClickWaterStore();
    // Bullets open tab 3, while food and water share tab 2.
    EXPECT_EQ(CallsOf(&store), (std::vector<std::string>{"OpenStore 3", "OpenStore 2", "OpenStore 2"}));
}

TEST_F(LobbyHudTest, TheGroupPanelSlidesToTheRenamePopupAndBackBeforeItCloses) {
    lobby().OpenSurvivorGroup();
    PanelSurvivorGroup& panel = *lobby().panelSurvivorGroup->GetComponent<PanelSurvivorGroup>();
    platform::GameObject& rename = panel.chageNamePopup->gameObject();
    ASSERT_TRUE(driver().Press("Canvas_Panels/PanelSurvivorGroup/btnChange"));
    // The flag and the rename popup change at the press itself, before the slide has run.
    EXPECT_TRUE(panel.isNameChangeOn);
    EXPECT_TRUE(rename.activeSelf());
    // Fifteen frames, a quarter of a second, cover the slide and the change of title. The group
    // part is off by then, and the title is fully visible again.
    driver().Run(15);
    EXPECT_FLOAT_EQ(panel.panels->transform().localPosition().x, PanelSurvivorGroup::kRenameX);
    EXPECT_FALSE(panel.groupPanel->activeSelf());
    EXPECT_EQ(panel.barTitle->text(), PanelSurvivorGroup::kRenameTitle);
    EXPECT_FLOAT_EQ(panel.barTitle->alpha(), 1.f);

    ASSERT_TRUE(driver().Press("Canvas_Panels/PanelSurvivorGroup/btnBack"));
    EXPECT_FALSE(panel.isNameChangeOn);
    // On the way back the group part has to be on from the start of the slide, while the rename
    // popup goes off only at its end.
    EXPECT_TRUE(panel.groupPanel->activeSelf());
    driver().Run(15);
    EXPECT_FLOAT_EQ(panel.panels->transform().localPosition().x, 0.f);
    EXPECT_FALSE(rename.activeSelf());
    EXPECT_EQ(panel.barTitle->text(), PanelSurvivorGroup::kGroupTitle);
    EXPECT_TRUE(panel.gameObject().activeSelf());

    // The first press left the panel open because it only ended the renaming; with that flag off,
    // the second one closes it.
    ASSERT_TRUE(driver().Press("Canvas_Panels/PanelSurvivorGroup/btnBack"));
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

}  // namespace
}  // namespace campz::test
