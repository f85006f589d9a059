/*
 * Checks the store's item tab: what an entry grants, how it is paid for and when it refuses. A
 * test sets balances in the world, presses an entry found by its type and compares counters,
 * toasts and header texts. Three routes are covered: direct payment, the offer to pay in bullets
 * when caps are short, and adverts with their waits. Food and water are capped by the store
 * capacity, so the order of grants inside a test affects the amounts. The bullet-shortage hint has
 * to be closed before the store takes further presses.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game_state/time/MgrTime.h"
#include "game_state/world/World.h"
#include "tests/world_map/store/StoreFixture.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/popups/Popup_Move_BulletStore.h"
#include "world_map/rules/StoreCatalog.h"
#include "world_map/store/ListItem_Item.h"
#include "world_map/store/PanelMoreCap_Store.h"

namespace campz::test {
namespace {

using T = StoreItem_Type;

// The item tab as the catalogue fills it, with stores of capacity 105 holding nothing.
class ItemTab : public StoreFixture {
protected:
    // The lobby's bullet-shortage hint opens over the store; closing it lets the store take presses again.
    bool CloseBulletHint() {
        auto* hint = lobby().canvasPanels->GetComponentInChildren<Popup_Move_BulletStore>();
        // False means that no hint was open, so a test can assert on the result to prove that the
        // hint had appeared.
        if (hint == nullptr) {
            return false;
        }
        hint->ClickClose();
        driver().Step();
        return true;
    }
    void Open() {
        // The capacities are in place before the store opens because amounts derive from them:
        // with 105, the food advert offers 21, a fifth, and the food bought with caps is the whole
        // 105.
        world().TotalCountFood(105);
        world().TotalCountWater(105);
        world().CountFood(0);
        world().CountWater(0);
        OpenLobby();
        lobby().OpenStore(2, false);
        driver().Run(30);
    }
    ListItem_Item& Entry(T type) {
        for (platform::GameObject* child : store().panels[2]->children()) {
            ListItem_Item* item = child->GetComponent<ListItem_Item>();
            if (item != nullptr && item->type == type) {
                return *item;
            }
        }
        // Throwing ends the test with a clear message, where a null result would be dereferenced
        // by the callers.
        throw std::runtime_error("no entry of the kind");
    }
    bool Press(T type) { return Entry(type).objButtonOK->Press(); }
    // The toasts and log lines are read once a frame.
    bool Toasted(const std::string& text) {
        driver().Step();
        return !driver().Lines("toast middle " + text).empty();
    }
    PanelMoreCap_Store& MoreCap() { return *store().panelMoreCap.get(); }
};

// The rows build on each other. The box adds 31 food and 31 water, 62 together, so the food
// purchase of 105 finds room for 105 - 31 = 74, while the 21 water still fits. Moving or removing
// a row changes the expected numbers.
TEST_F(ItemTab, EveryKindGrantsItsCounterAmountAndToast) {
    struct Case {
        T type;
        std::function<int32_t(const World&)> counter;
        int32_t added;
        std::string toast;
    };
    const Case cases[] = {
        {T::Vip_Pack_01, [](const World& w) { return w.CountFood() + w.CountWater(); }, 62,
         "생필품 박스를 획득했습니다."},
        // The capacity share fills only the room left.
        {T::Cap_Food, [](const World& w) { return w.CountFood(); }, 74, "식량 74개를 획득했습니다."},
        {T::Ad_Water, [](const World& w) { return w.CountWater(); }, 21, "식수 21개를 획득했습니다."},
        {T::Cap_Wood, [](const World& w) { return w.CountWood(); }, 100, "자재 100개를 획득했습니다."},
        {T::Cap_Grip, [](const World& w) { return w.CountGrip(); }, 1, "수직 손잡이 1개를 획득했습니다."},
        {T::Cap_GoldItem03, [](const World& w) { return w.CountUpgradeItem03(); }, 1,
         "골드 뱃지 1개를 획득했습니다."},
        {T::Bullet_Cap, [](const World& w) { return w.CountCap(); }, 10, "병뚜껑 10개를 획득했습니다."},
    };
    Open();
    for (const Case& c : cases) {
        const std::optional<StoreCatalog::Goods> goods = StoreCatalog::Of(c.type);
        ASSERT_TRUE(goods);
        // The counters are not reset between rows, so the difference is compared and not the
        // total.
        const int32_t before = c.counter(world());
        // Calls the grant directly, which leaves price and advert out of this test.
        Entry(c.type).AddItem();
        EXPECT_EQ(c.counter(world()) - before, c.added) << static_cast<int>(c.type);
        EXPECT_TRUE(Toasted(c.toast)) << c.toast;
    }
    EXPECT_FALSE(StoreCatalog::Of(T::Ad_Armor));
    EXPECT_EQ(Entry(T::Ad_Food).textItemTitle->parameter("count").value_or(""), "21");
    // The entry keeps its full amount of 105 although only 74 could be added; the limit applies at
    // the grant.
    EXPECT_EQ(Entry(T::Cap_Food).amount, 105);
    EXPECT_EQ(world().CountFood(), 105);
}

TEST_F(ItemTab, TheBoostsStartThroughTheTimeManager) {
    Open();
    // Set once for both purchases, so the 100 points have to cover the two prices together.
    world().PointVip(100);
    ASSERT_TRUE(Press(T::Vip_ExpX2));
    EXPECT_EQ(MgrTime::Instance()->effectExpBuff, 2);
    EXPECT_TRUE(Toasted("생존자 경험치 Exp 2배가 적용됩니다."));
    driver().Run(2);
    ASSERT_TRUE(Press(T::Vip_BulletTimeX7));
    EXPECT_TRUE(MgrTime::Instance()->CheckTime_BulletBuff());
    EXPECT_TRUE(Toasted("생존 7일 동안 강화 총알 무한 사용"));
}

TEST_F(ItemTab, ShortCapsOfferTheBulletsAndTheHeaderFollowsAtOnce) {
    Open();
    ListItem_Item& wood = Entry(T::Cap_Wood);
    // Exactly the price, the lowest balance that still pays in caps; it leaves 0.
    world().CountCap(wood.price);
    world().CountWood(0);
    ASSERT_TRUE(Press(T::Cap_Wood));
    EXPECT_EQ(world().CountCap(), 0);
    // No frame runs between the press and this check, so the header must be updated within the
    // purchase itself.
    EXPECT_EQ(store().resourceInfo->textCountCap->text(), "0");
    EXPECT_EQ(world().CountWood(), 100);

    // One cap short, which leads to the bullet offer. The rate is five bullets for a cap, and it
    // covers the whole price, not just the missing cap: the bullets drop to 0 and the caps stay at
    // one below the price.
    world().CountCap(wood.price - 1);
    world().CountBullet(5 * wood.price);
    ASSERT_TRUE(Press(T::Cap_Wood));
    ASSERT_TRUE(MoreCap().gameObject().activeSelf());
    EXPECT_EQ(MoreCap().textCountCap->text(), std::to_string(wood.price));
    EXPECT_EQ(MoreCap().textCountBullet->text(), std::to_string(5 * wood.price));
    MoreCap().ClickBuy();
    EXPECT_EQ(world().CountBullet(), 0);
    EXPECT_EQ(world().CountCap(), wood.price - 1);
    EXPECT_EQ(world().CountWood(), 200);
    EXPECT_FALSE(MoreCap().gameObject().activeSelf());

    // The caps are still one short and the bullets are now used up, so the offer opens again but
    // cannot be paid.
    ASSERT_TRUE(Press(T::Cap_Wood));
    MoreCap().ClickBuy();  // too few bullets: the bullet-shortage popup, nothing paid
    EXPECT_EQ(world().CountWood(), 200);
    EXPECT_TRUE(CloseBulletHint());
    // A count of zero still costs one bullet, the lower bound of the offer.
    MoreCap().SetCapCount(0);
    EXPECT_EQ(MoreCap().cost, 1);
}

TEST_F(ItemTab, ShortBalancesAndFullStoresPayNothing) {
    Open();
    world().PointVip(0);
    world().CountBullet(0);
    world().CountCap(1000);
    ASSERT_TRUE(Press(T::Vip_Serum));
    EXPECT_TRUE(Toasted(ListItem_Item::kVipShortTerm));
    ASSERT_TRUE(Press(T::Bullet_Cap));
    EXPECT_EQ(world().CountCap(), 1000);
    // Must come before the next press, which the store would not take with the hint open.
    ASSERT_TRUE(CloseBulletHint());
    world().CountFood(105);
    ASSERT_TRUE(Press(T::Cap_Food));
    EXPECT_EQ(world().CountCap(), 1000);
    EXPECT_EQ(world().CountFood(), 105);
    EXPECT_TRUE(Toasted(StoreCatalog::kFullTerm));
    // With the food store full the advert is not even shown, so nobody watches one for nothing.
    ASSERT_TRUE(Press(T::Ad_Food));
    EXPECT_EQ(ads->shows, 0);
    // Room for 5 is enough for the purchase to go through. The grant is cut to 105 - 100 = 5, and
    // the toast names that amount.
    world().CountWater(100);
    ASSERT_TRUE(Press(T::Cap_Water));
    EXPECT_EQ(world().CountWater(), 105);
    EXPECT_TRUE(Toasted("식수 5개를 획득했습니다."));
}

// Some advert entries share one saved start time while food, water and experience keep their own,
// so one watched advert blocks the first group and leaves the others ready.
TEST_F(ItemTab, AnAdvertOnTheSharedKeyPutsItsSiblingsToWaitAndLeavesTheOwnKeysReady) {
    Open();
    world().CountWood(0);
    ASSERT_TRUE(Press(T::Ad_Wood));
    Answer(true);
    EXPECT_EQ(world().CountWood(), 20);
    EXPECT_NE(prefs().GetString("startTime_item_ad", "empty"), "empty");
    EXPECT_TRUE(Entry(T::Ad_Wood).objWait->activeSelf());
    // Going to another tab and back makes the sibling entries take up the start time that the wood
    // entry saved.
    store().ButtonAction(3);
    store().ButtonAction(2);
    for (T sibling : {T::Ad_Fence, T::Ad_Bomb, T::Ad_Mag}) {
        EXPECT_TRUE(Entry(sibling).bTimeCheck) << static_cast<int>(sibling);
        EXPECT_FALSE(Entry(sibling).objButtonOK->gameObject().activeSelf());
    }
    for (T own : {T::Ad_Food, T::Ad_Water, T::Ad_Exp}) {
        EXPECT_FALSE(Entry(own).bTimeCheck) << static_cast<int>(own);
        EXPECT_TRUE(Entry(own).objButtonOK->gameObject().activeSelf());
    }
    // The full wait of 1800 seconds, after which a sibling is ready again without another tab
    // change.
    Pass(30 * 60.);
    EXPECT_TRUE(Entry(T::Ad_Fence).objButtonOK->gameObject().activeSelf());
    // The fallback differs from the earlier read on purpose: "empty" must really have been
    // written, not merely be the default.
    EXPECT_EQ(prefs().GetString("startTime_item_ad", "missing"), "empty");
}

}  // namespace
}  // namespace campz::test
