/*
 * Checks the game's state object through its public setters and getters: the values it starts
 * with, the observable property that mirrors each tested counter, and the change entries that
 * currency setters queue in the event logger. Each test gets the world from the fixture, drives
 * it, and reads back what moved. The currency setters share one table-driven loop, so they are all
 * held to the same rules. Preferences and audio volume must be set before the first world() call,
 * because the world reads or resets them as it comes into being.
 */
#include "game_state/world/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game_state/data/MgrData.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/time/MgrTime.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "platform/audio/AudioSystem.h"
#include "tests/game_state/GameStateFixture.h"

namespace {

using Entry = ServerEventLogger::EventEntry;

class WorldState : public campz::test::GameStateFixture {
protected:
    std::vector<Entry> Logged() { return ServerEventLogger::Instance()->QueuedEvents(); }
};

TEST_F(WorldState, AFreshWorldHoldsTheDefaultsReadsTheSettingsAndItsMirrorsAgree) {
    engine().preferences().SetInt("SettingBGM", 1);
    engine().preferences().SetInt("SettingSound", 2);
    // A volume other than 1 is set here so that the check for 1 below proves that making the world
    // resets it.
    engine().System<platform::AudioSystem>().volume(0.25f);

    World& state = world();
    EXPECT_TRUE(state.isBGMmute);
    EXPECT_FALSE(state.isSOUNDmute);  // only 1 means true
    EXPECT_FALSE(state.isPush);       // a missing key reads 0
    EXPECT_EQ(engine().System<platform::AudioSystem>().volume(), 1.f);

    EXPECT_EQ(state.CountDay(), 1);
    EXPECT_EQ(state.CountWater(), 50);
    EXPECT_EQ(state.CountFood(), 70);
    EXPECT_EQ(state.CountCap(), 5);
    EXPECT_EQ(state.CountSerum(), 30);
    EXPECT_EQ(state.CountUpgradeItem01(), 5);
    EXPECT_EQ(state.TotalCountWater(), 100);
    EXPECT_EQ(state.CountArmor(), 5);
    EXPECT_EQ(state.CountCompensator(), 5);
    EXPECT_EQ(state.mapID, 101);
    EXPECT_EQ(state.totalCountPlayerSlot, 5);
    EXPECT_EQ(state.indexFavoriteWeapon, -1);
    EXPECT_EQ(state.battleType, BattleMode_Type::SearchMode);
    EXPECT_TRUE(state.bSearchVictory);
    EXPECT_EQ(state.groupInfo.GroupName(), "None");
    EXPECT_EQ(state.groupInfo.LevelRp.Value(), 1);
    EXPECT_EQ(state.arcadeInfo.rank, 99999);
    EXPECT_EQ(state.arcadeInfo.countTicket, 5);
    ASSERT_NE(state.currentPlayerInfo, nullptr);
    // Making the world fills in the defaults but does not mark it as initialized.
    EXPECT_FALSE(state.IsInitialized());

    // The mirrors are separate properties, so the starting values must reach them too. A
    // subscriber that comes before any setter has run would otherwise be handed a number that the
    // getter contradicts.
    EXPECT_EQ(state.CountDayRp.Value(), 1);
    EXPECT_EQ(state.CountCapRp.Value(), 5);
    EXPECT_EQ(state.CountFoodRp.Value(), 70);
    EXPECT_EQ(state.CountWaterRp.Value(), 50);
    EXPECT_EQ(state.CountSerumRp.Value(), 30);
    EXPECT_EQ(state.CountUpgradeItem01Rp.Value(), 5);
    EXPECT_EQ(state.CountArmorRp.Value(), 5);
    EXPECT_EQ(state.CountCompensatorRp.Value(), 5);
    EXPECT_EQ(state.CountBattleBookRp.Value(), 0);
    EXPECT_EQ(state.TotalCountFoodRp.Value(), 100);
    EXPECT_EQ(state.TotalCountWaterRp.Value(), 100);
}

TEST_F(WorldState, TheFirstFrameKeepsTheScreenOnAt60FramesASecondAndOpensTheManagersSaves) {
    world();
    EXPECT_FALSE(engine().application().neverSleep());
    // ExistingInstance only looks for the manager, so this check does not itself bring one into
    // being. Together with the line above it shows that the work is done by the first frame and
    // not by making the world.
    EXPECT_EQ(MgrData::ExistingInstance(), nullptr);
    engine().Step();
    EXPECT_TRUE(engine().application().neverSleep());
    EXPECT_EQ(engine().application().targetFrameRate(), 60);
    EXPECT_TRUE(MgrData::Instance()->bStart);
    EXPECT_TRUE(MgrMission::Instance()->bStart);
    EXPECT_TRUE(MgrTutorial::Instance()->bStart);
    EXPECT_TRUE(MgrTime::Instance()->bStart);
}

TEST_F(WorldState, AMirrorSubscriberSeesTheNewValueHandedToItAndTheOldOneInTheProperty) {
    World& state = world();
    std::vector<std::pair<int, int>> seen;  // (handed, read from the property)
    // Subscribing calls the handler at once with the current value, which gives the first pair,
    // {70, 70}.
    platform::Subscription food = state.CountFoodRp.Subscribe(
        [&](const int32_t& value) { seen.emplace_back(value, state.CountFood()); });
    // The setter notifies through the mirror before it stores the field, so the handler gets 90
    // while the getter still says 70: the pair {90, 70}. The second call brings no change and
    // notifies nobody, so the list stays at two pairs.
    state.CountFood(90);
    state.CountFood(90);

    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{70, 70}, {90, 70}}));
    EXPECT_EQ(state.CountFood(), 90);
}

