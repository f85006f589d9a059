/*
 * Runs single operations of the World game state and checks the values they write, the achievement
 * notices they raise, and the saves or log events they cause. The fixture readies the missions
 * first, so a test can put a counter just short of a mission target and see whether the next
 * report reaches it. A raised notice stays up, which is why tests that look more than once call
 * SetData in between. The engine advances only when a test steps it, so timed work such as the id
 * renewal and the scene reload can be followed frame by frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game_state/data/MgrData.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/time/MgrTime.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/events/Event.h"
#include "platform/events/ReactiveProperty.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tables/mission_table.h"
#include "tests/framework/UtilStandIn.h"
#include "tests/game_state/GameManagerFixture.h"

namespace {

// The row key is built from the group number, so group 16 reads the row "Mission_16_0". The result
// is dereferenced directly, so the group passed in must have such a row.
int32_t Target(int32_t group) {
    return mission_table::Instance().GetRow("Mission_" + std::to_string(group) + "_0")->_check_count;
}

class WorldOperations : public campz::test::GameManagerFixture {
protected:
    WorldOperations() {
        // InitMissionInfo comes before SetData here. Later in the tests SetData alone is enough to
        // take raised notices down again.
        missions().InitMissionInfo();
        missions().SetData();
    }

    MgrMission& missions() { return *MgrMission::Instance(); }
    // The achievement groups whose notice shows.
    std::set<int32_t> Notices() {
        std::set<int32_t> groups;
        // The position in listMission is the group number itself, so the resulting set can be
        // compared with the numbers handed to Target.
        for (std::size_t group = 0; group < missions().listMission.size(); ++group) {
            if (missions().listMission[group].bShowNotice) {
                groups.insert(static_cast<int32_t>(group));
            }
        }
        return groups;
    }
    // Tests read this before an operation and again after it and compare the two, so events queued
    // by their setup do not count.
    std::size_t Queued() { return ServerEventLogger::Instance()->QueuedCount(); }
};

// One upgrade together with the achievement group it reports to. The level is written directly by
// setLevel, so the test can start the upgrade from whatever level brings the report next to the
// target.
struct UpgradeCase {
    std::string name;
    int32_t group;
    // The level before the upgrade, and the upgrade.
    std::function<void(World&, int32_t)> setLevel;
    std::function<void(World&)> upgrade;
    // The count reported is the level before plus this.
    int32_t reportedAbove;
    // True expects exactly one more save from the upgrade, false expects none.
    bool saves;
};

TEST_F(WorldOperations, EachUpgradeReportsItsAchievementAndOnlyBuildingUpgradesSave) {
    const std::vector<UpgradeCase> cases = {
        {"food store", 16, [](World& w, int32_t l) { w.LevelFoodInven(l); },
         [](World& w) { w.UpgradeFoodInven(); }, 2, true},
        {"water tank", 17, [](World& w, int32_t l) { w.LevelWaterInven(l); },
         [](World& w) { w.UpgradeWaterInven(); }, 2, true},
        {"well", 18, [](World& w, int32_t l) { w.LevelWell(l); }, [](World& w) { w.UpgradeWell(); }, 1, true},
        {"farm", 19, [](World& w, int32_t l) { w.LevelFarm(l); }, [](World& w) { w.UpgradeFarm(); }, 1, true},
        {"wall", 20, [](World& w, int32_t l) { w.LevelDefenceWall(l); },
         [](World& w) { w.UpgradeDefenceWall(); }, 2, true},
        {"fence", 21, [](World& w, int32_t l) { w.LevelFence(l); }, [](World& w) { w.UpgradeFence(); }, 1,
         true},
        {"food search", 22, [](World& w, int32_t l) { w.LevelFindFood(l); },
         [](World& w) { w.UpgradeFindFood(2); }, 2, false},
        {"water search", 23, [](World& w, int32_t l) { w.LevelFindWater(l); },
         [](World& w) { w.UpgradeFindWater(2); }, 2, false},
        {"wood search", 24, [](World& w, int32_t l) { w.LevelFindWood(l); },
         [](World& w) { w.UpgradeFindWood(2); }, 2, false},
        {"parts search", 25, [](World& w, int32_t l) { w.LevelFindParts(l); },
         [](World& w) { w.UpgradeFindParts(2); }, 2, false},
    };
    // The four searches take an argument, here 2, and their reports lie 2 above the old level. The
    // buildings take none and report 1 or 2 above it, depending on the building.
    for (const UpgradeCase& c : cases) {
        // One short of the target reports no notice; exactly the target does.
        for (const int32_t shortBy : {1, 0}) {
            SCOPED_TRACE(c.name + (shortBy ? ", one short" : ", at the target"));
            // Takes down the notice of the previous pass, which would otherwise still be in the
            // set compared below.
            missions().SetData();
            // The save list keeps growing over all the cases, so only the difference to this count
            // belongs to the current upgrade.
            const std::size_t saves = countingWorld().saves.size();
            // For the food store, with reportedAbove 2, the level starts at the target minus 3 and
            // then at the target minus 2. The upgrade therefore reports the target minus 1, which
            // raises nothing, and then the target itself, which raises the notice of group 16.
            c.setLevel(world(), Target(c.group) - c.reportedAbove - shortBy);
            c.upgrade(world());
            EXPECT_EQ(Notices(), shortBy ? std::set<int32_t>{} : std::set<int32_t>{c.group});
            EXPECT_EQ(countingWorld().saves.size() - saves, c.saves ? 1u : 0u);
        }
    }
    // The last well pass started one level below the target, so the level itself ends on the
    // target, and the mirror has to hold the same number.
    EXPECT_EQ(world().LevelWell(), Target(18));
    EXPECT_EQ(world().LevelWellRp.Value(), Target(18));
}

TEST_F(WorldOperations, TheTankAndStoreUpgradesRecomputeTheCapacityAndCutTheStock) {
    World& w = world();
    // The tank rises from level 2 to 3, where it holds 400, so the 450 in stock are cut to 400.
    // The store rises from level 0 to a capacity of 200, and its 150 stay as they are.
    w.LevelWaterInven(2);
    w.CountWater(450);
    w.LevelFoodInven(0);
    w.CountFood(150);
    // Taken after the stocks are set, so whatever those setters queue stays out of the comparison
    // at the end.
    const std::size_t from = Queued();
    w.UpgradeWaterInven();
    w.UpgradeFoodInven();
    EXPECT_EQ(w.LevelWaterInven(), 3);
    EXPECT_EQ(w.TotalCountWater(), 400);
    EXPECT_EQ(w.CountWater(), 400);
    EXPECT_EQ(w.TotalCountFood(), 200);
    EXPECT_EQ(w.CountFood(), 150);
    EXPECT_EQ(w.CountWaterRp.Value(), 400);
    EXPECT_EQ(Queued(), from);  // a cut stock is not a logged change
}

TEST_F(WorldOperations, APanelFollowingAMirrorSeesEveryValueTheOperationsWrite) {
    // Pairs a reactive property with the getter of the plain value it mirrors, both as member
    // pointers, so one loop can check different fields.
    struct MirrorCase {
        std::string name;
        platform::ReactiveProperty<int32_t> World::*mirror;
        // The const signature without parameters selects the getter, as the setter has the same
        // name.
        int32_t (World::*value)() const;
        std::function<void(World&)> operate;
    };
    const std::vector<MirrorCase> cases = {
        {"well upgrade", &World::LevelWellRp, &World::LevelWell, [](World& w) { w.UpgradeWell(); }},
        {"food search", &World::LevelFindFoodRp, &World::LevelFindFood,
         [](World& w) { w.UpgradeFindFood(3); }},
        {"tank upgrade", &World::LevelWaterInvenRp, &World::LevelWaterInven,
         [](World& w) { w.UpgradeWaterInven(); }},
        {"tank capacity", &World::TotalCountWaterRp, &World::TotalCountWater,
         [](World& w) { w.UpgradeWaterInven(); }},
        {"water added", &World::CountWaterRp, &World::CountWater, [](World& w) { w.AddWater(7); }},
        {"water cut to the capacity", &World::CountWaterRp, &World::CountWater,
         [](World& w) {
             // Writing 900 already reaches the mirror once. If the cut that follows bypassed the
             // mirror, shown would stay at 900 and differ from the value in the last check.
             w.CountWater(900);
             w.SetTotalWaterInven();
         }},
        {"food cut to the capacity", &World::CountFoodRp, &World::CountFood,
         [](World& w) {
             w.CountFood(900);
             w.SetTotalFoodInven();
         }},
        {"special bullet", &World::CountBulletRp, &World::CountBullet,
         [](World& w) {
             // With no bullet buff running, the 3 bullets become 2, and the follower has to end on
             // 2 rather than 3.
             w.CountBullet(3);
             w.RemoveSpeicalBullet();
         }},
    };
    for (const MirrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        World& w = world();
        // The same World serves all cases, so its water goes back to 10 each time. That leaves
        // room for the 7 added, and it gives the cut case a start that differs from its end.
        w.CountWater(10);
        // No counter here is expected to be -1, so the first comparison only passes if subscribing
        // hands over the current value at once.
        int32_t shown = -1;
        // Declared after shown and so destroyed before it, while the reference captured by the
        // lambda is still valid.
        const platform::Subscription follow =
            (w.*c.mirror).Subscribe([&shown](int32_t value) { shown = value; });
        const int32_t before = (w.*c.value)();
        EXPECT_EQ(shown, before);
        c.operate(w);
        // Without this check an operation that changed nothing would pass the next line even if
        // the mirror never notified anyone.
        EXPECT_NE((w.*c.value)(), before);
        EXPECT_EQ(shown, (w.*c.value)());
    }
}

TEST_F(WorldOperations, ASpecialBulletCostsOneLoggedBulletAndCountsExceptUnderTheBulletBuff) {
    World& w = world();
    w.CountBullet(5);
    std::size_t from = Queued();
    // While the buff runs, the call must leave the stock, the usage total, the log and the notices
    // untouched.
    MgrTime::Instance()->StartBulletBuff();
    w.RemoveSpeicalBullet();
    EXPECT_EQ(w.CountBullet(), 5);
    EXPECT_EQ(w.groupInfo.totalCount_UseBullet, 0);
    EXPECT_EQ(Queued(), from);
    EXPECT_TRUE(Notices().empty());

    MgrTime::Instance()->EndBulletBuff();
    w.RemoveSpeicalBullet();
    EXPECT_EQ(w.CountBullet(), 4);
    EXPECT_EQ(w.CountBulletRp.Value(), 4);
    // The total goes from 0 to 1, and a report of 1 is already enough for the notice of group 6
    // checked below.
    EXPECT_EQ(w.groupInfo.totalCount_UseBullet, 1);
    ASSERT_EQ(Queued(), from + 1);
    const auto event = ServerEventLogger::Instance()->QueuedEvents().back();
    EXPECT_EQ(event.category, "bullet");
    // The logged counts are JSON strings, so the search text carries the quotes around 5 and 4.
    EXPECT_NE(event.detail.find(R"("before":"5","after":"4")"), std::string::npos);
    EXPECT_EQ(Notices(), (std::set<int32_t>{6}));
}

TEST_F(WorldOperations, HeadHitsAndRunningKillsReportTheirTotalsAndTheBattlesKillsAreStoredWithoutAReport) {
    World& w = world();
    // One below the target, so a single head hit reports exactly the target.
    w.groupInfo.totalCount_Velkrast = Target(2) - 1;
    w.AddVelkrastCount();
    EXPECT_EQ(w.groupInfo.totalCount_Velkrast, Target(2));
    EXPECT_EQ(Notices(), (std::set<int32_t>{2}));

    missions().SetData();
    // The stored total is 5 short. A running count of 4 reports the target minus 1 and stays
    // silent, while 5 reports the target. The argument is the count of the battle so far, not an
    // increment.
    w.groupInfo.totalCount_Kill = Target(1) - 5;
    w.CurrentKillEnermy(4);
    EXPECT_TRUE(Notices().empty());
    w.CurrentKillEnermy(5);
    EXPECT_EQ(Notices(), (std::set<int32_t>{1}));
    // The running report only adds the battle's count for the comparison. Neither the total nor
    // countEnermyKill is written by it.
    EXPECT_EQ(w.groupInfo.totalCount_Kill, Target(1) - 5);
    EXPECT_EQ(w.countEnermyKill, 0);

    missions().SetData();
    // Now the 5 kills are stored and the total lands on the target, yet no notice may appear,
    // because storing does not report.
    w.SetKillEnermy(5);
    EXPECT_EQ(w.countEnermyKill, 5);
    EXPECT_EQ(w.groupInfo.totalCount_Kill, Target(1));
    EXPECT_TRUE(Notices().empty());
}

TEST_F(WorldOperations,
       TheUniqueIdRenewalGoesASecondAPartSavesOnceAfterTheLastAndStandsStillAtTimeScaleZero) {
    World& w = world();
    for (int32_t id = 0; id < 3; ++id) {
        // The old ids are 1000, 1001 and 1002, which lets a renewal be recognised at each position
        // by a differing id.
        Own(id, 1000 + id);
    }
    // Reads the scaled clock, which stands still at time scale zero, so the pause below adds
    // nothing to the measured intervals.
    const auto gameSeconds = [&] { return static_cast<double>(engine().time().scaledNs) / 1e9; };
    std::map<int32_t, double> renewedAt;  // position -> game seconds
    // Keeps only the first moment at which a position has a new id. It has to run after every
    // step, since the time it records is the time of the call.
    const auto note = [&] {
        for (int32_t p = 0; p < 3; ++p) {
            if (w.listPlayer[p]->uniqueID != 1000 + p && !renewedAt.contains(p)) {
                renewedAt[p] = gameSeconds();
            }
        }
    };
    const double start = gameSeconds();
    w.ResetPlayerInfoUniqueID();
    note();
    ASSERT_EQ(renewedAt.size(), 1u);  // the first at once

    engine().timeScale(0.f);
    // Many frames pass here without game time. A renewal that counted frames or real time would
    // move on to the second survivor.
    engine().RunFrames(300);
    note();
    EXPECT_EQ(renewedAt.size(), 1u);
    engine().timeScale(1.f);

    std::optional<double> savedAt;
    // The limit of 600 frames makes a save that never comes end in a failed assertion instead of
    // an endless loop.
    for (int frame = 0; frame < 600 && !savedAt; ++frame) {
        engine().Step();
        note();
        // No save was made earlier in this test, so the first entry in the list is the one that
        // ends the renewal.
        if (!countingWorld().saves.empty()) {
            savedAt = gameSeconds();
        }
    }
    ASSERT_EQ(renewedAt.size(), 3u);
    EXPECT_NEAR(renewedAt[1] - renewedAt[0], 1.0, 0.02);
    EXPECT_NEAR(renewedAt[2] - renewedAt[1], 1.0, 0.02);
    ASSERT_TRUE(savedAt);
    // The ids change at about 0, 1 and 2 seconds and the save follows at 3.1. The tolerance covers
    // reading the clock only at whole frames.
    EXPECT_NEAR(*savedAt - start, 3.1, 0.02);
    // Goes on past the save to show that no second one follows.
    engine().RunFrames(120);
    EXPECT_EQ(countingWorld().saves.size(), 1u);
    const std::set<int32_t> ids{w.listPlayer[0]->uniqueID, w.listPlayer[1]->uniqueID,
                                w.listPlayer[2]->uniqueID};
    EXPECT_EQ(ids.size(), 3u);
}

TEST_F(WorldOperations, TheFirstFrameRenewsTheIdsOncePerInstallation) {
    world();
    // Its first-frame work uses the same preference as the passes below, so it has to be over
    // before they set it.
    engine().Step();  // the fixture's game state starts on an installation renewed before
    for (const int32_t done : {0, 1}) {
        SCOPED_TRACE(done ? "renewed before" : "a new installation");
        engine().preferences().SetInt("ResetUniqueID", done);
        // The game state of another run of the app, up to its first frame.
        auto& next = platform::GameObject::Create("next World").AddComponent<campz::test::CountingWorld>();
        next.listPlayer.push_back(std::make_shared<PlayerInfo>());
        // The 42 marks the old id. It must be replaced when the preference is 0 and kept when it
        // is 1.
        next.listPlayer.back()->uniqueID = 42;
        engine().Step();
        EXPECT_EQ(next.listPlayer.back()->uniqueID != 42, done == 0);
        // Holds in both passes: the renewal sets the preference to 1, and a start that renews
        // nothing leaves it at 1.
        EXPECT_EQ(engine().preferences().GetInt("ResetUniqueID", 0), 1);
        // The extra World has to be gone before the next pass makes another, so a step follows its
        // destruction.
        platform::Object::Destroy(next.gameObject());
        engine().Step();
    }
}

TEST_F(WorldOperations, TwoReloadsInOneFrameLoadTheActiveSceneOnce) {
    int builds = 0;
    // The builder runs each time the scene is built, so its counter tells one reload from two.
    engine().sceneRegistry().Register("Play Search", [&](platform::Scene&) { ++builds; });
    platform::SceneManager::LoadScene("Play Search");
    engine().Step();
    ASSERT_EQ(builds, 1);
    world().ReloadScene();
    world().ReloadScene();
    RunUntil([&] { return !manager().bLoading; });
    // By now the first reload is over. The extra frames give a second one time to show up, which
    // would make the count 3.
    engine().RunFrames(5);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().name(), "Play Search");
    EXPECT_TRUE(countingWorld().saves.empty());  // no loading screen, no save
}

#ifdef CAMPZ_DEBUG_OPTIONS
TEST_F(WorldOperations, TheWipeClosesTheSaveClearsPreferencesSurvivorsAndTutorialAndQuitsOnlyOnAPhone) {
    // An empty os stands for a game without the utilities object, where there is nothing to ask
    // for the platform.
    struct OsCase {
        const char* name;
        std::optional<OrvaneLib::OsType> os;
        int quits;
    };
    const std::vector<OsCase> cases = {
        {"Android", OrvaneLib::OsType::Android, 1},
        {"iOS", OrvaneLib::OsType::iOS, 1},
        {"the editor", OrvaneLib::OsType::Editor, 0},
        {"an unknown platform", OrvaneLib::OsType::Unknown, 0},
        {"no utilities", std::nullopt, 0},
    };
    world();
    engine().Step();  // past the game state's first frame
    for (const OsCase& c : cases) {
        SCOPED_TRACE(c.name);
        campz::test::UtilStandIn* util = nullptr;
        if (c.os) {
            util = &campz::test::UtilStandIn::Install(*c.os);
        } else {
            OrvaneLib::Managers::Instance()->_util.reset();
        }
        World& w = world();
        // The previous pass left this true, so it is reset to make the check after the wipe
        // meaningful.
        w.bInitSaveData = false;
        Own(3, 7);
        engine().preferences().SetInt("ResetUniqueID", 1);
        engine().preferences().SetString("startTime_bullet_buff", "empty");
        MgrTutorial& tutorial = *MgrTutorial::Instance();
        // These fields and the first lobby state get values other than their cleared ones in every
        // pass, so the checks for zero and false below cannot pass on leftovers of the pass
        // before.
        tutorial.indexTutorial = 20;
        tutorial.stateButton_Survivor = tutorial.stateButton_Store = tutorial.stateButton_Arcade = 1;
        tutorial.stateButton_BookList = tutorial.stateButton_Dispatch = tutorial.stateReborn = 1;
        tutorial.indexTutorial_Upgrade = 5;
        tutorial.stateUpgrade = tutorial.stateLevelUp = 1;
        tutorial.bEnableButton_Survivor = tutorial.bEnableButton_Dispatch = true;
        MgrData::Instance()->stateFirstLobby = 1;

        w.InitSaveData();

        EXPECT_TRUE(w.bInitSaveData);
        EXPECT_FALSE(engine().preferences().HasKey("ResetUniqueID"));
        EXPECT_FALSE(engine().preferences().HasKey("startTime_bullet_buff"));
        EXPECT_TRUE(w.listPlayer.empty());
        EXPECT_EQ(tutorial.indexTutorial, 0);
        // The fields summed here were all set to positive numbers above, so one that the wipe
        // missed would make the sum nonzero.
        EXPECT_EQ(tutorial.stateButton_Survivor + tutorial.stateButton_Store + tutorial.stateButton_Arcade +
                      tutorial.stateButton_BookList + tutorial.stateButton_Dispatch + tutorial.stateReborn +
                      tutorial.indexTutorial_Upgrade + tutorial.stateUpgrade + tutorial.stateLevelUp,
                  0);
        EXPECT_FALSE(tutorial.bEnableButton_Survivor || tutorial.bEnableButton_Store ||
                     tutorial.bEnableButton_Arcade || tutorial.bEnableButton_BookList ||
                     tutorial.bEnableButton_Dispatch);
        EXPECT_EQ(MgrData::Instance()->stateFirstLobby, 0);
        // Without utilities there is no quit counter to read, and the case shows only that the
        // wipe still does all its clearing.
        if (util != nullptr) {
            EXPECT_EQ(util->quits, c.quits);
            platform::Object::Destroy(util->gameObject());
            engine().Step();
        }
    }
}
#endif

}  // namespace
