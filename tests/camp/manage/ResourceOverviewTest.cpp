/*
 * Opens the camp from the lobby and checks the views that show the world's stocks: the resources
 * view with its left and right halves, the summary on the camp page, and the battle-item list. A
 * test sets values on the shared world, opens or refills a view by a button or its handler, steps
 * the driver, and compares texts, colours and positions. The left half and the summary are filled
 * at one moment, while the right half follows later writes, so the order of setting and opening
 * matters. The last test uses a lobby without the camp's templates, where the battle-item list has
 * nothing to be built from.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "camp/manage/CampManageResource.h"
#include "camp/manage/CtrCampManages.h"
#include "camp/manage/PanelBattleItemInfo.h"
#include "camp/manage/PanelResourceInfo.h"
#include "game_state/records/PlayerInfo.h"
#include "platform/scene/Object.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/support/CampFixture.h"

namespace campz::test {
namespace {

const platform::Color kRed{1.f, 0.f, 0.f};

class ResourceOverviewTest : public CampLobbyFixture {
protected:
    void SetUp() override { OpenLobby(); }

    // Comes first in each camp test, because panel() and the lookups built on it search inside the
    // camp panel.
    void OpenCamp() {
        lobby().OpenAgit();
        driver().Run(30);
    }
    platform::GameObject& panel() { return lobby().ctrCampManages->gameObject(); }
    platform::GameObject& Child(std::string_view path) {
        platform::GameObject* child = panel().FindChild(path);
        EXPECT_NE(child, nullptr) << path;
        return *child;
    }
    CampManageResource& resources() {
        return *Child("CampManageResource").GetComponent<CampManageResource>();
    }
    PanelResourceInfo& summary() {
        return *Child("views/panelCamp/PanelResourceInfo").GetComponent<PanelResourceInfo>();
    }
    // Goes through the Button component instead of calling the handler, so a test that presses
    // also covers the link from button to handler. Callers assert the result.
    static bool Press(platform::GameObject& object) {
        return object.GetComponent<platform::Button>()->Press();
    }
    // The view slides along x only: kHiddenX while it is hidden, 0 once it is in place.
    float ViewX() { return resources().transform().localPosition().x; }

    // The battle-item list under the lobby's panel canvas, or null.
    PanelBattleItemInfo* BattleItemList() {
        for (platform::GameObject* child : lobby().canvasPanels->children()) {
            if (auto* list = child->GetComponent<PanelBattleItemInfo>()) {
                return list;
            }
        }
        return nullptr;
    }
};

TEST_F(ResourceOverviewTest, TheResourcesViewSlidesInWhenShownAndIsOutOfSightAtOnceWhenHidden) {
    OpenCamp();
    EXPECT_FALSE(resources().gameObject().activeSelf());
    EXPECT_EQ(ViewX(), CampManageResource::kHiddenX);
    ASSERT_TRUE(Press(Child("views/panelCamp/PanelResourceInfo/btnResource")));
    EXPECT_TRUE(resources().gameObject().activeSelf());
    // Part of the way through, the view must lie strictly between 0 and kHiddenX, which a jump
    // straight to the end would fail. After 13 in all it must rest at exactly 0.
    driver().Run(6);
    EXPECT_GT(ViewX(), 0.f);
    EXPECT_LT(ViewX(), CampManageResource::kHiddenX);
    driver().Run(7);
    EXPECT_EQ(ViewX(), 0.f);
    EXPECT_EQ(panel().GetComponent<camp::CtrCampManages>()->selectTapIndex, 0) << "not a tab of its own";

    ASSERT_TRUE(Press(Child("CampManageResource/btnClose")));
    EXPECT_FALSE(resources().gameObject().activeSelf());
    // The driver is not run between the press and this check, so closing itself has to put the
    // view back at kHiddenX. A slide out would still be on its way here.
    EXPECT_EQ(ViewX(), CampManageResource::kHiddenX);
}

TEST_F(ResourceOverviewTest, TheLeftSideShowsTheDaySurvivorsDefenceAndTheDaysBalances) {
    OpenCamp();
    world().CountDay(12);
    world().LevelWell(2);
    world().LevelFarm(3);
    // Three survivors use 8 water and 5 food each, so 24 and 15 a day. The well at level 2 gives
    // 10 and the farm at level 3 gives 15, which leaves 10 - 24 = -14 water and 15 - 15 = 0 food.
    Survivors(3, 8, 5);
    ASSERT_EQ(world().GetAddWater() - world().GetWasteWater(), -14);
    ASSERT_EQ(world().GetAddFood() - world().GetWasteFood(), 0);
    resources().ClickOpen();
    // The reference stays good over the later close and reopen, since closing only deactivates the
    // view.
    const CampMgr_Resource_Left& left = *resources().infoLeft;
    EXPECT_EQ(left.textCountDay->parameter("leftday"), "12");
    EXPECT_EQ(left.textCountPlayer->text(), "3");
    // The expected text is built from the world's own rate, so this pins the format and the
    // percent sign, not the value of the rate.
    EXPECT_EQ(
        left.textDefenceRate->text(),
        platform::NumberText::Format(world().DefenceWallRate(), platform::NumberText::Pattern::N1) + "%");
    EXPECT_EQ(left.textWater_Add->text(), "+10");
    EXPECT_EQ(left.textWater_Waste->text(), "-24");
    EXPECT_EQ(left.textWater_Total->text(), "-14");
    EXPECT_EQ(left.textWater_Total->color(), (platform::Color{207.f / 255.f, 4.f / 255.f, 39.f / 255.f}));
    EXPECT_EQ(left.textFood_Add->text(), "+15");
    EXPECT_EQ(left.textFood_Waste->text(), "-15");
    // A balance of exactly zero counts as the good case: it gets a plus sign and the green, while
    // the negative water balance gets the red.
    EXPECT_EQ(left.textFood_Total->text(), "+0");
    EXPECT_EQ(left.textFood_Total->color(), (platform::Color{82.f / 255.f, 174.f / 255.f, 60.f / 255.f}));

    world().CountDay(13);
    EXPECT_EQ(left.textCountDay->parameter("leftday"), "12") << "a snapshot of the showing";
    resources().ClickClose();
    resources().ClickOpen();
    EXPECT_EQ(left.textCountDay->parameter("leftday"), "13");
}

TEST_F(ResourceOverviewTest, TheRightSideFollowsEachMirrorRedAtZeroUntilItIsDestroyed) {
    OpenCamp();
    resources().ClickOpen();
    // One step runs between the opening and the first write, so the counters are bound by the time
    // the setters are called.
    driver().Step();
    World& w = world();
    using Setter = void (World::*)(int32_t);
    // The alias's signature picks the setter where an accessor also has a getter of the same name.
    // The order is that of the texts flattened below, so entry k must drive text k; a new counter
    // has to go into the matching place.
    const std::array<Setter, 18> setters = {
        &World::CountWater,         &World::CountFood,          &World::CountWood,
        &World::CountFence,         &World::CountSerum,         &World::CountFuel,
        &World::CountParts,         &World::CountUpgradeItem03, &World::CountUpgradeItem02,
        &World::CountUpgradeItem01, &World::CountArmor,         &World::CountBomb,
        &World::CountKnife,         &World::CountCan,           &World::CountMagazine,
        &World::CountScope,         &World::CountCompensator,   &World::CountGrip};
    CampMgr_Resource_Right& right = *resources().infoRight;
    std::vector<platform::Text*> texts;
    for (const auto* row : {&right.valueTexts0, &right.valueTexts1, &right.valueTexts2, &right.valueTexts3,
                            &right.valueTexts4}) {
        for (const auto& text : *row) {
            texts.push_back(text.get());
        }
    }
    // Stops the test before the loop, which uses one index for both lists.
    ASSERT_EQ(texts.size(), setters.size());
    // Each counter gets its own number, so crossed wiring shows: at k = 3 the fence setter writes
    // 1003 and the fourth text must read "1003". Writing 0 turns the text red, and writing 3
    // afterwards proves that the red is taken back.
    for (std::size_t k = 0; k < setters.size(); ++k) {
        (w.*setters[k])(1000 + static_cast<int>(k));
        EXPECT_EQ(texts[k]->text(), std::to_string(1000 + k)) << k;
        EXPECT_EQ(texts[k]->color(), platform::Color::white()) << k;
        (w.*setters[k])(0);
        EXPECT_EQ(texts[k]->text(), "0") << k;
        EXPECT_EQ(texts[k]->color(), kRed) << k;
        (w.*setters[k])(3);
        EXPECT_EQ(texts[k]->color(), platform::Color::white()) << k;
    }

    // Something else may be subscribed to the same mirrors, so the check after the destruction is
    // for one subscriber fewer, not for none.
    const std::size_t water = w.CountWaterRp.SubscriberCount();
    const std::size_t grip = w.CountGripRp.SubscriberCount();
    platform::Object::Destroy(right.gameObject());
    driver().Step();
    EXPECT_EQ(w.CountWaterRp.SubscriberCount() + 1, water);
    EXPECT_EQ(w.CountGripRp.SubscriberCount() + 1, grip);
    // With the counters gone, this write must not reach a destroyed text. There is no value to
    // expect; the call only has to return.
    w.CountWater(55);
}

// The night writes the stocks without their mirrors; a counter joining then starts from the stock.
TEST_F(ResourceOverviewTest, ACounterJoiningAfterTheNightStartsFromTheStockAndFollowsIt) {
    world().TotalCountWater(1000);
    world().CountWater(500);
    world().LevelWell(1);
    // Two survivors use 20 water each and the well at level 1 gives 5, so the night leaves 500 + 5
    // - 40 = 465.
    Survivors(2, 20, 0);
    world().CheckResourceBeforeNextDay();
    ASSERT_EQ(world().CountWater(), 465);
    ASSERT_EQ(world().CountWaterRp.Value(), 465);
    OpenCamp();
    resources().ClickOpen();
    driver().Step();
    platform::Text& water = *resources().infoRight->valueTexts0[0];
    EXPECT_EQ(water.text(), "465");
    // A write through the setter after joining shows that the counter follows the mirror as well
    // as starting from the right value.
    world().CountWater(0);
    EXPECT_EQ(water.text(), "0");
}

TEST_F(ResourceOverviewTest, TheSummaryShownMarksFewHealthySurvivorsAndShortSuppliesInRed) {
    OpenCamp();
    // The fourth argument is how many of the survivors are not healthy: 6 - 3 leaves 3 healthy.
    // The second is the water each one uses, so 600 a day against a stock of 1234 lasts two whole
    // days.
    Survivors(6, 100, 0, 3);
    world().LevelWell(0);
    world().LevelFarm(0);
    world().CountWater(1234);
    world().CountFood(56789);
    world().CountWood(1500);
    world().CountParts(20000);
    world().CountFence(7);
    ASSERT_EQ(world().LeftDayWater(), 2);
    // The summary was first filled before these values were set. Closing and opening the camp
    // again has to refill it without a direct call to SetData.
    lobby().ClosePanel(&panel());
    lobby().OpenAgit();
    // Only the healthy count is wrapped in the red, not the total behind the slash. Three of six
    // is already few; four of six, further down, is not.
    EXPECT_EQ(summary().textPlayerInfo->text(), "<color=#CB0018>3</color>/6");
    EXPECT_EQ(summary().textWaterInfo->text(), "<color=#CB0018>1,234</color>");
    EXPECT_EQ(summary().textFoodInfo->text(), "56,789");
    EXPECT_EQ(summary().textWoodInfo->text(), "1,500");
    EXPECT_EQ(summary().textPartsInfo->text(), "20,000");
    EXPECT_EQ(summary().textFenceInfo->text(), "7");

    // Nobody uses water now, so there is no daily loss to divide the stock by, and the same 1,234
    // must lose its red.
    Survivors(6, 0, 0, 2);
    summary().SetData();
    EXPECT_EQ(summary().textPlayerInfo->text(), "4/6");
    EXPECT_EQ(summary().textWaterInfo->text(), "1,234") << "no net use lasts for ever";
    // With no survivors at all, 0 of 0 still counts as few and is marked red.
    Survivors(0, 0, 0);
    summary().SetData();
    EXPECT_EQ(summary().textPlayerInfo->text(), "<color=#CB0018>0</color>/0");
}

TEST_F(ResourceOverviewTest, TheBattleItemListShowsTheStocksMarksOneItemAndClosesForGood) {
    OpenCamp();
    World& w = world();
    w.CountArmor(1200);
    w.CountBomb(2);
    w.CountKnife(3);
    w.CountCan(4);
    w.CountGrip(5);
    w.CountScope(6);
    w.CountMagazine(7);
    w.CountCompensator(12345);
    // Drops the sounds made so far, so that the next call returns only those of the press.
    SoundsSince();
    ASSERT_TRUE(Press(Child("views/panelCamp/PanelResourceInfo/btnBattleItemInfo")));
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_in"});
    PanelBattleItemInfo* list = BattleItemList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->transform().localPosition(), (platform::Vector3{0.f, 0.f, 0.f}));
    EXPECT_EQ(list->transform().localScale(), (platform::Vector3{1.f, 1.f, 1.f}));
    driver().Step();
    // The texts are in the order of the item indexes used further down, where the bomb is 1 and
    // the grip is 4. The resources view has a different order.
    const std::array<platform::Text*, 8> texts = {list->textArmorInfo.get(), list->textBombInfo.get(),
                                                  list->textKnifeInfo.get(), list->textCanInfo.get(),
                                                  list->textGripInfo.get(),  list->textScopeInfo.get(),
                                                  list->textMagInfo.get(),   list->textComInfo.get()};
    const std::array<const char*, 8> stocks = {"1,200", "2", "3", "4", "5", "6", "7", "12,345"};
    for (std::size_t k = 0; k < texts.size(); ++k) {
        EXPECT_EQ(texts[k]->text(), stocks[k]) << k;
    }

    auto shown = [&](const std::vector<platform::Ref<platform::GameObject>>& objects) {
        std::vector<int> on;
        for (std::size_t k = 0; k < objects.size(); ++k) {
            if (objects[k]->activeSelf()) {
                on.push_back(static_cast<int>(k));
            }
        }
        return on;
    };
    // An index of -1 means that no item is marked.
    EXPECT_EQ(list->indexItem, -1);
    EXPECT_TRUE(shown(list->objSelected).empty());
    ASSERT_TRUE(Press(*list->gameObject().FindChild("btnItemGrip")));
    EXPECT_EQ(list->indexItem, 4);
    EXPECT_EQ(shown(list->objSelected), std::vector<int>{4});
    EXPECT_EQ(shown(list->objTooltips), std::vector<int>{4});
    // Marking another item has to take the mark and the tooltip off the grip, so exactly one index
    // is left in each list.
    list->ClickItem(1);
    EXPECT_EQ(shown(list->objSelected), std::vector<int>{1});
    EXPECT_EQ(shown(list->objTooltips), std::vector<int>{1});
    // The bomb button stands for index 1, which is already marked, so this press clears the mark
    // instead of setting it again.
    ASSERT_TRUE(Press(*list->gameObject().FindChild("btnItemBomb")));
    EXPECT_EQ(list->indexItem, -1);
    EXPECT_TRUE(shown(list->objSelected).empty());
    EXPECT_TRUE(shown(list->objTooltips).empty());

    SoundsSince();
    ASSERT_TRUE(Press(*list->gameObject().FindChild("btnClose")));
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_close"});
    // The closed list must leave the canvas and not just be hidden, and the step lets the removal
    // happen before the search.
    driver().Step();
    EXPECT_EQ(BattleItemList(), nullptr);
}

// The lobby without the camp's templates.
using BattleItemListWithoutTemplateTest = LobbyFixture;

TEST_F(BattleItemListWithoutTemplateTest, TheListDoesNotOpen) {
    OpenLobby();
    PanelResourceInfo& summary = platform::GameObject::Create("summary").AddComponent<PanelResourceInfo>();
    const std::size_t before = lobby().canvasPanels->children().size();
    summary.ClickBattleItemInfo();
    driver().Step();
    // Counting the children catches any object left on the canvas, not only one that carries the
    // list component.
    EXPECT_EQ(lobby().canvasPanels->children().size(), before);
}

}  // namespace
}  // namespace campz::test
