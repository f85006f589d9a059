/*
 * Exercises the enemies' attack routines against one survivor: melee, throw, jump, dash, self-bomb
 * and mine. The fixture places the survivor on fixed ground, spawns enemies at offsets from it
 * with their own AI tick stopped, and starts an attack from the enemy's data record. Results are
 * read from the enemy's flags and areas and from lines in the driver's log, and time is measured
 * in frames between events, a wait starting where the one before it ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/enemy/CtrEnermy.h"
#include "battle/enemy/CtrEnermyAttack.h"
#include "battle/enemy/MgrEnermy.h"
#include "battle/enemy/attack/CheckPlayerDmgZone.h"
#include "battle/player/CtrPlayer.h"
#include "battle/pool/PoolingSystem.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "tests/battle/enemy/UnitFixture.h"

namespace campz::test {
namespace {

// On the battle's ground, where both the survivor and the agents may stand.
constexpr platform::Vector3 kSurvivorAt{0.f, -2.f, -2.f};

// Units beside a survivor who can take many hits, the battle's own placing stopped, each unit's AI tick
// cancelled so that only the test starts its attacks.
struct AttackTest : UnitTest {
    AttackTest() {
        for (const char* kind : {"Enermy 01_00 Doctor", "Enermy 03_00 Rugby", "Enermy 03_01 Bear"}) {
            Register(std::string("Enermy/") + kind);
        }
        Survivor({});
        QuietBattle();
    }
    CtrPlayer& player() { return *driver->player(); }
    // Puts the survivor that far from its start.
    void Survivor(platform::Vector3 offset) { player().transform().position(kSurvivorAt + offset); }
    CtrEnermy& Enemy(int id, const char* kind, float dx, float dy = 0.f) {
        // Spawned 20 units off and moved beside the survivor after the timed calls are cancelled.
        // The offsets count from kSurvivorAt, not from where the survivor stands now, and depth is
        // set equal to height: dy = 0.5 gives y and z of -1.5.
        CtrEnermy& unit = Spawn(id, 1, kind, {20.f, -2.f, -2.f});
        unit.CancelInvoke();
        unit.transform().position({kSurvivorAt.x + dx, kSurvivorAt.y + dy, kSurvivorAt.y + dy});
        return unit;
    }
    // Starts the unit's first attack of that type.
    void Attack(CtrEnermy& unit, int type) {
        for (const EnermyAttackDataBase& record : unit.listAttackData) {
            if (record.attackType == type) {
                unit.ctrAttack->AttackFromData(record);
                return;
            }
        }
        ADD_FAILURE() << "no attack of type " << type;
    }
    std::size_t Attacks() const { return driver->Lines("attack t=").size(); }
    // The count covers the log so far and does not restart between attacks, so a loop has to
    // compare it with a value taken beforehand.
    std::size_t Hits() const { return driver->Lines("survivor hit").size(); }
    // Frames until the condition holds, or -1.
    int FramesUntil(const std::function<bool()>& condition, int limit = 20 * kSecond) {
        // The start is the current frame, so consecutive calls measure consecutive stretches. A
        // timeout returns -1, which fails the comparisons made on the result.
        const std::int64_t from = driver->frame();
        return driver->RunUntil(condition, limit) ? static_cast<int>(driver->frame() - from) : -1;
    }
};

TEST_F(AttackTest, ARecordSetsTheWindowAndDamageAndStartsTheRoutineOfItsType) {
    struct Case {
        int type;
        bool starts;
    };
    // Types 2 and 5 still copy the record's damage, range and delay, but start no routine and
    // leave the unit moving.
    for (const Case c : {Case{0, true}, Case{3, true}, Case{7, true}, Case{2, false}, Case{5, false}}) {
        CtrEnermy& bear = Enemy(4011, "Enermy 03_01 Bear", 1.f);
        bear.level = 20;
        const EnermyAttackDataBase record{c.type, 100.f, 0.3f, 2.f, 2.5f, 0.5f};
        bear.ctrAttack->AttackFromData(record);
        EXPECT_FLOAT_EQ(bear.ctrAttack->damage, 140.f) << c.type;
        EXPECT_EQ(bear.ctrAttack->fAttackRange, 2.5f);
        EXPECT_EQ(bear.ctrAttack->fAttackRangeMin, 0.5f);
        EXPECT_EQ(bear.ctrAttack->fAttackDelay, 0.3f);
        EXPECT_EQ(bear.ctrAttack->attacksStarted(), c.starts ? 1 : 0) << c.type;
        EXPECT_EQ(bear.bMove, !c.starts) << "a type without a routine keeps chasing";
        bear.DamageKill();
    }
}

TEST_F(AttackTest, TheMeleeHitsOncePerWindowRepeatsInRangeAndRestsOutOfIt) {
    CtrEnermy& man = Enemy(1001, "Enermy 00_00 Man", 1.f);
    Attack(man, 0);
    EXPECT_TRUE(man.bAttack);
    EXPECT_FALSE(man.bMove);
    EXPECT_TRUE(man.agent->isStopped());
    EXPECT_TRUE(man.animatorEnermy->IsTriggerSet("Attack"));
    EXPECT_FALSE(man.animatorEnermy->GetBool("Move"));
    EXPECT_FLOAT_EQ(man.ctrAttack->damage, 10.1f);

    EXPECT_NEAR(FramesUntil([&] { return Hits() == 1; }), kSecond / 2 + 1, 1) << "after fTime_Hit";
    driver->Run(kSecond);
    EXPECT_EQ(Hits(), 1u) << "a Once zone hurts once per window";
    EXPECT_EQ(Attacks(), 2u) << "the survivor stayed within the range: at once again";
    // A hit costs the survivor one point of health, not the 10.1 computed as the attack's damage.
    EXPECT_EQ(player().health, 99);

    // The second attack is already under way when the survivor steps out of its reach, so its
    // window opens on nobody.
    Survivor({3.f, 0.f, 0.f});
    // The limits come to 88 and 211 frames: 1.5 s less two frames, and 1.5 s plus the longest rest
    // of 2 s and one frame.
    const int rest = FramesUntil([&] { return !man.bAttack; });
    // The second window closes unhurt; 0.5 s later the rest of 0 to 2 s begins.
    EXPECT_GE(rest, kSecond * 3 / 2 - 2);
    EXPECT_LE(rest, kSecond * 3 / 2 + 2 * kSecond + 1) << "a rest of at most 2 s";
    EXPECT_EQ(Hits(), 1u);
    EXPECT_TRUE(man.bMove);
    EXPECT_FALSE(man.agent->isStopped());
    EXPECT_EQ(man.agent->destination()->x, 3.f) << "the chase heads for the survivor";
}

// The spawn loop places a unit with no depth and its agent keeps it so, while the survivor's depth follows
// its height: the unit still measures its reach on the ground, for the chase and for the repeat.
TEST_F(AttackTest, AUnitWithoutDepthReachesASurvivorStandingLowOnTheGround) {
    // Spawn is used directly because Enemy would cancel the tick this test relies on and give the
    // unit a depth. The unit is 1 away on the ground, but with the depths of 0 and -2 counted in,
    // the distance would be about 2.24.
    CtrEnermy& man = Spawn(1001, 1, "Enermy 00_00 Man", {kSurvivorAt.x + 1.f, kSurvivorAt.y, 0.f});
    ASSERT_EQ(man.transform().position().z, 0.f);
    ASSERT_EQ(player().transform().position().z, -2.f);
    EXPECT_NE(FramesUntil([&] { return man.bAttackAi; }, kSecond), -1) << "the tick starts the melee";
    EXPECT_NE(FramesUntil([&] { return Hits() == 1; }, kSecond), -1);
    EXPECT_NE(FramesUntil([&] { return Attacks() == 2; }, 2 * kSecond), -1) << "and repeats it in range";
}

TEST_F(AttackTest, TheMeleeBandAndTheRepeatWindowHoldAtTheirEdges) {
    // The band is open at one end: an enemy 0.5 above the survivor attacks, one 0.5 below does
    // not. The offsets are exact in binary, so the comparisons at the edges do not depend on
    // rounding.
    struct Band {
        float dy;
        bool attacks;
    };
    // The enemy stands dy above the survivor.
    for (const Band b : {Band{0.5f, true}, Band{-0.5f, false}, Band{0.25f, true}, Band{-0.75f, false}}) {
        CtrEnermy& man = Enemy(1001, "Enermy 00_00 Man", 0.5f, b.dy);
        const int before = man.ctrAttack->attacksStarted();
        Attack(man, 0);
        EXPECT_EQ(man.bAttack, b.attacks) << b.dy;
        EXPECT_EQ(man.ctrAttack->attacksStarted() - before, b.attacks ? 1 : 0) << b.dy;
        man.DamageKill();
    }
    struct Window {
        float distance;
        int attacks;
    };
    // The record below has a minimum range of 0.5 and a maximum of 1. Standing at 0.5 repeats the
    // attack and standing at 1 does not, so the lower edge belongs to the window and the upper one
    // does not.
    for (const Window w : {Window{0.5f, 2}, Window{1.f, 1}}) {
        CtrEnermy& man = Enemy(1001, "Enermy 00_00 Man", w.distance);
        const int before = man.ctrAttack->attacksStarted();
        man.ctrAttack->AttackFromData({0, 10.f, 0.5f, 0.f, 1.f, 0.5f});
        driver->Run(kSecond * 3 / 2 + 2);
        EXPECT_EQ(man.ctrAttack->attacksStarted() - before, w.attacks) << "at distance " << w.distance;
        man.DamageKill();
    }
}

TEST_F(AttackTest, TheFinishSoundOfTheMeleeStaysSilentWhileMuted) {
    for (const bool muted : {false, true}) {
        world().isSOUNDmute = muted;
        const std::size_t before = driver->Lines("sound zombie_attack_finish").size();
        CtrEnermy& bear = Enemy(4011, "Enermy 03_01 Bear", 1.f);
        Attack(bear, 0);
        driver->Run(kSecond / 2 + 2);
        EXPECT_EQ(driver->Lines("sound zombie_attack_finish").size() - before, muted ? 0u : 1u);
        bear.DamageKill();
    }
    world().isSOUNDmute = false;
}

TEST_F(AttackTest, TheThrowLeavesItsMarkerWhereTheSurvivorStoodAndSkipsTheInOnTheSameSpot) {
    CtrEnermy& doctor = Enemy(2001, "Enermy 01_00 Doctor", 3.f);
    AttackData_StandOff_01& area = *doctor.ctrAttack->attackData_StandOff01;
    int areaIns = 0;
    // The in animation plays when the marker comes to a new spot; counting its starts tells a
    // moved marker from one left where it was.
    const platform::Subscription counting =
        area.aniArea_Aim->events().Subscribe([&areaIns](const platform::SkeletonEvent& event) {
            areaIns += event.kind == platform::SkeletonEventKind::Start && event.animation == "Area2_In";
        });
    Attack(doctor, 1);
    EXPECT_EQ(area.GetPosition_Area(), kSurvivorAt);
    EXPECT_NE(area.transformArea->parent(), &doctor.gameObject()) << "lifted out of the enemy";
    EXPECT_EQ(areaIns, 1);
    // The survivor moves after the marker is set, so the first throw misses and the second one,
    // aimed at the new place, hits.
    Survivor({-1.5f, 0.f, 0.f});
    // In, wind-up, flight, blow and rest: 0.3 + 1.8 + 1 + 0.5 + 0.7 s.
    EXPECT_NEAR(FramesUntil([&] { return doctor.ctrAttack->attacksStarted() == 2; }), 258, 4);
    EXPECT_EQ(Hits(), 0u) << "the blow landed where the survivor had stood";
    EXPECT_EQ(areaIns, 2) << "the survivor had moved";
    EXPECT_EQ(area.GetPosition_Area(), (kSurvivorAt + platform::Vector3{-1.5f, 0.f, 0.f}));

    // The second blow falls after in, wind-up and flight: 0.3 + 1.8 + 1 = 3.1 s, about 186 frames
    // from the start of that throw.
    EXPECT_NEAR(FramesUntil([&] { return Hits() == 1; }), 3 * kSecond + 7, 4);
    ASSERT_NE(FramesUntil([&] { return doctor.ctrAttack->attacksStarted() == 3; }), -1);
    EXPECT_EQ(areaIns, 2) << "no second in on the same spot";
}

TEST_F(AttackTest, TheJumpLandsOnTheMarkerWithItsSoundsAndAShorterWindow) {
    CtrEnermy& gorilla = Enemy(3001, "Enermy 02_00 Gorilla", 5.f);
    const AttackData_Jump& jump = *gorilla.ctrAttack->attackData_Jump;
    EXPECT_FLOAT_EQ(jump.fTime_Damage, 0.5f) << "the blow's 0.6 s less a tenth";
    Attack(gorilla, 4);
    EXPECT_NEAR(FramesUntil([&] { return !driver->Lines("sound zombie_jump_start").empty(); }), 78, 2);
    EXPECT_NEAR(FramesUntil([&] { return !driver->Lines("sound zombie_jump_end").empty(); }), 36, 2);
    EXPECT_EQ(gorilla.transform().position(), kSurvivorAt);
    EXPECT_NEAR(FramesUntil([&] { return Hits() == 1; }), 1, 1);
    // Half a second outlasts the damage window, after which the collider is off, the area hidden
    // and the marker a child of the gorilla again.
    driver->Run(kSecond / 2);
    EXPECT_FALSE(jump.collideDamage->enabled());
    EXPECT_FALSE(jump.objArea->activeSelf());
    EXPECT_EQ(jump.transformArea->parent(), &gorilla.gameObject());
}

TEST_F(AttackTest, TheDashRunsToWhereTheSurvivorStoodAtTenUnitsASecond) {
    CtrEnermy& rugby = Enemy(4001, "Enermy 03_00 Rugby", 3.f);
    Attack(rugby, 3);
    EXPECT_TRUE(rugby.animatorEnermy->GetBool("AttackDash"));
    EXPECT_EQ(rugby.ctrAttack->attackData_Dash->vecTargetPos, kSurvivorAt);
    // The dash keeps the target recorded at its start. Its 3 units at 10 a second take 18 frames
    // after the 96 of the wind-up, so the run below leaves one frame over.
    Survivor({0.f, 1.f, 0.f});
    // The wind-up of 1.6 s, then 3 units in 0.3 s.
    driver->Run(96 + 19);
    EXPECT_EQ(rugby.transform().position(), kSurvivorAt);
    EXPECT_FALSE(rugby.animatorEnermy->GetBool("AttackDash"));
    EXPECT_EQ(Hits(), 0u);
    EXPECT_EQ(driver->Lines("sound zombie_attack_finish").size(), 1u);

    // The survivor still stands one unit above the start, so a dy of 1 puts this enemy level with
    // it on the other side.
    CtrEnermy& again = Enemy(4002, "Enermy 03_00 Rugby", -3.f, 1.f);
    Attack(again, 3);
    EXPECT_NE(FramesUntil([&] { return Hits() == 1; }, 2 * kSecond), -1) << "struck on its way";
}

TEST_F(AttackTest, TheSelfBombBooksItsKillAtTheWindUpAndBlowsUpAroundItself) {
    MgrEnermy& manager = *driver->enemies();
    // The manager's count runs on through the test, so the checks are relative: one more for the
    // attack, still one more after the blast, two once the second worker dies.
    const int kills = manager.countEnermyKill;
    CtrEnermy& worker = Enemy(5001, "Enermy 04_00 Worker", 1.f);
    Attack(worker, 6);
    EXPECT_EQ(manager.countEnermyKill, kills + 1) << "booked before the blast";
    EXPECT_TRUE(worker.bDie);
    EXPECT_TRUE(worker.animatorEnermy->IsTriggerSet("Die"));
    EXPECT_TRUE(worker.ctrAttack->attackData_SelfBomb_01->objArea->activeSelf());
    EXPECT_NEAR(FramesUntil([&] { return Active("CFXM_GroundExplosion") == 1; }), 108, 1) << "the fuse";
    EXPECT_NEAR(FramesUntil([&] { return Hits() == 1; }), 1, 1);
    EXPECT_NEAR(FramesUntil([&] { return !worker.gameObject().activeSelf(); }), 42, 2) << "the blow";
    EXPECT_EQ(manager.countEnermyKill, kills + 1);

    CtrEnermy& shot = Enemy(5002, "Enermy 04_00 Worker", 1.f);
    shot.DamageKill();
    EXPECT_EQ(manager.countEnermyKill, kills + 2) << "the death form books at once";
    EXPECT_NEAR(FramesUntil([&] { return !shot.gameObject().activeSelf(); }), 150, 3);
    EXPECT_EQ(Hits(), 2u);
}

TEST_F(AttackTest, AWorkerWithoutItsBombStillBooksItsKillAndLeavesAtOnce) {
    MgrEnermy& manager = *driver->enemies();
    const int kills = manager.countEnermyKill;
    CtrEnermy& worker = Enemy(5001, "Enermy 04_00 Worker", 1.f);
    platform::Object::Destroy(*worker.ctrAttack->attackData_SelfBomb_01);
    driver->Step();
    // The capture has to exist before the kill, as the error is logged during it.
    platform::LogCapture capture;
    worker.DamageKill();
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "no bomb area"));
    EXPECT_EQ(manager.countEnermyKill, kills + 1);
    EXPECT_FALSE(worker.gameObject().activeSelf());
}

TEST_F(AttackTest, TheMineDropsFliesOfItsOwnersNumberAroundItOrChasesOn) {
    CtrEnermy& bear = Enemy(4012, "Enermy 03_01 Bear", 3.f);
    // The first number is the roll for a drop and the second the count of flies. 999 passes here;
    // further down a roll of 0 fails against a rate of 0, so the roll has to be strictly below the
    // rate.
    random->QueueRangeInt({999, 4});
    Attack(bear, 7);
    EXPECT_TRUE(bear.animatorEnermy->IsTriggerSet("AttackMine"));
    driver->Run(kSecond / 2);
    EXPECT_EQ(Active("Enermy 00_99 Fly"), 4) << "3 to 5, one every 0.1 s";
    for (std::size_t i = 0; i < pool->poolingItems.size(); ++i) {
        if (pool->poolingItems[i].template_.name() != "Enermy 00_99 Fly") {
            continue;
        }
        for (const platform::Ref<platform::GameObject>& copy : pool->pooledItems[i]) {
            if (!copy->activeSelf()) {
                continue;
            }
            const CtrEnermy& fly = *copy->GetComponent<CtrEnermy>();
            EXPECT_EQ(fly.id, 1992) << "the fly of bear 4012";
            EXPECT_EQ(fly.level, world().CountDay());
            const platform::Vector3 at = copy->transform().position();
            EXPECT_LE(std::abs(at.x - bear.transform().position().x), 3.f);
            EXPECT_LE(std::abs(at.y - bear.transform().position().y), 3.f);
            EXPECT_EQ(at.z, at.y);
        }
    }
    for (const platform::Ref<CtrEnermy>& listed : driver->enemies()->listEnermy) {
        EXPECT_NE(listed->id, 1992) << "flies stay off the manager's list";
    }
    // Thirty frames have already run, so 150 more make up the 3 s.
    EXPECT_NEAR(FramesUntil([&] { return !bear.bAttack; }), 150, 2) << "the shared 3 s";
    EXPECT_EQ(bear.ctrAttack->attacksStarted(), 1) << "no repeat";

    bear.ctrAttack->attackData_Mine->rateSpawn = 0;
    random->QueueRangeInt({0});
    Attack(bear, 7);
    EXPECT_FALSE(bear.bAttack) << "no drop: the chase goes on at once";
    EXPECT_EQ(bear.ctrAttack->attacksStarted(), 1);
    EXPECT_EQ(AttackData_Mine::FlyIdOf(4011), 1991);
    EXPECT_EQ(AttackData_Mine::FlyIdOf(4013), 1993);
    EXPECT_EQ(AttackData_Mine::FlyIdOf(4014), 1991);
}

TEST_F(AttackTest, OnceZonesHurtOncePerWindowAndContinueZonesAtEachEntry) {
    for (const PlayerDmgZoneType type : {PlayerDmgZoneType::Once, PlayerDmgZoneType::Continue}) {
        CtrEnermy& man = Enemy(1001, "Enermy 00_00 Man", 0.5f);
        AttackData_Melee& melee = *man.ctrAttack->attackData_Melee;
        melee.transformArea->GetComponent<CheckPlayerDmgZone>()->type = type;
        const std::size_t before = Hits();
        // The window is opened by hand, without a routine that would close it on time. The
        // survivor is hit, leaves and comes back: a Once zone switches its collider off after the
        // first hit, a Continue zone stays on and hurts again.
        melee.EnableDamageCollide(true);
        driver->Run(2);
        Survivor({5.f, 0.f, 0.f});
        driver->Run(2);
        Survivor({});
        driver->Run(2);
        EXPECT_EQ(Hits() - before, type == PlayerDmgZoneType::Once ? 1u : 2u);
        EXPECT_EQ(melee.collideDamage->enabled(), type == PlayerDmgZoneType::Continue);
        man.DamageKill();
    }
}

TEST_F(AttackTest, TheKnifeTakesTheAttacksOfEnemiesUpToId1999) {
    player().bBattleItem_Knife = true;
    player().countKnifeFromPlay = 2;
    CtrEnermy& man = Enemy(1001, "Enermy 00_00 Man", 3.f);
    man.ctrAttack->DamageToPlayer();
    EXPECT_TRUE(man.bDie) << "the knife kills the attacker";
    EXPECT_EQ(player().countKnifeFromPlay, 1);
    EXPECT_EQ(player().health, 100);
    // One knife is left at this point, so the doctor's hit goes through because its id of 2001
    // lies above the limit and not for want of knives.
    CtrEnermy& doctor = Enemy(2001, "Enermy 01_00 Doctor", 3.f);
    doctor.ctrAttack->DamageToPlayer();
    EXPECT_FALSE(doctor.bDie);
    EXPECT_EQ(player().countKnifeFromPlay, 1);
    EXPECT_EQ(player().health, 99);
}

TEST_F(AttackTest, ADeathMidAttackClosesTheWindowAndHangsTheAreasBack) {
    CtrEnermy& doctor = Enemy(2001, "Enermy 01_00 Doctor", 3.f);
    Attack(doctor, 1);
    // Two seconds fall inside the wind-up, which ends 0.3 + 1.8 = 2.1 s after the start, so the
    // marker is out and the throw has yet to fly.
    driver->Run(2 * kSecond);
    const AttackData_StandOff_01& area = *doctor.ctrAttack->attackData_StandOff01;
    ASSERT_TRUE(area.objArea->activeSelf());
    doctor.DamageKill();
    EXPECT_EQ(area.transformArea->parent(), &doctor.gameObject());
    EXPECT_FALSE(area.objArea->activeSelf());
    EXPECT_FALSE(area.transformThrowObject->activeSelf());
    EXPECT_FALSE(area.collideDamage->enabled());
    driver->Run(kSecond);
    EXPECT_EQ(Hits(), 0u);
    EXPECT_EQ(doctor.ctrAttack->runningRoutines(), 0u);
}

TEST_F(AttackTest, TheSkinFacesTheTargetAndAZeroDirectionFacesRight) {
    struct Case {
        float dx;
        float turn;
    };
    // The enemy stands at dx from the survivor, so dx = 1 means looking left, which is a turn of
    // 0, and dx = -1 looking right, a turn of 180. At 0 there is no side to choose and the
    // right-hand turn applies.
    for (const Case c : {Case{1.f, 0.f}, Case{-1.f, 180.f}, Case{0.f, 180.f}}) {
        CtrEnermy& man = Enemy(1001, "Enermy 00_00 Man", c.dx);
        man.ctrAttack->CalculateRotateAndDistance();
        EXPECT_EQ(man.ctrAttack->fDistance, std::abs(c.dx));
        EXPECT_EQ(man.transformSkin->transform().localEulerY(), c.turn) << c.dx;
        // The divisor is at least 1, so dx = 0 expects a zero vector instead of dividing zero by
        // zero.
        EXPECT_EQ(man.ctrAttack->targetDirection,
                  platform::Vector3(-c.dx, 0.f, 0.f) / std::max(1.f, std::abs(c.dx)));
        man.DamageKill();
    }
}

}  // namespace
}  // namespace campz::test
