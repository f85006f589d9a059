/*
 * Runs the timed construction of six buildings through one table of member pointers, so the same
 * expectations loop over their start, check, price, finish and reload methods. A start stores an
 * end time in MgrTime and in the preferences. The test then moves the fixture's clock, and the
 * finish or reload call raises the level held by World and reports to a recording lobby. The clock
 * stands still between those moves, which lets end times be compared for equality. The last test
 * checks the finish-now price by itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game_state/screens/ICtrLobbyMapImage.h"
#include "game_state/screens/IMgrNewItems.h"
#include "game_state/time/MgrTime.h"
#include "game_state/util/StoredDate.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/time/TimeZone.h"
#include "tests/game_state/GameManagerFixture.h"

namespace {

using platform::DateTime;
using platform::TimeSpan;

// The lobby's map and badges while they exist: what they were told, as "timer 0", "level 0", "badges".
class RecordingLobby : public platform::Behaviour, public ICtrLobbyMapImage, public IMgrNewItems {
public:
    void StartTimer(int32_t index) override { calls.push_back("timer " + std::to_string(index)); }
    void SetLevelUp(int32_t index) override { calls.push_back("level " + std::to_string(index)); }
    platform::GameObject* objHidden_Setting_Save() override { return nullptr; }
    void Check_HiddenMenu() override {}
    void Check_UpgradeBuilding() override { calls.push_back("badges"); }
    // Both interfaces append to this one list, so a test can also assert the order of calls
    // between them.
    std::vector<std::string> calls;
};

// One building's family, reached through its own named members.
struct Building {
    // Counts from 1, as the method names and preference keys do. The lobby is told index - 1, so
    // building 3 appears there as "timer 2".
    int32_t index;
    void (MgrTime::*start)(int32_t);
    // A plain function pointer, because the total time is a static method and needs no MgrTime
    // object.
    double (*totalTime)(int32_t);
    bool (MgrTime::*enabled)() const;
    int32_t (MgrTime::*price)() const;
    void (MgrTime::*levelUp)();
    void (MgrTime::*reload)();
    bool MgrTime::*running;
    std::optional<DateTime> MgrTime::*end;
    // World uses one name for getter and setter. The types of these two fields pick the right
    // overload when a row names the same member twice.
    int32_t (World::*level)() const;
    void (World::*setLevel)(int32_t);
    int32_t topLevel;
};

// Rows are positional and must follow the field order of Building. The reload test also picks rows
// by position, 0 for building 1 and 2 for building 3, so a reordering changes what it reads.
const std::vector<Building> kBuildings = {
    {1, &MgrTime::StartBuilding01, &MgrTime::GetTotalTime_Building01, &MgrTime::CheckEnableTimer_Building01,
     &MgrTime::GetPrice_Building01, &MgrTime::LevelUp_Building01, &MgrTime::SetData_Building01,
     &MgrTime::bBuilding01, &MgrTime::startTime_Building01, &World::LevelWaterInven, &World::LevelWaterInven,
     99},
    {2, &MgrTime::StartBuilding02, &MgrTime::GetTotalTime_Building02, &MgrTime::CheckEnableTimer_Building02,
     &MgrTime::GetPrice_Building02, &MgrTime::LevelUp_Building02, &MgrTime::SetData_Building02,
     &MgrTime::bBuilding02, &MgrTime::startTime_Building02, &World::LevelFoodInven, &World::LevelFoodInven,
     99},
    {3, &MgrTime::StartBuilding03, &MgrTime::GetTotalTime_Building03, &MgrTime::CheckEnableTimer_Building03,
     &MgrTime::GetPrice_Building03, &MgrTime::LevelUp_Building03, &MgrTime::SetData_Building03,
     &MgrTime::bBuilding03, &MgrTime::startTime_Building03, &World::LevelWell, &World::LevelWell, 60},
    {4, &MgrTime::StartBuilding04, &MgrTime::GetTotalTime_Building04, &MgrTime::CheckEnableTimer_Building04,
     &MgrTime::GetPrice_Building04, &MgrTime::LevelUp_Building04, &MgrTime::SetData_Building04,
     &MgrTime::bBuilding04, &MgrTime::startTime_Building04, &World::LevelFarm, &World::LevelFarm, 60},
    {5, &MgrTime::StartBuilding05, &MgrTime::GetTotalTime_Building05, &MgrTime::CheckEnableTimer_Building05,
     &MgrTime::GetPrice_Building05, &MgrTime::LevelUp_Building05, &MgrTime::SetData_Building05,
     &MgrTime::bBuilding05, &MgrTime::startTime_Building05, &World::LevelDefenceWall,
     &World::LevelDefenceWall, 49},
    {6, &MgrTime::StartBuilding06, &MgrTime::GetTotalTime_Building06, &MgrTime::CheckEnableTimer_Building06,
     &MgrTime::GetPrice_Building06, &MgrTime::LevelUp_Building06, &MgrTime::SetData_Building06,
     &MgrTime::bBuilding06, &MgrTime::startTime_Building06, &World::LevelFence, &World::LevelFence, 30},
};

std::string FlagKey(const Building& b) {
    return "bBuilding0" + std::to_string(b.index);
}
// Despite its name, the preference under this key holds the end of the construction, or "empty"
// when none runs.
std::string EndKey(const Building& b) {
    return "startTime_Building0" + std::to_string(b.index);
}

class Constructions : public campz::test::GameManagerFixture {
protected:
    // Both slots get the same component, so what MgrTime tells the lobby through either interface
    // lands in calls(). The UTC+9 zone keeps local and UTC times apart, so a mix-up of the two
    // shows.
    Constructions() {
        Zone(9);
        lobby_ = platform::GameObject::Create("Lobby").AddComponent<RecordingLobby>();
        ICtrLobbyMapImage::slot.Fill(*lobby_);
        IMgrNewItems::slot.Fill(*lobby_);
    }

    MgrTime& time() { return *MgrTime::Instance(); }
    platform::Preferences& prefs() { return engine().preferences(); }
    std::vector<std::string>& calls() { return lobby_->calls; }
    // Changes the local offset but not the UTC instant.
    void Zone(int hours) {
        clock().SetLocalZone(std::make_unique<platform::FixedTimeZone>(TimeSpan::FromHours(hours)));
    }
    void Pass(TimeSpan span) { clock().SetUtcNow(platform::Time::UtcNow() + span); }

private:
    platform::Ref<RecordingLobby> lobby_;
};

// The expected time is 15 * x^2.55 + 5 seconds, where x is the level, or 1.92 times the level for
// buildings 3, 4 and 6. Level 1 gives 15 + 5 = 20 s, or 15 * 5.28 + 5, about 84.2 s.
TEST_F(Constructions, TheTimeGrowsWithTheLevelAndTheWellFarmAndFenceCountTheirLevelTimesOnePointNineTwo) {
    for (const Building& b : kBuildings) {
        SCOPED_TRACE(b.index);
        const bool slow = b.index == 3 || b.index == 4 || b.index == 6;
        if (slow) {
            EXPECT_NEAR(b.totalTime(1), 84.2, 0.05);
            EXPECT_NEAR(b.totalTime(10), 28092, 1);
        } else {
            EXPECT_EQ(b.totalTime(1), 20.0);
            EXPECT_NEAR(b.totalTime(10), 5327, 1);
        }
        // Single precision, unrounded.
        const float x = slow ? 1.92f * 7.f : 7.f;
        // Repeats the formula in float, with x = 7 or 13.44, because the comparison is exact and a
        // calculation in double could differ in the last digits.
        EXPECT_EQ(b.totalTime(7), static_cast<double>(15.f * std::pow(x, 2.55f) + 5.f));
        // Level 0 leaves just the constant 5 on both curves.
        EXPECT_EQ(b.totalTime(0), 5.0);
    }
}

// The lobby list and the save counter outlive a round of the loop, so both are cleared first;
// otherwise the previous building's entries would be counted again.
TEST_F(Constructions, AConstructionRunsToItsEndSecondAndItsCompletionRaisesTheBuildingOnceAndTellsTheLobby) {
    for (const Building& b : kBuildings) {
        SCOPED_TRACE(b.index);
        calls().clear();
        countingWorld().saves.clear();
        (world().*b.setLevel)(3);
        const DateTime end = platform::Time::Now().AddSeconds(b.totalTime(3));

        (time().*b.start)(3);
        EXPECT_TRUE(time().*b.running);
        EXPECT_EQ(time().*b.end, end);
        EXPECT_EQ(prefs().GetInt(FlagKey(b)), 1);
        EXPECT_EQ(prefs().GetString(EndKey(b)), StoredDate::LocalText(end));
        EXPECT_EQ(calls(), std::vector<std::string>{"timer " + std::to_string(b.index - 1)});
        EXPECT_EQ((time().*b.price)(), MgrTime::GetPrice((end - platform::Time::Now()).TotalSeconds()));

        // The clock takes UTC while the end is a local time, hence the conversion. One tick before
        // the end the construction still counts as running, at the end itself it no longer does.
        clock().SetUtcNow(end.ToUniversalTime(platform::Time::LocalZone()) - TimeSpan::FromTicks(1));
        EXPECT_TRUE((time().*b.enabled)());
        Pass(TimeSpan::FromTicks(1));  // exactly 0 s left
        // The check reports the end but does not complete the construction. A completion here
        // would show below as a second raise, beyond level 4.
        EXPECT_FALSE((time().*b.enabled)());
        EXPECT_EQ((time().*b.price)(), 10);

        (time().*b.levelUp)();
        EXPECT_FALSE(time().*b.running);
        EXPECT_FALSE(time().*b.end);
        // The default of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(prefs().GetInt(FlagKey(b), -1), 0);
        EXPECT_EQ(prefs().GetString(EndKey(b)), "empty");
        EXPECT_EQ((world().*b.level)(), 4);
        // The counter was cleared before the level was set and the construction started, so the
        // whole round costs one save.
        EXPECT_EQ(countingWorld().saves.size(), 1u);
        EXPECT_EQ(calls(), (std::vector<std::string>{"timer " + std::to_string(b.index - 1),
                                                     "level " + std::to_string(b.index - 1), "badges"}));
    }
}

// Two rounds per building: the fence goes from 29 to 30 with a save, then a construction at 30
// ends and leaves it at 30 without one.
TEST_F(Constructions, AtTheTopLevelTheCompletionOnlyEndsTheConstructionAndTellsTheLobby) {
    for (const Building& b : kBuildings) {
        SCOPED_TRACE(b.index);
        calls().clear();
        countingWorld().saves.clear();
        (world().*b.setLevel)(b.topLevel - 1);
        (time().*b.start)(b.topLevel - 1);
        (time().*b.levelUp)();
        EXPECT_EQ((world().*b.level)(), b.topLevel);
        (time().*b.start)(b.topLevel);
        (time().*b.levelUp)();
        EXPECT_EQ((world().*b.level)(), b.topLevel);
        EXPECT_FALSE(time().*b.running);
        EXPECT_EQ(prefs().GetString(EndKey(b)), "empty");
        EXPECT_EQ(countingWorld().saves.size(), 1u);
        // A completion that raises the level makes three calls with its start, so six in total
        // means that the round without a raise makes three as well.
        EXPECT_EQ(calls().size(), 6u);
        EXPECT_EQ(calls().back(), "badges");
    }
}

TEST_F(Constructions, AtStartUpARunningConstructionReloadsAsTheSameInstantAndOneThatEndedMeanwhileCompletes) {
    const Building& tank = kBuildings[0];
    const Building& well = kBuildings[2];
    time().StartBuilding01(1);
    time().StartBuilding03(1);
    // Forgets building 1 in memory, so the reload has to work from the preferences.
    time().startTime_Building01.reset();
    time().bBuilding01 = false;
    calls().clear();

    // The device moves to another zone and 30 s pass: the well (84 s) still runs, the tank (20 s) is done.
    Zone(-5);
    Pass(TimeSpan::FromSeconds(30));
    time().SetData_Building01();
    time().SetData_Building03();
    // The raise counts from World's level 0, not from the 1 passed to the start, so the result is
    // 1 and not 2.
    EXPECT_EQ((world().*tank.level)(), 1);
    EXPECT_FALSE(time().bBuilding01);
    EXPECT_EQ(prefs().GetString(EndKey(tank)), "empty");
    EXPECT_TRUE(time().bBuilding03);
    ASSERT_TRUE(time().startTime_Building03);
    // Local time went back 14 hours with the zone. Keeping the old local end would leave 14 hours
    // too many, so about 54.2 s left shows that the stored text is read as an instant.
    EXPECT_NEAR((*time().startTime_Building03 - platform::Time::Now()).TotalSeconds(), well.totalTime(1) - 30,
                0.001);
    EXPECT_TRUE(time().CheckEnableTimer_Building03());
    EXPECT_EQ((world().*well.level)(), 0);
    // Both calls come from building 1's completion; resuming building 3 tells the lobby nothing.
    EXPECT_EQ(calls(), (std::vector<std::string>{"level 0", "badges"}));
}

TEST_F(Constructions, AStoredFlagWithoutAnEndIsClearedWithAWarningAndNoFlagReadsNothing) {
    platform::LogCapture log;
    prefs().SetInt("bBuilding05", 1);
    prefs().SetString("startTime_Building05", "empty");
    time().SetData_Building05();
    EXPECT_FALSE(time().bBuilding05);
    EXPECT_EQ(prefs().GetInt("bBuilding05", -1), 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "[MgrTime]"));
    EXPECT_EQ(world().LevelDefenceWall(), 0);

    // This end has 0 s left and would count as over if it were read. The level staying at 0 shows
    // that the flag is looked at first.
    prefs().SetInt("bBuilding06", 0);
    prefs().SetString("startTime_Building06", StoredDate::LocalText(platform::Time::Now()));
    time().SetData_Building06();
    EXPECT_FALSE(time().bBuilding06);
    EXPECT_EQ(world().LevelFence(), 0);
    EXPECT_TRUE(calls().empty());
}

TEST_F(Constructions, TheFinishNowPriceFollowsItsThreeBandsWithAMinimumOfTen) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Up to 10800 s the price is the seconds divided by 50, cut to an integer: 549 / 50 = 10.98
    // gives 10, 10799 / 50 = 215.98 gives 215. After that it climbs more slowly, by 176 over the
    // next 25200 s and by 100 over the 50400 s after 36000. Input that is not finite gets the
    // minimum. 2000000384 is a multiple of 128, the step between float values of that size.
    const std::vector<std::pair<double, int32_t>> cases = {
        {0, 10},
        {549, 10},
        {550, 11},
        {3600, 72},
        {10799, 215},
        {10800, 216},
        {35999, 392},
        {36000, 392},
        {86400, 492},
        {-5, 10},
        {std::nan(""), 10},
        {kInf, 10},
        {-kInf, 10},
        {1e12, 2000000384},
        // Beyond the integers the price is the largest there is, not the minimum.
        {1e13, std::numeric_limits<int32_t>::max()},
    };
    for (const auto& [left, price] : cases) {
        EXPECT_EQ(MgrTime::GetPrice(left), price) << left;
    }
}

}  // namespace
