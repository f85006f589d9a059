/*
 * Drives the lobby's badge manager against live singletons: a test writes counters, prices,
 * preferences or missions straight into the game state, calls a check and reads whether the badge
 * object is active. The first test loads the lobby scene itself and lets the manager's own delayed
 * checks run; the others start with OpenLobby() and call the checks directly. State carries over
 * between the blocks of a test, so many steps reset or override what an earlier step left, and
 * their order matters. Thresholds are probed one below the limit and then at the limit.
 */
#include "title_lobby/lobby/MgrNewItems.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game_state/data/MgrData.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/time/MgrTime.h"
#include "game_state/util/Prefs2.h"
#include "game_state/util/StoredDate.h"
#include "platform/Log.h"
#include "platform/time/Time.h"
#include "tables/mission_table.h"
#include "tests/support/LobbyFixture.h"

namespace campz::test {
namespace {

using Badge = platform::Ref<platform::GameObject> MgrNewItems::*;

// The accessors look each singleton up again on every call instead of caching it, so they can be
// used on either side of a scene load.
class MgrNewItemsTest : public LobbyFixture {
protected:
    // Dereferences Instance() without a check, so the lobby scene has to be loaded first; the
    // opening test asserts the pointer before it relies on this.
    MgrNewItems& badges() { return *MgrNewItems::Instance(); }
    // Taking a pointer to member lets the tables and loops below name a badge before the manager
    // instance exists, or without caring which instance it is.
    bool Shown(Badge badge) { return (badges().*badge)->activeSelf(); }
    MgrData& data() { return *MgrData::Instance(); }
    MgrMission& missions() { return *MgrMission::Instance(); }
    platform::Preferences& prefs() { return driver().engine().preferences(); }