// One currency setter: the type text it logs, and how to reach it.
struct Currency {
    std::string type;
    // Setter and getter are overloads of one name; a lambda around each picks the right one by how
    // it calls it.
    std::function<void(World&, int32_t)> set;
    std::function<int32_t(const World&)> get;
    // A pointer to member names the property without tying the row to one World; it is applied to
    // the instance under test with .* in the loop.
    platform::ReactiveProperty<int32_t> World::*mirror;
};

// One row for each setter held to the shared rules; another currency joins the test by adding a
// row. The order of rows does not matter, since each pass starts from the value and queue length
// it finds.
std::vector<Currency> Currencies() {
    return {
        {"bullet", [](World& w, int32_t v) { w.CountBullet(v); },
         [](const World& w) { return w.CountBullet(); }, &World::CountBulletRp},
        {"cap", [](World& w, int32_t v) { w.CountCap(v); }, [](const World& w) { return w.CountCap(); },
         &World::CountCapRp},
        {"food", [](World& w, int32_t v) { w.CountFood(v); }, [](const World& w) { return w.CountFood(); },
         &World::CountFoodRp},
        {"water", [](World& w, int32_t v) { w.CountWater(v); }, [](const World& w) { return w.CountWater(); },
         &World::CountWaterRp},
        {"wood", [](World& w, int32_t v) { w.CountWood(v); }, [](const World& w) { return w.CountWood(); },
         &World::CountWoodRp},
        {"fuel", [](World& w, int32_t v) { w.CountFuel(v); }, [](const World& w) { return w.CountFuel(); },
         &World::CountFuelRp},
        {"parts", [](World& w, int32_t v) { w.CountParts(v); }, [](const World& w) { return w.CountParts(); },
         &World::CountPartsRp},
        {"serum", [](World& w, int32_t v) { w.CountSerum(v); }, [](const World& w) { return w.CountSerum(); },
         &World::CountSerumRp},
        {"fence", [](World& w, int32_t v) { w.CountFence(v); }, [](const World& w) { return w.CountFence(); },
         &World::CountFenceRp},
        {"upgradeItem01", [](World& w, int32_t v) { w.CountUpgradeItem01(v); },
         [](const World& w) { return w.CountUpgradeItem01(); }, &World::CountUpgradeItem01Rp},
        {"upgradeItem02", [](World& w, int32_t v) { w.CountUpgradeItem02(v); },
         [](const World& w) { return w.CountUpgradeItem02(); }, &World::CountUpgradeItem02Rp},
        {"upgradeItem03", [](World& w, int32_t v) { w.CountUpgradeItem03(v); },
         [](const World& w) { return w.CountUpgradeItem03(); }, &World::CountUpgradeItem03Rp},
    };
}

