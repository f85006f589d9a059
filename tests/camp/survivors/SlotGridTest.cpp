/*
 * Checks which face each slot of the survivor grid shows and how buying another slot is priced,
 * refused and paid. The first test calls SlotRules directly. The grid tests set survivors, slot
 * count, building levels and caps in the world, then open the tab and read the slots back. A
 * purchase runs from the click on the sale slot through the lobby's popup to the world, the save
 * and the next sale slot. The tab has to be open before a test reaches for a slot.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "camp/rules/SlotRules.h"
#include "tests/camp/survivors/SurvivorTabFixture.h"
#include "title_lobby/lobby/popups/PopupAddSlot.h"

namespace campz::test {
namespace {

using camp::SlotRules;
using camp::Survivor_Slot_Type;

// SetUp stops at the lobby, so a test can still change the world before the grid is first shown.
class SlotGridTest : public SurvivorTabFixture {
protected:
    void SetUp() override {
        KeepSaves();
        OpenLobby();
    }

    // What the slot at index shows: "active", "empty", "sale" or "hidden".
    std::string Face(int index) {
        // A null slot gives a fifth answer, "none", so a missing slot fails an expectation instead
        // of crashing the test.
        camp::CampMgr_Survivor_Slot* s = grid().SlotAt(index);
        if (s == nullptr) {
            return "none";
        }
        // The first object found on decides, so a slot with both objActive and objEmpty on counts
        // as active.
        if (On(s->objActive)) {
            return "active";
        }
        if (On(s->objEmpty)) {
            return "empty";
        }
        return On(s->objLock) ? "sale" : "hidden";
    }
    // Counts rows, not slots. A row holds two slots, so eight faces make four rows.
    int Rows() { return static_cast<int>(grid()._slots.size()); }
    // The sale slot follows the last listed entry: 5 owned and 3 survivors give slot 5, while 5
    // owned and 7 survivors give slot 7. Call it with the tab open and fewer than 100 entries,
    // because slot() dereferences what SlotAt returns and that is null for slot 100.
    camp::CampMgr_Survivor_Slot& SaleSlot() { return slot(static_cast<int>(grid()._listPlayerItem.size())); }
};

TEST(SlotRulesTest, PriceFaceAndBuildingGates) {
    // The price goes up by 5 caps per owned slot, so 13 owned gives 5 + 8 * 5 = 45, and it stays
    // at 50 from 14 on.
    EXPECT_EQ(SlotRules::Price(5), 5);
    EXPECT_EQ(SlotRules::Price(6), 10);
    EXPECT_EQ(SlotRules::Price(13), 45);
    EXPECT_EQ(SlotRules::Price(14), 50);
    EXPECT_EQ(SlotRules::Price(99), 50);
    // The first argument is the slot's index. The index equal to the second argument is for sale
    // and the one after it is hidden.
    EXPECT_EQ(SlotRules::Face(4, 5, 5), camp::SlotFace::Empty);
    EXPECT_EQ(SlotRules::Face(5, 5, 5), camp::SlotFace::ForSale);
    EXPECT_EQ(SlotRules::Face(6, 5, 5), camp::SlotFace::Hidden);
    // At 100 slots the place that would be for sale is hidden, which ends the selling.
    EXPECT_EQ(SlotRules::Face(100, 100, 100), camp::SlotFace::Hidden);
    EXPECT_EQ(SlotRules::Face(7, 7, 5), camp::SlotFace::ForSale);
    EXPECT_EQ(SlotRules::Shown(5, 7), 7);
    // Arguments are the owned slots, the food level and the water level. A level equal to the
    // owned count passes, and two low levels have a term of their own.
    EXPECT_EQ(SlotRules::BuildingGate(5, 4, 7), SlotRules::kFoodLowTerm);
    EXPECT_EQ(SlotRules::BuildingGate(5, 7, 4), SlotRules::kWaterLowTerm);
    EXPECT_EQ(SlotRules::BuildingGate(5, 4, 4), SlotRules::kBothLowTerm);
    EXPECT_EQ(SlotRules::BuildingGate(5, 5, 5), std::nullopt);
    // Bullet prices follow no even step (11 and 12 both cost 1500), so each row is listed. Rows
    // below 5 get the same 3000 as rows above 15.
    const std::vector<std::pair<int32_t, int32_t>> bullets = {
        {5, 100},   {6, 200},   {7, 300},   {8, 500},   {9, 700},   {10, 1000}, {11, 1500},
        {12, 1500}, {13, 2000}, {14, 2500}, {15, 3000}, {99, 3000}, {4, 3000},  {0, 3000}};
    for (const auto& [row, price] : bullets) {
        EXPECT_EQ(SlotRules::BulletPrice(row), price) << row;
    }
}

// One world and the grid expected from it. The faces may stop early, since only the listed ones
// are compared.
struct GridCase {
    int owned, survivors, rows;
    std::vector<std::string> faces;  // from slot 0
    std::string price;               // of the slot for sale; empty for none
};

TEST_F(SlotGridTest, TheGridShowsEveryOwnedSlotAndSurvivorThenTheSlotForSale) {
    // Rows hold the larger of owned slots and survivors plus one sale slot, rounded up to pairs.
    // With 6 owned that is 7 slots in 4 rows, and the spare eighth is hidden. With 100 owned there
    // is no sale slot, hence 50 rows.
    const std::vector<GridCase> cases = {
        {5, 3, 3, {"active", "active", "active", "empty", "empty", "sale"}, "5"},
        {6, 2, 4, {"active", "active", "empty", "empty", "empty", "empty", "sale", "hidden"}, "10"},
        {14, 1, 8, {"active"}, "50"},
        {5, 7, 4, {"active", "active", "active", "active", "active", "active", "active", "sale"}, "5"},
        {100, 1, 50, {"active"}, ""},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.owned);
        // The restart drops the lobby opened in SetUp, so each case opens its own.
        Fresh();
        Own(c.survivors);
        world().totalCountPlayerSlot = c.owned;
        OpenLobby();
        OpenTab();
        EXPECT_EQ(Rows(), c.rows);
        for (std::size_t k = 0; k < c.faces.size(); ++k) {
            EXPECT_EQ(Face(static_cast<int>(k)), c.faces[k]) << k;
        }
        // A full grid has no sale slot, and SaleSlot() would dereference null here.
        if (c.price.empty()) {
            EXPECT_EQ(grid()._listPlayerItem.size(), 100u);
            EXPECT_EQ(grid().SlotAt(100), nullptr);
            continue;
        }
        camp::CampMgr_Survivor_Slot& sale = SaleSlot();
        EXPECT_EQ(Face(sale.indexSlot), "sale");
        EXPECT_EQ(sale.textSlotCost->text(), c.price);
        // The level shown goes by owned slots, not by the slot's place: with 5 owned and 7
        // survivors the sale sits at slot 7 but names level 6.
        EXPECT_EQ(sale.paramFoodInvenLevel->parameter("level"), std::to_string(c.owned + 1));
        EXPECT_EQ(sale.paramWaterInvenLevel->parameter("level"), std::to_string(c.owned + 1));
    }
}

TEST_F(SlotGridTest, TheFirstShowingSelectsTheLeaderAndLaterShowingsKeepTheTappedSlot) {
    Own(3);
    world().SetPlayerInfo(2);
    OpenTab();
    EXPECT_TRUE(slot(2).bCheck);
    EXPECT_TRUE(On(slot(2).objIconSelected));
    EXPECT_EQ(hub().playerDetail->playerInfo, world().listPlayer[2]);
    // The first showing checks the leader's slot yet leaves _indexCheck at 0. The next showing
    // goes by that index, which is why slot 0 is checked below although the leader is still
    // survivor 2.
    EXPECT_EQ(grid()._indexCheck, 0);

    // Leaving for another tab and coming back is what triggers a later showing.
    panel().SeletTap(0);
    panel().SeletTap(1);
    driver().Run(30);
    EXPECT_TRUE(slot(0).bCheck);
    EXPECT_FALSE(slot(2).bCheck);
    EXPECT_EQ(hub().playerDetail->playerInfo, world().listPlayer[0]);

    // Reading the sounds empties the record, so the next read holds only those of the tap.
    SoundsSince();
    slot(1).ClickCheck();
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"survivor_btn_leader"});
    EXPECT_TRUE(slot(1).bCheck);
    EXPECT_FALSE(slot(0).bCheck);
    EXPECT_EQ(hub().playerDetail->playerInfo, world().listPlayer[1]);
    // An empty slot does not react.
    slot(4).ClickCheck();
    EXPECT_EQ(grid()._indexCheck, 1);
}

TEST_F(SlotGridTest, SlotsBoughtElsewhereJoinAtTheNextShowing) {
    Own(2);
    world().totalCountPlayerSlot = 6;
    OpenTab();
    panel().SeletTap(0);
    // The count changes while the tab is hidden, so only the next showing can bring the grid up to
    // date.
    world().totalCountPlayerSlot = 9;
    panel().SeletTap(1);
    driver().Run(30);
    for (int k = 6; k <= 8; ++k) {
        EXPECT_EQ(Face(k), "empty") << k;
    }
    EXPECT_EQ(Face(9), "sale");
    EXPECT_EQ(slot(9).priceSlot, SlotRules::Price(9));
}

struct GateCase {
    int food, water;
    std::string toast;
};

TEST_F(SlotGridTest, BuyingIsGatedByTheCampLevelsAndTheCaps) {
    Own(1);
    OpenTab();
    camp::CampMgr_Survivor_Slot& sale = SaleSlot();
    // With caps to spare, only the building levels can refuse the purchase.
    world().CountCap(100);
    for (const GateCase& c : std::vector<GateCase>{
             {4, 7, "Error_AddSlot_02"}, {7, 4, "Error_AddSlot_03"}, {4, 4, "Error_AddSlot_01"}}) {
        SCOPED_TRACE(c.toast);
        world().LevelFoodInven(c.food);
        world().LevelWaterInven(c.water);
        sale.ClickAddSlot();
        EXPECT_EQ(MiddleToastNow(), c.toast);
        EXPECT_FALSE(lobby().popupAddSlot->gameObject().activeSelf());
    }
    world().LevelFoodInven(5);
    world().LevelWaterInven(5);
    // Both levels now pass at 5, and 4 caps are one short of the price of 5. This refusal uses the
    // bottom toast, unlike the level refusals.
    world().CountCap(4);
    SoundsSince();
    sale.ClickAddSlot();
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"common_btn_action", "common_sfx_tooltip_warning"}));
    EXPECT_EQ(BottomToast(), std::string(SlotRules::kNoCapTerm));
    EXPECT_FALSE(lobby().popupAddSlot->gameObject().activeSelf());
    EXPECT_EQ(world().totalCountPlayerSlot, 5);
}

TEST_F(SlotGridTest, AConfirmedPurchaseTakesTheCapsSavesTheSlotAndOffersTheNext) {
    Own(1);
    world().LevelFoodInven(10);
    world().LevelWaterInven(10);
    world().CountCap(20);
    OpenTab();
    camp::CampMgr_Survivor_Slot& bought = SaleSlot();
    ASSERT_EQ(bought.indexSlot, 5);
    // The first click only opens the popup. Caps are taken by the popup's own click further down.
    bought.ClickAddSlot();
    PopupAddSlot& popup = *lobby().popupAddSlot;
    ASSERT_TRUE(popup.gameObject().activeSelf());
    SoundsSince();
    popup.ClickAddSlot();
    EXPECT_EQ(world().CountCap(), 15);
    EXPECT_EQ(world().totalCountPlayerSlot, 6);
    // The save is read back from the device, so this fails if the purchase changes only the world
    // in memory.
    EXPECT_EQ(Saved().totalCountPlayerSlot, 6);
    EXPECT_EQ(Saved().countCap, 15);
    EXPECT_EQ(Face(5), "empty");
    EXPECT_EQ(Face(6), "sale");
    EXPECT_EQ(slot(6).textSlotCost->text(), "10");
    EXPECT_EQ(MiddleToastNow(), std::string(SlotRules::kAddedTerm));
    const std::vector<std::string> sounds = SoundsSince();
    // Other sounds may play as well, so the test looks for this one anywhere in the list.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "common_btn_option"), sounds.end());
    EXPECT_EQ(tab()._CtrCampTopbar->textCountPlayerSlot->text(), "6");
}

TEST_F(SlotGridTest, WithMoreSurvivorsThanSlotsAPurchaseKeepsTheSaleAfterTheLastSurvivor) {
    Own(7);
    world().LevelFoodInven(10);
    world().LevelWaterInven(10);
    world().CountCap(20);
    OpenTab();
    camp::CampMgr_Survivor_Slot& sale = SaleSlot();
    // The purchase raises the owned count from 5 to 6, still below 7 survivors. The sale therefore
    // stays at slot 7 and the same reference remains valid for the checks, while its price moves
    // to that of 6 owned slots, 10.
    ASSERT_EQ(sale.indexSlot, 7);
    sale.ClickAddSlot();
    lobby().popupAddSlot->ClickAddSlot();
    EXPECT_EQ(world().totalCountPlayerSlot, 6);
    EXPECT_EQ(Face(7), "sale");
    EXPECT_EQ(sale.textSlotCost->text(), "10");
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(Face(k), "active") << k;
    }
}

}  // namespace
}  // namespace campz::test