    // A survivor of the tier, grade and weapon type.
    std::shared_ptr<PlayerInfo> Survivor(int32_t tier, int32_t grade, int32_t weaponType = 0,
                                         int32_t level = 1) {
        auto info = std::make_shared<PlayerInfo>();
        info->playerTier = tier;
        info->playerGrade = grade;
        info->playerWeaponType = weaponType;
        info->playerLevel = level;
        return info;
    }
    // Nothing claimable: no daily mission, every achievement complete.
    void NoMissions() {
        // The achievement entries carry a null table row, so they only work while marked complete.
        // All kGroupCount entries are filled, which lets a test replace a single position and
        // leave the rest silent.
        missions().listDailyMission.clear();
        missions().listMission.assign(MgrMission::kGroupCount, MissionCurrentData{true, false, nullptr});
    }
};

TEST_F(MgrNewItemsTest, EveryBadgeStartsHiddenAndTheChecksRunASecondLater) {
    // These three values are set before the scene loads so that the delayed checks find them:
    // search not used today, account not linked, and five arcade tickets, which is a full set.
    Prefs2::SetBool(MgrNewItems::kPlayerSearchKey, false);
    data().stateFacebookLogin = 0;
    world().arcadeInfo.countTicket = 5;
    driver().LoadScene(LobbyMainScene::kName);
    MgrNewItems* manager = MgrNewItems::Instance();
    ASSERT_NE(manager, nullptr);
    // Mixes three badges that the checks will turn on with three that they leave alone, so the
    // first frame's hiding can be told apart from the later showing.
    const std::vector<Badge> all = {&MgrNewItems::objHouse,         &MgrNewItems::objSearchPlayer,
                                    &MgrNewItems::objBottom_Friend, &MgrNewItems::objBottom_Arcade,
                                    &MgrNewItems::objBottom_Camp,   &MgrNewItems::objHidden_Rank};
    // Forces the badges on before the first frame. Without this, reading them as hidden afterwards
    // could merely mean they were created inactive.
    for (const Badge badge : all) {
        (manager->*badge)->SetActive(true);
    }
    driver().Step();
    for (const Badge badge : all) {
        EXPECT_FALSE(Shown(badge));
    }
    // Together with the Step() above this makes 59 steps with the badge still hidden; the two
    // further steps make 61. The pair brackets a one-second delay at sixty steps a second, so
    // changing either number can move the probe off the boundary.
    driver().Run(58);
    EXPECT_FALSE(Shown(&MgrNewItems::objSearchPlayer));
    driver().Run(2);
    EXPECT_TRUE(Shown(&MgrNewItems::objSearchPlayer));
    EXPECT_TRUE(Shown(&MgrNewItems::objBottom_Friend));
    EXPECT_TRUE(Shown(&MgrNewItems::objBottom_Arcade));
    // The badges no check shows stay hidden.
    EXPECT_FALSE(Shown(&MgrNewItems::objHouse));
    EXPECT_FALSE(Shown(&MgrNewItems::objBottom_Camp));
    EXPECT_FALSE(Shown(&MgrNewItems::objHidden_Rank));

    // The search used today, the account linked: the next checks hide them.
    Prefs2::SetBool(MgrNewItems::kPlayerSearchKey, true);
    data().stateFacebookLogin = 1;
    badges().Check_SearchPlayer();
    badges().Check_Friend();
    EXPECT_FALSE(Shown(&MgrNewItems::objSearchPlayer));
    EXPECT_FALSE(Shown(&MgrNewItems::objBottom_Friend));
}

TEST_F(MgrNewItemsTest, ABuildingBadgeNeedsRoomToRiseNoConstructionAndItsMaterialForThePrice) {
    OpenLobby();
    // One row per building, with members reached through pointers so the same steps serve all six.
    // The top is the level at which the badge stops showing, so top - 1 is the last level with
    // room. The fence flag picks which material is varied.
    struct Building {
        Badge badge;
        void (World::*setLevel)(int32_t);
        int32_t top;
        bool MgrTime::*running;
        int32_t (MgrData::*price)() const;
        bool fence;
    };
    const std::vector<Building> buildings = {
        {&MgrNewItems::objWaterTank, &World::LevelWaterInven, 99, &MgrTime::bBuilding01,
         &MgrData::GetPrice_WaterInven, false},
        {&MgrNewItems::objFoodInven, &World::LevelFoodInven, 99, &MgrTime::bBuilding02,
         &MgrData::GetPrice_FoodInven, false},
        {&MgrNewItems::objWell, &World::LevelWell, 60, &MgrTime::bBuilding03, &MgrData::GetPrice_Well, false},
        {&MgrNewItems::objFarm, &World::LevelFarm, 60, &MgrTime::bBuilding04, &MgrData::GetPrice_Farm, false},
        {&MgrNewItems::objWall, &World::LevelDefenceWall, 49, &MgrTime::bBuilding05,
         &MgrData::GetPrice_DefenceWall, false},
        {&MgrNewItems::objFence, &World::LevelFence, 30, &MgrTime::bBuilding06, &MgrData::GetPrice_Fence,
         true},
    };
    MgrTime& time = *MgrTime::Instance();
    for (const Building& b : buildings) {
        SCOPED_TRACE(b.top);
        (world().*b.setLevel)(b.top - 1);
        // Read after the level is set, because the getter takes no argument and can only learn the
        // level from the shared state. For the water tank this is the price at level 98.
        const int32_t price = (data().*b.price)();
        // A price of zero would make price - 1 negative and the boundary below meaningless.
        ASSERT_GT(price, 0);
        // The other material is plentiful, so only the right one counts.
        const auto material = [&](int32_t count) {
            // Sets both materials on each call, so nothing remains from the previous count or
            // building. With a price of 500, a wall gets 499, 500 or 501 wood beside a billion of
            // the fence material; the fence gets the reverse.
            world().CountWood(b.fence ? 1'000'000'000 : count);
            world().CountFence(b.fence ? count : 1'000'000'000);
            badges().Check_UpgradeBuilding();
            return Shown(b.badge);
        };
        EXPECT_FALSE(material(price - 1));
        EXPECT_TRUE(material(price));
        EXPECT_TRUE(material(price + 1));
        // Material is kept above the price here, so the construction flag is the only thing that
        // can hide the badge.
        time.*b.running = true;
        EXPECT_FALSE(material(price + 1));
        // Cleared before the level test, otherwise a running construction would hide the badge and
        // the top level would prove nothing.
        time.*b.running = false;
        (world().*b.setLevel)(b.top);
        // Both materials are far above any need, which leaves the level as the sole reason for
        // hiding.
        world().CountWood(1'000'000'000);
        world().CountFence(1'000'000'000);
        badges().Check_UpgradeBuilding();
        EXPECT_FALSE(Shown(b.badge));
    }
}

TEST_F(MgrNewItemsTest, TheStoreBadgesShowWhenTheCapsCoverAnyOneOfTheFifteenPrices) {
    OpenLobby();
    // Every price out of reach: the shop's research far up, the fixed prices raised.
    const auto expensive = [&] {
        using Setter = void (World::*)(int32_t);
        for (const Setter level : std::vector<Setter>{&World::LevelFindFood, &World::LevelFindWater,
                                                      &World::LevelFindWood, &World::LevelFindParts}) {
            (world().*level)(100'000);
        }
        // The battle book has no level: its price is moved through the number owned, as the find
        // prices are moved through their research levels.
        world().CountBattleBook(100'000);
        for (int32_t MgrData::*price :
             {&MgrData::price_Armor, &MgrData::price_Bomb, &MgrData::price_Knife, &MgrData::price_Can,
              &MgrData::price_Com, &MgrData::price_Grip, &MgrData::price_Mag, &MgrData::price_BestWeapon,
              &MgrData::price_Brain, &MgrData::price_Car}) {
            data().*price = 10'000'000;
        }
    };
    // Each makes its own price cheap and tells it.
    std::vector<std::function<int32_t()>> cheap = {
        [&] {
            // The price is computed from the level, so the lambda lowers the level first and then
            // asks for the result instead of assuming a number.
            world().LevelFindFood(3);
            return data().GetPrice_FindFood();
        },
        [&] {
            world().LevelFindWater(3);
            return data().GetPrice_FindWater();
        },
        [&] {
            world().LevelFindWood(3);
            return data().GetPrice_FindWood();
        },
        [&] {
            world().LevelFindParts(3);
            return data().GetPrice_FindParts();
        },
        [&] {
            world().CountBattleBook(3);
            return data().GetPrice_BattleBook();
        },
    };
    for (int32_t MgrData::*price :
         {&MgrData::price_Armor, &MgrData::price_Bomb, &MgrData::price_Knife, &MgrData::price_Can,
          &MgrData::price_Com, &MgrData::price_Grip, &MgrData::price_Mag, &MgrData::price_BestWeapon,
          &MgrData::price_Brain, &MgrData::price_Car}) {
        // The loop variable is captured by value, since a reference to it would dangle once the
        // iteration ends. The assignment is also the return value, so these ten entries yield 77.
        cheap.push_back([&, price] { return data().*price = 77; });
    }
    // Five computed prices plus ten plain fields; a price added to the store needs an entry both
    // here and in the lambda that raises them.
    ASSERT_EQ(cheap.size(), 15u);
    for (std::size_t n = 0; n < cheap.size(); ++n) {
        SCOPED_TRACE(n);
        // Must come before the cheap price is set: it raises the price lowered in the previous
        // round again and would otherwise undo this one.
        expensive();
        const int32_t price = cheap[n]();
        // For a fixed price this is 76 caps, then 77 below. Staying hidden at 76 also proves that
        // the other fourteen prices really are out of reach.
        world().CountCap(price - 1);
        badges().Check_UpgradeStoreItem();
        EXPECT_FALSE(Shown(&MgrNewItems::objStore_Upgrade));
        EXPECT_FALSE(Shown(&MgrNewItems::objBottom_Store));
        world().CountCap(price);
        badges().Check_UpgradeStoreItem();
        EXPECT_TRUE(Shown(&MgrNewItems::objStore_Upgrade));
        EXPECT_TRUE(Shown(&MgrNewItems::objBottom_Store));
    }
}

TEST_F(MgrNewItemsTest, GetItemCountReadsTheBattleItemsAndBadgesAndNothingElse) {
    OpenLobby();
    const std::vector<std::pair<int32_t, void (World::*)(int32_t)>> items = {
        {201, &World::CountArmor},         {202, &World::CountBomb},
        {203, &World::CountKnife},         {204, &World::CountCan},
        {205, &World::CountCompensator},   {206, &World::CountMagazine},
        {207, &World::CountScope},         {208, &World::CountGrip},
        {401, &World::CountUpgradeItem01}, {402, &World::CountUpgradeItem02},
        {403, &World::CountUpgradeItem03},
    };
    // Each counter gets its own value, 100 to 110, and all are written before any is read, so two
    // swapped ids or a setter touching the wrong counter would show up.
    for (std::size_t n = 0; n < items.size(); ++n) {
        (world().*items[n].second)(static_cast<int32_t>(100 + n));
    }
    for (std::size_t n = 0; n < items.size(); ++n) {
        EXPECT_EQ(MgrNewItems::GetItemCount(items[n].first), static_cast<int32_t>(100 + n)) << items[n].first;
    }
    // Takes the ids just outside both ranges, 200 and 209, 400 and 404, plus zero, a negative and
    // an unrelated one; an unknown id yields 0 and does not fail.
    for (const int32_t other : {0, 101, 200, 209, 400, 404, -1}) {
        EXPECT_EQ(MgrNewItems::GetItemCount(other), 0) << other;
    }
}

TEST_F(MgrNewItemsTest, TheSurvivorBadgeFollowsTheFirstPromotableSurvivorsRecipe) {
    OpenLobby();
    // Tier 1, weapon 0, grade 0 needs 401 x5, 201 x3, 204 x3 and 208 x3; tier 2 the same grade 401 x10 first.
    world().CountUpgradeItem01(10);
    world().CountArmor(3);
    world().CountCan(3);
    world().CountGrip(9);
    world().CountCompensator(10);
    // The first survivor has no recipe and must be passed over without ending the walk. The second
    // can be promoted, and the third is there to reveal a walk that goes on too far.
    world().listPlayer = {Survivor(1, 4), Survivor(1, 0), Survivor(2, 0)};
    badges().Check_UpgradePlayer();
    EXPECT_TRUE(Shown(&MgrNewItems::objBottom_Player));
    // The lists hold the recipe looked at last. A walk that went on to the third survivor would
    // leave its count of 10 for item 401 here instead of 5.
    EXPECT_EQ(badges().listRecipeItemID, (std::vector<int32_t>{401, 201, 204, 208}));
    EXPECT_EQ(badges().listRecipeItemCount, (std::vector<int32_t>{5, 3, 3, 3}));

    // One item short of its count: no promotion.
    world().listPlayer = {Survivor(1, 0)};
    // Only item 204 falls short, 2 against 3, while the other three are still covered: every
    // ingredient has to be met.
    world().CountCan(2);
    badges().Check_UpgradePlayer();
    EXPECT_FALSE(Shown(&MgrNewItems::objBottom_Player));

    // No recipe (the last grade, an unknown tier): never, and the lists are empty.
    world().CountCan(3);
    // This call also fills the recipe lists, so finding them empty after the next call shows that
    // a failed lookup clears them instead of leaving the old recipe.
    EXPECT_TRUE(badges().EnableUpgradePlayer(*Survivor(1, 0)));
    EXPECT_FALSE(badges().EnableUpgradePlayer(*Survivor(1, 4)));
    EXPECT_TRUE(badges().listRecipeItemID.empty() && badges().listRecipeItemCount.empty());
    EXPECT_FALSE(badges().EnableUpgradePlayer(*Survivor(9, 0)));
    world().listPlayer.clear();
    badges().Check_UpgradePlayer();
    EXPECT_FALSE(Shown(&MgrNewItems::objBottom_Player));
}

TEST_F(MgrNewItemsTest, TheMissionsBadgeShowsForAClaimableDailyMissionByItsCounter) {
    OpenLobby();
    PlayerGroupInfo& group = world().groupInfo;
    // The position in this list is the mission id, so the order must not change. Levels are
    // counted above the first one, hence v + 1: a survivor at level 151 gives a progress counter
    // of 150.
    const std::vector<std::function<void(int32_t)>> counters = {
        [&](int32_t v) { group.totalCount_Day = v; },
        [&](int32_t v) { group.totalCount_Kill = v; },
        [&](int32_t v) { group.totalCount_Velkrast = v; },
        [&](int32_t v) { group.totalCount_SavePlayer = v; },
        [&](int32_t v) { group.totalCount_PlayHellMode = v; },
        [&](int32_t v) { world().listPlayer = {Survivor(1, 0, 0, v + 1)}; },
        [&](int32_t v) {
            auto survivor = Survivor(1, 0);
            survivor->playerWeaponLevel = v + 1;
            world().listPlayer = {survivor};
        },
        [&](int32_t v) { group.totalCount_UpgradePlayer = v; },
        [&](int32_t v) { group.totalCount_PlayArcadeMode = v; },
        [&](int32_t v) { group.totalCount_Ad = v; },
    };
    for (int32_t id = 0; id < 10; ++id) {
        SCOPED_TRACE(id);
        // Rebuilds the quiet state each round, so the badge can only come from the one daily
        // mission added below.
        NoMissions();
        auto mission = std::make_shared<DailyMissionData>();
        mission->id = id;
        // Progress is measured from the start count: 149 - 100 = 49 falls short of 50, while 150 -
        // 100 = 50 reaches it.
        mission->startCount = 100;
        mission->totalCount = 50;
        missions().listDailyMission = {mission};
        counters[id](149);
        badges().Check_Hidden_Mission();
        EXPECT_FALSE(Shown(&MgrNewItems::objHidden_Mission));
        counters[id](150);
        badges().Check_Hidden_Mission();
        EXPECT_TRUE(Shown(&MgrNewItems::objHidden_Mission));
        // The counter still stands at 150, so only the completed mark hides the badge.
        mission->bComplete = true;
        badges().Check_Hidden_Mission();
        EXPECT_FALSE(Shown(&MgrNewItems::objHidden_Mission));
        // Returns the counter to zero so that the next id has to be satisfied by its own counter
        // and not by this one.
        counters[id](0);
    }
    // An id outside the ten kinds is passed over.
    auto unknown = std::make_shared<DailyMissionData>();
    unknown->id = 10;
    unknown->totalCount = 0;
    missions().listDailyMission = {unknown};
    badges().Check_Hidden_Mission();
    EXPECT_FALSE(Shown(&MgrNewItems::objHidden_Mission));
}

TEST_F(MgrNewItemsTest, TheMissionsBadgeShowsForAnAchievementWhoseCounterReachesItsTarget) {
    OpenLobby();
    PlayerGroupInfo& group = world().groupInfo;
    // Puts the whole amount on one survivor and holds the other level at 1, which adds nothing.
    // For v = 10 with weapon set, the survivor is level 1 and the weapon level 11.
    const auto sum = [&](int32_t v, bool weapon) {
        auto survivor = Survivor(1, 0, 0, weapon ? 1 : v + 1);
        survivor->playerWeaponLevel = weapon ? v + 1 : 1;
        world().listPlayer = {survivor};
    };
    // The index is the achievement's position in listMission, so order matters here too. The two
    // inventories and the wall count one more than their level, hence v - 1: a target of 5 is
    // reached at level 4. The well, farm, fence and find levels count as they stand.
    const std::vector<std::function<void(int32_t)>> counters = {
        [&](int32_t v) { group.totalCount_Day = v; },
        [&](int32_t v) { group.totalCount_Kill = v; },
        [&](int32_t v) { group.totalCount_Velkrast = v; },
        [&](int32_t v) { group.totalCount_SavePlayer = v; },
        [&](int32_t v) { sum(v, false); },
        [&](int32_t v) { sum(v, true); },
        [&](int32_t v) { group.totalCount_UseBullet = v; },
        [&](int32_t v) { group.totalCount_UseBattleItem = v; },
        [&](int32_t v) { group.totalCount_UpgradePlayer = v; },
        [&](int32_t v) { group.totalCount_GameOver = v; },
        [&](int32_t v) { group.totalCount_PlayArcadeMode = v; },
        [&](int32_t v) { group.totalCount_Ad = v; },
        [&](int32_t v) { group.totalCount_UseSerum = v; },
        [&](int32_t v) { group.totalCount_ExilePlayer = v; },
        [&](int32_t v) { group.totalCount_PlayHellMode = v; },
        [&](int32_t v) { group.totalCount_PlayerSearch = v; },
        [&](int32_t v) { world().LevelFoodInven(v - 1); },
        [&](int32_t v) { world().LevelWaterInven(v - 1); },
        [&](int32_t v) { world().LevelWell(v); },
        [&](int32_t v) { world().LevelFarm(v); },
        [&](int32_t v) { world().LevelDefenceWall(v - 1); },
        [&](int32_t v) { world().LevelFence(v); },
        [&](int32_t v) { world().LevelFindFood(v); },
        [&](int32_t v) { world().LevelFindWater(v); },
        [&](int32_t v) { world().LevelFindWood(v); },
        [&](int32_t v) { world().LevelFindParts(v); },
    };
    ASSERT_EQ(counters.size(), 26u);
    const std::vector<mission_tableRow>& rows = mission_table::Instance().Rows;
    for (std::size_t position = 0; position < counters.size(); ++position) {
        SCOPED_TRACE(position);
        NoMissions();
        // Rows are taken five apart, one set for each position, and the second of each set is
        // used: position 3 reads row 16. at() throws if the table is too short.
        const mission_tableRow& row = rows.at(5 * position + 1);
        const int32_t target = row._check_count;
        // Keeps target - 1 above zero, so the failing case still has some progress in it.
        ASSERT_GT(target, 1);
        // The entry points into the table's own rows, which is why rows is held by reference; a
        // pointer into a local copy would end with that copy. Unlike daily missions, no start
        // count is subtracted.
        missions().listMission[position] = MissionCurrentData{false, false, &row};
        counters[position](target - 1);
        badges().Check_Hidden_Mission();
        EXPECT_FALSE(Shown(&MgrNewItems::objHidden_Mission));
        counters[position](target);
        badges().Check_Hidden_Mission();
        EXPECT_TRUE(Shown(&MgrNewItems::objHidden_Mission));
        missions().listMission[position].bComplete = true;
        badges().Check_Hidden_Mission();
        EXPECT_FALSE(Shown(&MgrNewItems::objHidden_Mission));
        counters[position](0);
    }
}

TEST_F(MgrNewItemsTest, TheSideMenusHandleSumsItsBadgesOnlyWhileTheMenuIsClosed) {
    OpenLobby();
    NoMissions();
    // The two keys have opposite senses: true means an offer is waiting for the special store, but
    // true means already used for the free spin. This pair is therefore the state with nothing to
    // show.
    Prefs2::SetBool(MgrNewItems::kSpecialStoreKey, false);
    Prefs2::SetBool(MgrNewItems::kSpinFreeKey, true);
    // Capturing has to begin before the check runs, as the line looked for below is logged during
    // that call.
    platform::LogCapture log;
    badges().Check_HiddenMenu();
    EXPECT_FALSE(badges().bEnable_Hidden);
    EXPECT_FALSE(Shown(&MgrNewItems::objHidden));
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Info,
                     "[Badge] Check_Hidden_Mail: count=0, hasUnclaimed=False, objHidden_Mail=assigned"));

    // The special store's daily offer, then the day's free spin, each alone.
    for (const std::pair<std::string_view, bool>& setting :
         {std::pair{MgrNewItems::kSpecialStoreKey, true}, std::pair{MgrNewItems::kSpinFreeKey, false}}) {
        // Both keys go back to their quiet values before one is changed, so each pass has a single
        // source.
        Prefs2::SetBool(MgrNewItems::kSpecialStoreKey, false);
        Prefs2::SetBool(MgrNewItems::kSpinFreeKey, true);
        Prefs2::SetBool(setting.first, setting.second);
        // With the menu open the sum is still worked out in bEnable_Hidden, and only the handle
        // stays off. Closing the menu does not light the handle by itself; the check must run
        // again.
        badges().bIsOpenHiddenMenu = true;
        badges().Check_HiddenMenu();
        EXPECT_TRUE(badges().bEnable_Hidden);
        EXPECT_FALSE(Shown(&MgrNewItems::objHidden));
        badges().bIsOpenHiddenMenu = false;
        badges().Check_HiddenMenu();
        EXPECT_TRUE(Shown(&MgrNewItems::objHidden));
    }
    // The loop ends with the free spin as the remaining source. The special badge, whose offer was
    // on in the first pass, has been turned off again by the second.
    EXPECT_TRUE(Shown(&MgrNewItems::objHidden_Spin));
    EXPECT_FALSE(Shown(&MgrNewItems::objHidden_Special));

    // A claimable mission counts too; a missing mail badge is passed over and said so.
    Prefs2::SetBool(MgrNewItems::kSpinFreeKey, true);
    world().groupInfo.totalCount_Kill = 50;
    auto kill = std::make_shared<DailyMissionData>();
    kill->id = 1;
    kill->totalCount = 50;
    missions().listDailyMission = {kill};
    badges().objHidden_Mail.reset();
    badges().Check_HiddenMenu();
    EXPECT_TRUE(Shown(&MgrNewItems::objHidden));
    // The capture still holds the earlier lines, but those say "assigned", so this text can only
    // come from the check made after the reset.
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "objHidden_Mail=NULL"));

    // The settings check, which nothing calls: the day's save not made.
    Prefs2::SetBool(MgrNewItems::kSaveDataKey, false);
    // Cleared first, because the check only has to raise the flag and an older true would hide a
    // failure to do so.
    badges().bEnable_Hidden = false;
    badges().Check_Hidden_Setting();
    EXPECT_TRUE(badges().bEnable_Hidden);
    EXPECT_TRUE(Shown(&MgrNewItems::objHidden_Setting));
    EXPECT_EQ(badges().objHidden_Setting_Save(), badges().objHidden_Setting_Save_.get());
    EXPECT_TRUE(badges().objHidden_Setting_Save()->activeSelf());
}

TEST_F(MgrNewItemsTest, TheArcadeBadgeRefillsTheTicketsByWholeHoursAndShowsWhenFull) {
    OpenLobby();
    // Stores a moment the given number of hours in the past, in the same local text form that the
    // manager reads back.
    const auto storedAgo = [&](double hours) {
        prefs().SetString("ArcadeLobbyTicketTime",
                          StoredDate::LocalText(platform::Time::Now().AddHours(-hours)));
    };
    world().arcadeInfo.countTicket = 3;
    // Two hours and ten minutes give two whole tickets, 3 + 2 = 5. At the full count the stored
    // time becomes the text "null" and the ten minutes are dropped.
    storedAgo(2.0 + 10.0 / 60.0);
    badges().Check_ArcadePlayInfo();
    EXPECT_EQ(world().arcadeInfo.countTicket, 5);
    EXPECT_EQ(prefs().GetString("ArcadeLobbyTicketTime"), "null");
    EXPECT_TRUE(Shown(&MgrNewItems::objBottom_Arcade));
    // A second run must accept "null" as no refill pending, leaving both the count and the text
    // alone.
    badges().Check_ArcadePlayInfo();
    EXPECT_EQ(world().arcadeInfo.countTicket, 5);
    EXPECT_EQ(prefs().GetString("ArcadeLobbyTicketTime"), "null");

    world().arcadeInfo.countTicket = 2;
    // One whole hour adds one ticket, 2 + 1 = 3. The stored time moves forward by that hour only,
    // so the remaining half hour still counts towards the next ticket.
    storedAgo(1.5);
    badges().Check_ArcadePlayInfo();
    EXPECT_EQ(world().arcadeInfo.countTicket, 3);
    // Now() is read again here, so the comparison holds only if the clock has not moved on by more
    // than the stored text can show.
    EXPECT_EQ(prefs().GetString("ArcadeLobbyTicketTime"),
              StoredDate::LocalText(platform::Time::Now().AddHours(-0.5)));
    EXPECT_FALSE(Shown(&MgrNewItems::objBottom_Arcade));

    // A missing key is the earliest date: full at once.
    prefs().DeleteKey("ArcadeLobbyTicketTime");
    badges().Check_ArcadePlayInfo();
    // Starts from the three tickets left above: however many hours have passed, the refill stops
    // at five.
    EXPECT_EQ(world().arcadeInfo.countTicket, 5);
    EXPECT_TRUE(Shown(&MgrNewItems::objBottom_Arcade));
}

TEST_F(MgrNewItemsTest, TheDispatchBadgeShowsWithFiveOffersWaitingAndTheManagerFillsBothSlots) {
    OpenLobby();
    data().listDispatchItem.clear();
    badges().Check_Dispatch();
    EXPECT_FALSE(Shown(&MgrNewItems::objBottom_Dispatch));
    // The entries are default ones, so the badge depends on how many offers are waiting and not on
    // what they contain.
    data().listDispatchItem.resize(5);
    badges().Check_Dispatch();
    EXPECT_TRUE(Shown(&MgrNewItems::objBottom_Dispatch));
    // The game state and the lobby's controller reach this manager.
    EXPECT_EQ(IMgrNewItems::slot.get(), &badges());
    EXPECT_EQ(ILobbyBadges::slot.get(), &badges());
}

}  // namespace
}  // namespace campz::test