// Builds the detail text an entry must hold. It is compared as plain text, so the key order and
// the quotes around the numbers count. Detail(5, 20, "+15", "earn") gives
// {"before":"5","after":"20","delta":"+15","source":"earn"}. The caller passes the delta as text
// because std::to_string writes no plus sign.
std::string Detail(int before, int after, const std::string& delta, const std::string& source) {
    return R"({"before":")" + std::to_string(before) + R"(","after":")" + std::to_string(after) +
           R"(","delta":")" + delta + R"(","source":")" + source + R"("})";
}

TEST_F(WorldState, EachCurrencySetterQueuesOneChangeAndNoneWhenUnchangedOrSuppressed) {
    World& state = world();
    for (const Currency& currency : Currencies()) {
        SCOPED_TRACE(currency.type);
        ServerEventLogger& logger = *ServerEventLogger::Instance();
        const int32_t before = currency.get(state);
        // The queue is not emptied between currencies, so this pass finds its own entries from
        // this index on.
        const std::size_t queued = logger.QueuedCount();

        // For "cap", which starts at 5, the first call moves to 20 and queues "+15" as "earn". The
        // second finds 20 already there and queues nothing.
        currency.set(state, before + 15);
        currency.set(state, before + 15);
        // While the flag is up the setter still stores the value, 45 for "cap", but queues
        // nothing. The flag must come down again, or the next call would go unlogged too.
        state.SuppressCurrencyLog = true;
        currency.set(state, before + 40);
        state.SuppressCurrencyLog = false;
        // A negative value is stored as it is, not held at 0. The delta counts from the value set
        // under suppression: for "cap", -7 - 45 gives "-52" and the source "spend".
        currency.set(state, -7);

        EXPECT_EQ(currency.get(state), -7);
        // The parentheses are needed: without them .Value() would bind to the member pointer
        // before .* is applied.
        EXPECT_EQ((state.*currency.mirror).Value(), -7);
        const std::vector<Entry> events = logger.QueuedEvents();
        // This has to be an ASSERT, because the lines below index into the vector.
        ASSERT_EQ(events.size(), queued + 2);
        EXPECT_EQ(events[queued],
                  (Entry{"CURRENCY_CHANGE", currency.type, Detail(before, before + 15, "+15", "earn")}));
        EXPECT_EQ(events[queued + 1].detail,
                  Detail(before + 40, -7, std::to_string(-7 - before - 40), "spend"));
    }
}

TEST_F(WorldState, OtherSettersMoveMirrorAndFieldWithoutALogEntry) {
    World& state = world();
    state.CountDay(4);
    state.Exp(120);
    state.LevelWell(3);
    state.CountBattleBook(2);
    state.groupInfo.GroupName("Dawn");
    state.groupInfo.Level(7);

    EXPECT_EQ(state.CountDayRp.Value(), 4);
    EXPECT_EQ(state.ExpRp.Value(), 120);
    EXPECT_EQ(state.LevelWell(), 3);
    EXPECT_EQ(state.LevelWellRp.Value(), 3);
    EXPECT_EQ(state.CountBattleBookRp.Value(), 2);
    EXPECT_EQ(state.groupInfo.GroupNameRp.Value(), "Dawn");
    EXPECT_EQ(state.groupInfo.Level(), 7);
    // A count of 0, not just an unchanged one, shows that making the world queues nothing either.
    EXPECT_EQ(ServerEventLogger::Instance()->QueuedCount(), 0u);
}

TEST_F(WorldState, ACurrencyChangeGoesAheadWhenTheLogCannotBeReached) {
    World& state = world();
    // Outside play no singleton can be found or made: the log is out of reach.
    engine().application().isPlaying(false);
    // This setter normally queues an entry. The field and the mirror must move even when that
    // entry has nowhere to go.
    state.CountBullet(12);
    EXPECT_EQ(state.CountBullet(), 12);
    EXPECT_EQ(state.CountBulletRp.Value(), 12);
}

}  // namespace
