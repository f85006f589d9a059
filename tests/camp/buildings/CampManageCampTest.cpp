/*
 * Tests the camp view of the manage panel: six building rows with level, gauge, price, days left
 * and warnings, and the upgrade and help buttons on them. The tests set levels and stocks on the
 * world, refresh the rows through SetData and read the labels. An upgrade made here pays and
 * raises the building at once, without the construction timers of MgrTime. Rows show the world as
 * it was at the last refresh, so a change to the world must be followed by SetData before reading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp/buildings/CampManageCamp.h"
#include "camp/manage/CtrCampManages.h"
#include "camp/rules/BuildingRules.h"
#include "game_state/time/MgrTime.h"
#include "platform/ui/LocalizedText.h"
#include "tests/support/CampFixture.h"

namespace campz::test {
namespace {

using camp::Building;
using camp::BuildingRules;

class CampManageCampTest : public CampLobbyFixture {
protected:
    void SetUp() override { OpenLobby(); }

    void OpenCamp() {
        lobby().OpenAgit();
        // Thirty frames let the slide-in finish, so the tests work on a view at rest.
        driver().Run(30);
    }
    camp::CtrCampManages& panel() {
        return *dynamic_cast<camp::CtrCampManages*>(lobby().ctrCampManages.get());
    }
    platform::GameObject& view() { return *panel().panels[0]; }
    camp::CampManageCamp& camp() { return *view().GetComponent<camp::CampManageCamp>(); }
    // Farm leaves the switch and is returned after it, so the function ends in a return for any
    // value of the enum.
    camp::PanelBaseCamp_Row& Row(Building building) {
        camp::CampManageCamp& c = camp();
        switch (building) {
            case Building::WaterInven:
                return *c.itemWaterInven;
            case Building::FoodInven:
                return *c.itemFoodInven;
            case Building::Wall:
                return *c.itemWall;
            case Building::Fence:
                return *c.itemFence;
            case Building::Well:
                return *c.itemWell;
            case Building::Farm:
                break;
        }
        return *c.itemFarm;
    }
    void SetLevel(Building building, int level) {
        switch (building) {
            case Building::WaterInven:
                return world().LevelWaterInven(level);
            case Building::FoodInven:
                return world().LevelFoodInven(level);
            case Building::Wall:
                return world().LevelDefenceWall(level);
            case Building::Fence:
                return world().LevelFence(level);
            case Building::Well:
                return world().LevelWell(level);
            case Building::Farm:
                return world().LevelFarm(level);
        }
    }
    // The fence is paid for in fence material and the other buildings in wood, so a row's stock
    // depends on its building.
    void SetStock(Building building, int count) {
        if (building == Building::Fence) {
            world().CountFence(count);
        } else {
            world().CountWood(count);
        }
    }
    static bool Disabled(const camp::PanelBaseCamp_Row& row) { return row.objDisableButton->activeSelf(); }
    int HelpCopies(std::string_view key) { return CountChildren(view(), key); }
};

// One row's expected display. The level is the stored number, while levelText is what the label
// shows, which for some buildings is one higher.
struct RowCase {
    const char* name;
    Building building;
    int level;
    int price;
    std::string levelText;
    std::string gauge;
};

// The tank, the food store and the wall show their stored level plus one; the fence, the well and
// the farm show it unchanged. The fence adds 6 percent a level, so level 29 gives 174. A wall at
// level 1 holds 87 percent on day 1, against 74 for a bare one.
TEST_F(CampManageCampTest, EachRowShowsItsLevelGaugeAndPriceAndIsDisabledOnlyWhileShortOfTheMaterial) {
    const std::vector<RowCase> cases = {
        {"tank at 0", Building::WaterInven, 0, 10, "Lv.1", "50/200"},
        {"tank at 1", Building::WaterInven, 1, 47, "Lv.2", "50/200"},
        {"tank at 3", Building::WaterInven, 3, 150, "Lv.4", "50/200"},
        {"food store at 98", Building::FoodInven, 98, 19691, "Lv.99", "70/300"},
        {"wall at 1", Building::Wall, 1, 60, "Lv.2", "87.00%"},
        {"fence at 0", Building::Fence, 0, 10, "Lv.0", "+0%"},
        {"fence at 1", Building::Fence, 1, 20, "Lv.1", "+6%"},
        {"fence at 2", Building::Fence, 2, 40, "Lv.2", "+12%"},
        {"fence at 5", Building::Fence, 5, 120, "Lv.5", "+30%"},
        {"fence at 29", Building::Fence, 29, 1920, "Lv.29", "+174%"},
        {"well at 1", Building::Well, 1, 66, "Lv.1", "+5"},
        {"farm at 1", Building::Farm, 1, 66, "Lv.1", "+5"},
    };
    // Survivors, day, stocks and capacities are fixed here because the gauges depend on them:
    // 50/200 for water and 70/300 for food.
    world().listPlayer.clear();
    world().CountDay(1);
    world().TotalCountWater(200);
    world().CountWater(50);
    world().TotalCountFood(300);
    world().CountFood(70);
    OpenCamp();
    for (const RowCase& each : cases) {
        SCOPED_TRACE(each.name);
        // Puts the buildings back to level 0 first, so that levels from earlier cases do not leak
        // into this one.
        for (Building other : camp::kBuildings) {
            SetLevel(other, 0);
        }
        SetLevel(each.building, each.level);
        camp::PanelBaseCamp_Row& row = Row(each.building);
        EXPECT_EQ(row.GetPrice(), each.price);
        // One unit short must disable the button, and the exact price must enable it again, which
        // pins the comparison at the boundary.
        SetStock(each.building, each.price - 1);
        camp().SetData();
        EXPECT_EQ(row.textLevel->text(), each.levelText);
        EXPECT_EQ(row.textGauge->text(), each.gauge);
        EXPECT_EQ(row.textPrice->text(), std::to_string(each.price));
        EXPECT_EQ(row.textPrice_Disable->text(), std::to_string(each.price));
        EXPECT_TRUE(Disabled(row));
        SetStock(each.building, each.price);
        camp().SetData();
        EXPECT_FALSE(Disabled(row));
    }
}

// Three reasons to refuse with plenty of material in stock: the food store at its top of 99, shown
// as Lv.100, the fence at its top of 30, and the wall with a construction running.
TEST_F(CampManageCampTest, ARowIsDisabledAtItsTopAndWhileItsConstructionRunsAndItsUpgradeThenDoesNothing) {
    OpenCamp();
    world().CountWood(1'000'000);
    world().CountFence(1'000'000);
    world().LevelFoodInven(99);
    world().LevelFence(30);
    MgrTime::Instance()->bBuilding05 = true;
    camp().SetData();
    EXPECT_EQ(Row(Building::FoodInven).textLevel->text(), "Lv.100");
    for (Building building : {Building::FoodInven, Building::Fence, Building::Wall}) {
        camp::PanelBaseCamp_Row& row = Row(building);
        EXPECT_TRUE(Disabled(row)) << row.gameObject().name();
        // Pressed although the button is disabled: the upgrade has to refuse by itself, without
        // payment, change of level or toast.
        row.ClickUpgrade();
    }
    EXPECT_EQ(world().LevelFoodInven(), 99);
    EXPECT_EQ(world().LevelFence(), 30);
    EXPECT_EQ(world().LevelDefenceWall(), 0);
    EXPECT_EQ(world().CountWood(), 1'000'000);
    EXPECT_EQ(world().CountFence(), 1'000'000);
    EXPECT_EQ(BottomToast(), "");
}

// One tank situation: how many survivors draw on the stock, and the caption, number and warning
// expected from it. An empty days text means that no number is checked.
struct DaysCase {
    const char* name;
    int survivors;
    int stock;
    std::string term;
    std::string days;
    bool warning;
};

// Days left are the stock divided by the daily use, rounded down: 39 / 10 gives 3 and warns, 40 /
// 10 gives 4 and does not. Zero days do not warn either, and without any use the row shows the
// plain good state.
TEST_F(CampManageCampTest, TheTankRowsTellTheDaysLeftAndWarnOnlyOfOneToThreeDays) {
    const std::vector<DaysCase> cases = {
        {"no use", 0, 50, "양호", "", false},
        {"0 days", 1, 5, "일 후 식수 고갈", "0", false},
        {"1 day", 1, 10, "일 후 식수 고갈", "1", true},
        {"3 days", 1, 39, "일 후 식수 고갈", "3", true},
        {"4 days", 1, 40, "일 후 식수 고갈", "4", false},
    };
    OpenCamp();
    world().TotalCountWater(1000);
    camp::PanelBaseCamp_Row& row = Row(Building::WaterInven);
    for (const DaysCase& each : cases) {
        SCOPED_TRACE(each.name);
        // Each survivor uses 10 water a day and no food, so the stock divided by ten is the number
        // of days.
        Survivors(each.survivors, 10, 0);
        world().CountWater(each.stock);
        row.SetData();
        // The caption is a translated term with the number as a parameter, so the test reads the
        // LocalizedText beside the label and not the finished text.
        const platform::LocalizedText& days =
            *row.textLeftDay->gameObject().GetComponent<platform::LocalizedText>();
        EXPECT_EQ(days.term(), each.term);
        if (!each.days.empty()) {
            EXPECT_EQ(days.parameter("leftday"), each.days);
        }
        EXPECT_EQ(row.objWarning->activeSelf(), each.warning);
        EXPECT_EQ(row.textLeftDay->color(),
                  each.warning ? BuildingRules::kWarningRed : BuildingRules::kGoodGreen);
        EXPECT_EQ(row.imgBGState->sprite(), row.spriteBGState[each.warning ? 1 : 0].name);
    }
    Survivors(1, 0, 10);
    // The food row follows the same rule: 20 food at 10 a day is 2 days, inside the warning range.
    world().CountFood(20);
    Row(Building::FoodInven).SetData();
    EXPECT_EQ(
        Row(Building::FoodInven).textLeftDay->gameObject().GetComponent<platform::LocalizedText>()->term(),
        "일 후 식량 고갈");
    EXPECT_TRUE(Row(Building::FoodInven).objWarning->activeSelf());
}

TEST_F(CampManageCampTest, TheWallRowWarnsOfDangerAtThirtyPercentOrLess) {
    // The limit itself counts as danger; a hundredth of a percent above it does not.
    EXPECT_TRUE(BuildingRules::WallInDanger(30.f));
    EXPECT_FALSE(BuildingRules::WallInDanger(30.01f));
    world().listPlayer.clear();
    OpenCamp();
    camp::PanelBaseCamp_Row& row = Row(Building::Wall);
    // A bare wall holds 100 - 26 x day percent.
    for (const auto& [day, danger] : std::vector<std::pair<int, bool>>{{2, false}, {3, true}, {9, true}}) {
        // Day 2 leaves 100 - 52 = 48 percent and day 3 leaves 22, so the warning starts between
        // them. Day 9 would give -134, which the gauge shows as 0.00%.
        world().CountDay(day);
        row.SetData();
        EXPECT_EQ(row.textLeftDay->text(), danger ? "위험" : "양호") << day;
        EXPECT_EQ(row.objWarning->activeSelf(), danger) << day;
        EXPECT_EQ(row.textLeftDay->color(), danger ? BuildingRules::kWarningRed : BuildingRules::kGoodGreen);
    }
    EXPECT_EQ(row.textGauge->text(), "0.00%");
}

TEST_F(CampManageCampTest, ADirectUpgradePaysRaisesTheBuildingRefreshesTheRowsAndToastsWithoutAConstruction) {
    // Exactly the price of the first tank upgrade, so the payment leaves no wood at all.
    world().CountWood(10);
    world().LevelWaterInven(0);
    OpenCamp();
    EXPECT_FALSE(Disabled(Row(Building::WaterInven)));
    Row(Building::WaterInven).ClickUpgrade();
    EXPECT_EQ(world().CountWood(), 0);
    EXPECT_EQ(world().LevelWaterInven(), 1);
    EXPECT_EQ(world().TotalCountWater(), 200);
    EXPECT_EQ(Row(Building::WaterInven).textLevel->text(), "Lv.2");
    // The well was not touched. Its button turns off because the upgrade refreshes the other rows
    // too and the wood is now 0.
    EXPECT_TRUE(Disabled(Row(Building::Well))) << "every row reads the wood left";
    EXPECT_FALSE(MgrTime::Instance()->bBuilding01);
    EXPECT_EQ(BottomToast(), "물탱크가 업그레이드 되었습니다.");

    world().CountFence(25);
    world().LevelFence(1);
    Row(Building::Fence).ClickUpgrade();
    // Going from level 1 to 2 costs 20 of the 25 fence material and leaves 5.
    EXPECT_EQ(world().CountFence(), 5);
    EXPECT_EQ(world().LevelFence(), 2);
    EXPECT_EQ(Row(Building::Fence).textLevel->text(), "Lv.2");
}

TEST_F(CampManageCampTest, ShortOfWoodAnUpgradeDoesNothingSilently) {
    world().CountWood(9);
    OpenCamp();
    // Drops the sounds made while opening, so that the empty result below speaks for the press
    // alone.
    SoundsSince();
    Row(Building::WaterInven).ClickUpgrade();
    EXPECT_EQ(world().CountWood(), 9);
    EXPECT_EQ(world().LevelWaterInven(), 0);
    EXPECT_TRUE(SoundsSince().empty());
    EXPECT_EQ(BottomToast(), "");
}

TEST_F(CampManageCampTest, TheTanksAndTheWallOpenTheirHelpUnderTheViewTheOtherRowsNone) {
    OpenCamp();
    // The info button is pressed on all six rows, but only three help popups may appear, one copy
    // of each. The child count at the end would reveal a popup opened by one of the other rows.
    for (Building building : camp::kBuildings) {
        Row(building).ClickInfo();
    }
    EXPECT_EQ(HelpCopies("Popup_help_camp_water"), 1);
    EXPECT_EQ(HelpCopies("Popup_help_camp_food"), 1);
    EXPECT_EQ(HelpCopies("Popup_help_camp_defence"), 1);
    EXPECT_EQ(view().children().size(), 5u) << "the summary, the rows and the three help popups";
}

TEST_F(CampManageCampTest, TheViewSlidesInWhenShownAndIsPutOutOfSightWhenHidden) {
    lobby().OpenAgit();
    driver().Step();
    // One frame after opening, the view is still to the right of its resting place at 0; it
    // reaches it within the next thirty frames.
    EXPECT_GT(view().transform().localPosition().x, 0.f);
    driver().Run(30);
    EXPECT_EQ(view().transform().localPosition().x, 0.f);
    // Choosing another tab moves the hidden view back out to x = 1500, where the next showing can
    // slide it in from.
    panel().SeletTap(2);
    EXPECT_EQ(view().transform().localPosition().x, 1500.f);
}

}  // namespace
}  // namespace campz::test
