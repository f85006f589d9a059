/*
 * Checks the store's bullet tab, where a watched advert grants bullets and starts a thirty-minute
 * wait kept in the preferences. A test opens the tab, presses the advert entry and then settles
 * the scripted advert itself, so it decides when the advert ends and whether it was earned, failed
 * or never finished. The saved key tells the state: "empty" means that no wait runs, and another
 * value marks a started one. Time moves through the device clock, which is how a test reaches the
 * end of a wait.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game_state/network/MgrNetwork.h"
#include "game_state/world/World.h"
#include "platform/scene/Object.h"
#include "tests/world_map/store/StoreFixture.h"
#include "world_map/store/ListItem_Item_Bullet.h"
#include "world_map/store/PanelStore_Bullet.h"

namespace campz::test {
namespace {

constexpr double kMinute = 60.;

// The bullet tab as the catalogue fills it: an advert entry of 20 + 10 bullets, then the free entry.
class BulletTab : public StoreFixture {
protected:
    // Tab 3 is the bullet tab. The frames let the store finish opening before a test presses
    // anything.
    void Open() {
        OpenLobby();
        lobby().OpenStore(3, false);
        driver().Run(30);
    }
    ListItem_Item_Bullet& Advert() { return Entry("bullet0"); }
    // InStore gives null for an inactive object and the result is dereferenced, so the tab and the
    // entry must be showing. A test that is about to hide an entry takes its reference first.
    ListItem_Item_Bullet& Entry(const char* name) {
        return *InStore(std::string("contentObject/PanelStore_Bullet/") + name)
                    ->GetComponent<ListItem_Item_Bullet>();
    }
    // Not the plain opposite of Waiting: each checks both the button and the wait view, so an
    // entry that is only half switched is neither.
    bool Ready(const ListItem_Item_Bullet& entry) {
        return entry.objButtonOK->gameObject().activeSelf() && !entry.objWait->activeSelf();
    }
    bool Waiting(const ListItem_Item_Bullet& entry) {
        return !entry.objButtonOK->gameObject().activeSelf() && entry.objWait->activeSelf() &&
               entry.bTimeCheck;
    }
    // The fallback "missing" tells a key that was never written from one that the store has set to
    // "empty".
    std::string Key() { return prefs().GetString(ListItem_Item_Bullet::kSaveKey, "missing"); }
    bool Watch() { return Advert().objButtonOK->Press(); }
};

// The title names 20, but the grant is 20 + 10, so 5 bullets become 35 and the single toast
// reports the sum of 30.
TEST_F(BulletTab, AWatchedAdvertGrantsBothAmountsOnceStartsItsOwnWaitAndCountsTheAdvert) {
    world().CountBullet(5);
    Open();
    ListItem_Item_Bullet& entry = Advert();
    EXPECT_EQ(entry.textTitle->parameter("count").value_or(""), "20");
    const int ads0 = world().groupInfo.totalCount_Ad;
    ASSERT_TRUE(Watch());
    EXPECT_FALSE(entry.objButtonOK->gameObject().activeSelf());
    // Calling the handler directly goes round the hidden button, so the entry itself has to refuse
    // the second request.
    entry.ClickPlayAd();  // a second press while the advert runs does nothing
    EXPECT_EQ(ads->shows, 1);
    Answer(true);
    // The result is already set, so this attempt must change nothing; a second grant would bring
    // the bullets to 65.
    ads->answer->TrySetResult(true);  // a late second completion
    driver().Run(2);
    EXPECT_EQ(world().CountBullet(), 35);
    EXPECT_FALSE(driver().Lines("toast middle 강화 총알 30개를 획득했습니다.").empty());
    EXPECT_EQ(world().groupInfo.totalCount_Ad, ads0 + 1);
    EXPECT_TRUE(Waiting(entry));
    EXPECT_NE(Key(), "empty");
    // The item tab's shared advert key stays unwritten, which shows that the bullet wait is
    // separate from it.
    EXPECT_EQ(prefs().GetString("startTime_item_ad", "missing"), "missing");
    Pass(0.5);
    // Slightly less than thirty minutes remain, and the display drops the fraction of a second.
    EXPECT_EQ(entry.textTime->text(), "29:59");
}

TEST_F(BulletTab, AnAdvertNotWatchedFailedOrOfflineGrantsNothingAndTheButtonComesBack) {
    enum class Way { NotWatched, Error, Offline };
    for (Way way : {Way::NotWatched, Way::Error, Way::Offline}) {
        // Install makes a new scripted advert manager for each way, so shows counts from zero, and
        // it must come before the lobby opens.
        Restart();
        Install();
        world().CountBullet(5);
        Open();
        Online(way != Way::Offline);
        ASSERT_TRUE(Watch());
        // Offline needs no branch, since no advert is shown and there is nothing to settle.
        if (way == Way::NotWatched) {
            Answer(false);
        } else if (way == Way::Error) {
            ads->answer->TrySetException(std::make_exception_ptr(std::runtime_error("sdk down")));
            driver().Run(2);
        }
        EXPECT_EQ(ads->shows, way == Way::Offline ? 0 : 1);
        EXPECT_EQ(world().CountBullet(), 5);
        EXPECT_TRUE(Ready(Advert()));
        EXPECT_NE(Key(), "missing");
        EXPECT_EQ(Key(), "empty");
        EXPECT_TRUE(Watch()) << "the button takes a new press";
    }
}

// The advert is never settled. Neither a direct call nor choosing the tab again may bring the
// button back or show a second advert, and the key stays "empty" because the wait starts with an
// earned reward, not with the press.
TEST_F(BulletTab, AHangingAdvertGrantsNothingAndTakesNoSecondPress) {
    world().CountBullet(0);
    Open();
    ASSERT_TRUE(Watch());
    driver().Run(120);
    Advert().ClickPlayAd();
    store().ButtonAction(3);
    EXPECT_EQ(ads->shows, 1);
    EXPECT_EQ(world().CountBullet(), 0);
    EXPECT_EQ(Key(), "empty");
    EXPECT_FALSE(Advert().objButtonOK->gameObject().activeSelf());
}

TEST_F(BulletTab, AnAdvertEndingAfterTheStoreWentStillGrantsOnce) {
    world().CountBullet(0);
    Open();
    ASSERT_TRUE(Watch());
    platform::Object::Destroy(store().gameObject());
    // Lets the store go before the advert ends, so the grant cannot depend on the entry that asked
    // for it.
    driver().Run(2);
    Answer(true);
    EXPECT_EQ(world().CountBullet(), 30);
    EXPECT_NE(Key(), "empty");
}

TEST_F(BulletTab, TheWaitRunsOnTheDeviceClockAndSurvivesAFreshStore) {
    Open();
    ASSERT_TRUE(Watch());
    Answer(true);
    Pass(29 * kMinute);
    // A fresh store on the same preferences.
    platform::Object::Destroy(store().gameObject());
    driver().Run(1);
    platform::GameObject* copy =
        platform::Object::Instantiate(PanelStore::kTemplate, lobby().canvasPanels.get());
    ASSERT_NE(copy, nullptr);
    // store() and Advert() go through the lobby's reference, so it must point to the new copy
    // before they are used again.
    lobby().panelStore = *copy->GetComponent<PanelStore>();
    lobby().OpenStore(3, false);
    driver().Run(2);
    EXPECT_TRUE(Waiting(Advert()));
    // The minutes part reads 00, as 29 of the 30 minutes are gone; the fresh store took the start
    // from the preferences and did not begin a new wait.
    EXPECT_EQ(Advert().textTime->text().substr(0, 2), "00");
    Pass(kMinute);
    EXPECT_TRUE(Ready(Advert()));
    EXPECT_EQ(Key(), "empty");
}

TEST_F(BulletTab, TheFreeEntryOnlyChecksTheNetworkAndHidesWhileTheServiceIsBlocked) {
    Open();
    ListItem_Item_Bullet& free = Entry("bullet1");
    ASSERT_TRUE(free.gameObject().activeSelf());
    const int bullets = world().CountBullet();
    ASSERT_TRUE(free.objButtonOK->Press());
    EXPECT_EQ(ads->shows, 0);
    EXPECT_EQ(world().CountBullet(), bullets);
    // The flag alone does not hide the entry here; the tab is chosen again so that it takes the
    // new state into account.
    MgrNetwork::Instance()->serviceInfo.bBlockService = true;
    store().ButtonAction(3);
    EXPECT_FALSE(free.gameObject().activeSelf());
}

}  // namespace
}  // namespace campz::test
