/*
 * Exercises the map detail from its display to the start of a battle. Open fills the texts, the
 * weapon box and the button that fits the mode; pressing that button checks the survivors and the
 * fuel, then pays, saves, writes the battle context and begins the scene load. A refused start
 * must leave fuel, saves and flags as they were, so those tests compare them with their values
 * before the press. Sounds() empties its list when read, which is why many tests call it once
 * before the press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/game/CtrGame.h"
#include "game_state/data/MgrData.h"
#include "tests/world_map/sortie/SortieFixture.h"
#include "title_lobby/neighbours/CtrMapPanel.h"
#include "world_map/rules/StartSortie.h"

namespace campz::test {
namespace {

constexpr int32_t kCost = 2;
constexpr int32_t kCan = 3;

// The world map as the detail reaches it: its view.
class MapPanelDouble final : public CtrMapPanel {
public:
    void ClickMapReady() override {}
    void GoAgit() override {}
};

class PanelMapDetailTest : public SortieFixture {
protected:
    // A slot has two separate states: whether the grade shows it at all, and whether it shows an
    // item or its empty picture.
    bool SlotShown(std::size_t k) { return detail->itemSlots[k]->gameObject().activeSelf(); }
    bool SlotFilled(std::size_t k) { return detail->itemSlots[k]->objActive->activeSelf(); }
    std::string WeaponTerm() { return detail->panelWeapon->textWeapon->term(); }
    // The parameter may be unset; that reads as an empty string, so a comparison fails cleanly
    // instead of reading a missing value.
    std::string Multi() { return detail->panelWeapon->mgrLocalParam->parameter("multi").value_or(""); }
    bool SearchShown() { return detail->objButton_Search->gameObject().activeSelf(); }
    bool StageShown() { return detail->objButton_Stage->gameObject().activeSelf(); }
};

TEST_F(PanelMapDetailTest, ASearchShowsTheMapItsCostTheStockAndTheMapsBestWeapon) {
    Survivor();
    world().CountFuel(12345);
    world().LevelBestWeapon(3);
    // The row's type is set by hand so that the expected SHOTGUN comes from the map and not from a
    // favourite or the survivor.
    MgrData::Instance()->GetMapInfo(kSearchMap)->weaponType = 1;
    Open();

    EXPECT_EQ(detail->textMapName->text(), "고속도로");
    EXPECT_EQ(detail->textCurrentFuelCount->text(), "12,345");
    EXPECT_EQ(detail->textFuelCount->text(), "2");
    EXPECT_EQ(detail->textFuelCount_SearchMode->text(), "2");
    EXPECT_EQ(detail->bestWeaponType, 1);
    EXPECT_EQ(WeaponTerm(), "SHOTGUN");
    EXPECT_EQ(detail->panelWeapon->imgWeapon->sprite(), "Weapon_1");
    EXPECT_EQ(Multi(), "5") << "best-weapon level + 2";
    EXPECT_TRUE(SearchShown());
    EXPECT_FALSE(StageShown());
    EXPECT_EQ(DetailCard().shown, std::vector<int32_t>{0});
    EXPECT_FALSE(detail->mapPanel) << "the test's layout has no view behind";
    ASSERT_EQ(popups->objPopups().size(), 1u) << "shown, the detail joins the back-key list";
    EXPECT_EQ(popups->objPopups()[0].get(), &detail->gameObject());
}

TEST_F(PanelMapDetailTest, AStageTurnsTheFavouriteByStageAndMapNumberAndAnotherModeKeepsTypeAndButtons) {
    Survivor();
    MgrData& data = *MgrData::Instance();
    struct Case {
        int32_t favourite, mapNumber, stage, best;
        const char* term;
    };
    // The type turns by one for each stage and by two for each map number, modulo 4: favourite 1,
    // map number 1, stage 2 gives 1 + 2 = 3, the SNIPER. The last case matters further down, where
    // its picture and text must remain.
    for (const Case& c :
         {Case{0, 1, 0, 0, "PISTOL"}, Case{3, 2, 9, 2, "RIFLE"}, Case{1, 1, 2, 3, "SNIPER"}}) {
        world().indexFavoriteWeapon = c.favourite;
        data.stageMode_MapNumber = c.mapNumber;
        data.stageMode_StageNumber = c.stage;
        Open(kSearchMap, BattleMode_Type::StageMode);
        EXPECT_EQ(detail->bestWeaponType, c.best);
        EXPECT_EQ(WeaponTerm(), c.term);
        EXPECT_TRUE(StageShown());
        EXPECT_FALSE(SearchShown());
    }
    // A favourite of -1 gives no type: the box keeps its picture and text.
    world().indexFavoriteWeapon = -1;
    data.stageMode_MapNumber = 1;
    data.stageMode_StageNumber = 0;
    Open(kSearchMap, BattleMode_Type::StageMode);
    EXPECT_EQ(detail->bestWeaponType, -1);
    EXPECT_EQ(WeaponTerm(), "SNIPER");
    EXPECT_EQ(detail->panelWeapon->imgWeapon->sprite(), "Weapon_3");
    EXPECT_EQ(Multi(), "2");

    // Left set by a start, this flag would block the next press, so opening the detail again has
    // to clear it.
    detail->bClickSearch = true;
    Open(101, BattleMode_Type::ArcadeMode);
    // Arcade works out no type and touches neither button, so the -1 and the stage button are left
    // over from the stage opened before.
    EXPECT_EQ(detail->bestWeaponType, -1);
    EXPECT_TRUE(StageShown());
    EXPECT_FALSE(detail->bClickSearch);
    EXPECT_EQ(detail->textMapName->text(), "냇가");

    // An id without a row must leave both the text and the row pointer on the last good map, 101.
    detail->SetMapData(999);
    EXPECT_EQ(detail->textMapName->text(), "냇가") << "a map without a row changes nothing";
    EXPECT_EQ(detail->mapData, MgrData::GetMapData(101));
}

TEST_F(PanelMapDetailTest, TheCloseButtonAndTheLobbysBackKeyBothGiveTheWorldMapItsViewBack) {
    Survivor();
    // The detail needs a map panel in the scene to give a view back to; other tests run without
    // one and its mapPanel stays null.
    CtrMapPanel& map = platform::GameObject::Create("CtrMapPanel").AddComponent<MapPanelDouble>();
    platform::GameObject& view = platform::GameObject::Create("objMap");
    map.objMap = view;
    // As the explore button leaves it.
    view.SetActive(false);
    Open();
    Sounds();
    ASSERT_TRUE(Press(detail->buttonClose));
    EXPECT_TRUE(Played(Sounds(), "common_btn_close"));
    EXPECT_FALSE(detail->gameObject().activeSelf());
    EXPECT_TRUE(view.activeSelf());

    // Hidden again by hand, because the close above has just shown the view and the second half
    // would otherwise prove nothing.
    view.SetActive(false);
    Open();
    HoldBack(1);
    Run(1);
    EXPECT_FALSE(detail->gameObject().activeSelf()) << "the lobby's back key hides the newest popup";
    EXPECT_TRUE(view.activeSelf());
    EXPECT_FLOAT_EQ(detail->content->transform().anchoredPosition().x, MapDetailMotion::kContentAwayX);
}

TEST_F(PanelMapDetailTest, TheGradeShowsOneTwoOrThreeSlotsAndASlotWithoutStockShowsEmpty) {
    PlayerInfo& survivor = Survivor();
    // One slot of each kind: an item in stock, an item that has run out, and a number that is no
    // item type.
    survivor.playerItemSlot01 = kCan;
    survivor.playerItemSlot02 = 0;
    survivor.playerItemSlot03 = 9;
    world().CountArmor(0);
    world().CountCan(7);
    const std::array<int, 5> shown = {1, 2, 2, 3, 3};
    for (int32_t grade = 0; grade < 5; ++grade) {
        survivor.playerGrade = grade;
        detail->SetItemSlots(survivor);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(SlotShown(k), static_cast<int>(k) < shown[static_cast<std::size_t>(grade)])
                << "grade " << grade << " slot " << k;
        }
    }
    // The loop ended on grade 4, so all three slots are shown here and an unfilled one is due to
    // its item, not to the grade.
    ASSERT_TRUE(SlotFilled(0));
    const PanelMapDetail_ItemSlot& can = *detail->itemSlots[0];
    EXPECT_EQ(can.imgItem->sprite(), "BattleItem_3");
    EXPECT_EQ(can.textItem->text(), "Can");
    EXPECT_EQ(can.textCount->text(), "X 7");
    EXPECT_FALSE(SlotFilled(1)) << "armour has run out";
    EXPECT_TRUE(detail->itemSlots[1]->objDisable->activeSelf());
    EXPECT_FALSE(SlotFilled(2)) << "no such item";
}

TEST_F(PanelMapDetailTest, FuelEqualToTheCostStartsTheBattleOnceAndWritesTheContext) {
    // Weapon type 1 matches the type given to the map row below, which is what makes bBestWeapon
    // true after the start.
    PlayerInfo& survivor = Survivor(1);
    survivor.playerItemSlot02 = kCan;
    world().CountFuel(kCost);
    MgrData::Instance()->GetMapInfo(kSearchMap)->weaponType = 1;
    world().mapID = kSearchMap;
    Open();
    // Events and used items are compared as differences, since earlier setup may already have
    // moved both counters.
    const int32_t events = CurrencyEvents();
    const int32_t used = world().groupInfo.totalCount_UseBattleItem;
    Sounds();

    ASSERT_TRUE(Press(detail->objButton_Search));
    EXPECT_EQ(world().CountFuel(), 0);
    EXPECT_EQ(CurrencyEvents(), events + 1);
    EXPECT_EQ(countingWorld().saves.size(), 1u);
    EXPECT_TRUE(world().bBestWeapon);
    // One slot holds an item, so the count rises by one; empty slots add nothing.
    EXPECT_EQ(world().groupInfo.totalCount_UseBattleItem, used + 1);
    EXPECT_TRUE(world().bFromSearch);
    EXPECT_TRUE(manager().bLoading) << "the load runs with the loading screen";
    EXPECT_TRUE(Played(Sounds(), "play_explore_btn_go"));
    // An empty string means that the battle finds nothing missing in the context, the real measure
    // of a complete start.
    EXPECT_EQ(CtrGame::CheckBattleContext(), "");

    // Refilled far above the cost, so a second press cannot be stopped by the fuel; the start
    // already under way has to stop it.
    world().CountFuel(10);
    detail->ClickSearch();
    EXPECT_EQ(world().CountFuel(), 10) << "a second press does nothing";
    EXPECT_TRUE(Sounds().empty());
    // The load ends some frames later. Waiting for it shows that the two presses led to a single
    // battle.
    RunUntil([this] { return battleLoads > 0; });
    EXPECT_EQ(battleLoads, 1);
}

TEST_F(PanelMapDetailTest, AStageStartLeavesAContextTheBattleAccepts) {
    Survivor(0);
    world().CountFuel(5);
    world().mapID = kSearchMap;
    MgrData& data = *MgrData::Instance();
    // Favourite 0, map number 1 and stage 0 give type 0, the weapon type this survivor carries.
    world().indexFavoriteWeapon = 0;
    data.stageMode_MapNumber = 1;
    data.stageMode_StageNumber = 0;
    data.stageMode_Level = 0;
    // The battle context needs the chosen row as well, and no world map runs here to set it.
    data.mapInfo = data.GetMapInfo(kSearchMap);
    Open(kSearchMap, BattleMode_Type::StageMode);

    ASSERT_TRUE(Press(detail->objButton_Stage));
    EXPECT_EQ(world().CountFuel(), 5 - kCost) << "a stage costs the row's fuel too";
    EXPECT_TRUE(world().bBestWeapon) << "a pistol on the first stage of map icon 1 with favourite 0";
    EXPECT_EQ(world().groupInfo.totalCount_UseBattleItem, 0) << "no slot set";
    EXPECT_EQ(CtrGame::CheckBattleContext(), "");
}

TEST_F(PanelMapDetailTest, OneFuelShortWarnsAndChangesNothing) {
    Survivor();
    // Together with the test of fuel equal to the cost, this fixes the limit: 2 is enough and 1 is
    // not.
    world().CountFuel(kCost - 1);
    Open();
    const int32_t events = CurrencyEvents();
    Sounds();

    ASSERT_TRUE(Press(detail->objButton_Search));
    EXPECT_EQ(world().CountFuel(), kCost - 1);
    EXPECT_TRUE(Played(Sounds(), "common_sfx_tooltip_warning"));
    EXPECT_EQ(MiddleToast(), "가솔린이 부족합니다.");
    EXPECT_TRUE(countingWorld().saves.empty());
    EXPECT_EQ(CurrencyEvents(), events);
    EXPECT_FALSE(world().bFromSearch);
    EXPECT_FALSE(manager().bLoading);
    // The flag must stay clear after a refusal, or the player could not try again once there is
    // enough fuel.
    EXPECT_FALSE(detail->bClickSearch);
}

TEST_F(PanelMapDetailTest, NoAbleSurvivorOrAnInfectedOrAwayLeaderGoesNowhereAndPaysNothing) {
    PlayerInfo& leader = Survivor();
    PlayerInfo& other = Survivor();
    struct Case {
        int32_t leaderSerum, leaderDispatch, otherSerum;
        const char* what;
    };
    // In the last two cases the other survivor is fit to go, yet the start is still refused: the
    // leader's own state decides, and the same toast is shown.
    for (const Case& c : {Case{1, 0, 1, "everyone infected"}, Case{1, 0, 0, "the leader infected"},
                          Case{0, 1, 0, "the leader away"}}) {
        leader.stateSerum = c.leaderSerum;
        leader.stateDispatch = c.leaderDispatch;
        other.stateSerum = c.otherSerum;
        world().CountFuel(kCost);
        // Cleared for each case, because all three expect the same words and an old toast would
        // otherwise pass for a new one.
        toasts().middleText->text("");
        Open();
        detail->ClickSearch();
        // A toast over a toast still showing waits for the first one to move away.
        Run(kFramesPerSecond / 2);
        EXPECT_EQ(world().CountFuel(), kCost) << c.what;
        EXPECT_EQ(MiddleToast(), "모든 생존자가 감염되어 탐색을 떠날 수 없습니다.") << c.what;
        EXPECT_TRUE(countingWorld().saves.empty()) << c.what;
        EXPECT_FALSE(detail->bClickSearch) << c.what;
    }
}

TEST_F(PanelMapDetailTest, AStartWhileASceneLoadRunsIsRefusedBeforeAnythingIsPaid) {
    Survivor();
    world().CountFuel(kCost);
    Open();
    // Set by hand to stand for another scene change in progress. The check has to come before the
    // payment, or fuel would be spent on a battle that cannot load.
    manager().bLoading = true;
    detail->ClickSearch();
    EXPECT_EQ(world().CountFuel(), kCost);
    EXPECT_TRUE(countingWorld().saves.empty());
    EXPECT_FALSE(world().bFromSearch);
    EXPECT_FALSE(detail->bClickSearch);
    manager().bLoading = false;
    detail->ClickSearch();
    EXPECT_EQ(world().CountFuel(), 0) << "the next press goes once the load is over";
}

}  // namespace
}  // namespace campz::test
