/*
 * Drives single enemies through spawning, chasing, damage, death and reuse from the pool, and
 * checks their public state against worked values. Spawn hands out a pooled unit, Zone picks the
 * hit zone through which damage enters, and Active and HeadText read back the sounds and numbers a
 * hit left in the scene. Time passes when the driver runs frames, so periodic work is checked a
 * few frames before and after it is due. Units return to the pool by DestroyAPS or some time after
 * their death, and a later Spawn may hand out the same object, which is why several tests check
 * that nothing of the former life remains.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "battle/effects/CtrSound.h"
#include "battle/effects/CtrTextDamageAni.h"
#include "battle/enemy/CheckDmgZone.h"
#include "battle/enemy/CtrEnermy.h"
#include "battle/game/CtrGame.h"
#include "battle/player/CtrPlayer.h"
#include "battle/pool/PoolingSystem.h"
#include "game_state/data/MgrData.h"
#include "game_state/world/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/GameObject.h"
#include "tests/battle/enemy/UnitFixture.h"
#include "tests/support/BattleDriver.h"

namespace campz::test {
namespace {

TEST_F(UnitTest, HealthFollowsTheLevelInSinglePrecisionWithTheFloorAndSpeedGoesToTheAgent) {
    struct Case {
        int level;
        float factor;
    };
    // Enemy 1001 has a health of 1.
    for (const Case c : {Case{0, 0.88f}, Case{1, 1.f}, Case{29, 4.36f}, Case{30, 7.96f}, Case{59, 14.92f},
                         Case{60, 29.32f}}) {
        CtrEnermy& unit = Spawn(1001, c.level);
        EXPECT_NEAR(unit.totalHealth, c.factor * 290.f, 1e-3f) << "level " << c.level;
        EXPECT_EQ(unit.health, unit.totalHealth);
        EXPECT_FLOAT_EQ(unit.speed, unit.data.originMoveSpeed + unit.data.addMoveSpeed * c.level);
        EXPECT_EQ(unit.agent->speed, unit.speed);
        EXPECT_FALSE(unit.bLoading);
        PoolingSystem::DestroyAPS(unit.gameObject());
    }
    // The last argument is a lower bound on the health: 5000 lifts the unit's own 290, while 100
    // in the next line lies below it and changes nothing.
    EXPECT_EQ(Spawn(1001, 1, "Enermy 00_00 Man", {3.f, 0.f, 0.f}, 5000.f).totalHealth, 5000.f);
    EXPECT_EQ(Spawn(1001, 1, "Enermy 00_00 Man", {3.f, 0.f, 0.f}, 100.f).totalHealth, 290.f);
}

TEST_F(UnitTest, RowsLoadOnceAndAgainForAnotherKindAndMissingRowsKeepTheDefaults) {
    CtrEnermy& unit = Spawn(1001, 1);
    EXPECT_EQ(unit.data.skinName, "Z_Man_01");
    EXPECT_EQ(unit.skinSkeleton->skin(), "Z_Man_01");
    ASSERT_EQ(unit.listAttackData.size(), 1u);
    EXPECT_EQ(unit.listAttackData[0].attackRange, 1.3f);
    // The unit must go back before the next Spawn, or the pool could not hand out the same copy
    // for another kind, which is the case that has to reload the rows.
    PoolingSystem::DestroyAPS(unit.gameObject());
    CtrEnermy& again = Spawn(1002, 1);
    ASSERT_EQ(&again, &unit) << "the same copy";
    EXPECT_EQ(unit.data.skinName, "Z_Man_02");
    EXPECT_EQ(unit.skinSkeleton->skin(), "Z_Man_02");

    PoolingSystem::DestroyAPS(unit.gameObject());
    // Id 999 has no rows. The unit must then show the defaults and an empty attack list, not what
    // the kinds before it loaded.
    CtrEnermy& unknown = Spawn(999, 1);
    EXPECT_EQ(unknown.data.skinName, "null");
    EXPECT_EQ(unknown.data.originHealth, 1000.f);
    EXPECT_TRUE(unknown.listAttackData.empty());
}

TEST_F(UnitTest, TheAiTickChasesAtOnceThenEveryHalfSecondAndFacesTheTarget) {
    CtrEnermy& unit = Spawn(1001, 1, "Enermy 00_00 Man", {4.f, -1.f, 0.f});
    ASSERT_TRUE(unit.agent->destination().has_value()) << "the first tick runs at once";
    EXPECT_EQ(unit.agent->destination()->x, 0.f);
    EXPECT_FALSE(unit.bRight);
    EXPECT_EQ(unit.transformSkin->transform().localEulerY(), 0.f);
    // The survivor stands at the origin and the unit at (4, -1), so the distance is the root of 16
    // + 1.
    EXPECT_NEAR(unit.fDistance, std::sqrt(17.f), 1e-4f);

    driver->player()->transform().position({8.f, 0.f, 0.f});
    // The tick is due 30 frames after the first. This run stops at 28 and the next reaches 31, so
    // the change is caught on both sides.
    driver->Run(kSecond / 2 - 2);
    EXPECT_EQ(unit.agent->destination()->x, 0.f) << "not before half a second";
    driver->Run(3);
    EXPECT_EQ(unit.agent->destination()->x, 8.f);
    EXPECT_TRUE(unit.bRight) << "the target passed to the right";
    EXPECT_EQ(unit.transformSkin->transform().localEulerY(), 180.f);

    // Attacking or dead units leave the agent alone; a stopped chaser far enough away resumes.
    unit.bMove = false;
    unit.bAttack = true;
    driver->player()->transform().position({-8.f, 0.f, 0.f});
    driver->Run(kSecond / 2 + 1);
    EXPECT_EQ(unit.agent->destination()->x, 8.f);
    unit.bAttack = false;
    driver->Run(kSecond / 2 + 1);
    EXPECT_TRUE(unit.bMove);
    EXPECT_EQ(unit.agent->destination()->x, -8.f);
}

TEST_F(UnitTest, PlainHitsByZoneChangeHealthShowTheirNumbersAndCountHeadKills) {
    world().battleType = BattleMode_Type::StageMode;
    // Both counters are compared with their starting values, so the test does not depend on what
    // they held before.
    const int headKills = world().groupInfo.totalCount_Velkrast;
    const int stageKills = MgrData::Instance()->stageMode_VeelkrastCount();
    CtrEnermy& unit = Spawn(1001, 1);  // 290 health
    const platform::Vector3 at{3.f, 1.f, 0.f};

    Zone(unit, DmgZoneType::Body).Damage(0.f, at);
    EXPECT_EQ(unit.health, 290.f);
    EXPECT_EQ(Active("text_dmg"), 0) << "a zero body hit shows no number";
    EXPECT_EQ(Active(kHitSound), 1) << "but plays the hit sound";

    Zone(unit, DmgZoneType::Body).Damage(40.f, at);
    EXPECT_EQ(unit.health, 250.f);
    EXPECT_EQ(Active("text_dmg"), 1);

    // Unlike a body hit, a hit of zero on this zone does show its number.
    Zone(unit, DmgZoneType::Velkrast).Damage(0.f, at);
    EXPECT_EQ(unit.health, 250.f);
    EXPECT_EQ(HeadText("text_critical"), "0");
    driver->Run(kSecond);

    Zone(unit, DmgZoneType::Velkrast).Damage(50.f, at);
    EXPECT_EQ(unit.health, 200.f);
    EXPECT_EQ(HeadText("text_critical"), "50");
    // A hit that leaves the unit alive is not counted; the killing one below raises both counters
    // by one.
    EXPECT_EQ(world().groupInfo.totalCount_Velkrast, headKills);
    driver->Run(kSecond);

    // The health stops at 0 instead of going negative, yet the number shown is the whole damage of
    // 12345, shortened to 12.3K, and not the 200 that were left. The killing hit also uses another
    // text object than the hits before it.
    Zone(unit, DmgZoneType::Velkrast).Damage(12345.f, at);
    EXPECT_TRUE(unit.bDie);
    EXPECT_EQ(unit.health, 0.f);
    EXPECT_EQ(HeadText("text_velkrast"), "12.3K");
    EXPECT_EQ(Active(kHeadSound), 1);
    EXPECT_EQ(world().groupInfo.totalCount_Velkrast, headKills + 1);
    EXPECT_EQ(MgrData::Instance()->stageMode_VeelkrastCount(), stageKills + 1);

    // A dead unit takes nothing more.
    Zone(unit, DmgZoneType::Velkrast).DamageSpecialBullet(3, at, true);
    EXPECT_EQ(world().groupInfo.totalCount_Velkrast, headKills + 1);
}

TEST_F(UnitTest, SpecialBulletsDealShareOfFullHealthAndKillOnTheHead) {
    struct Case {
        int weaponType;
        int hitsToKill;
    };
    // Two hits for weapon type 3 mean a share of at least half the full health but less than all
    // of it. Three hits for types 0 and 2 mean at least a third but less than half.
    for (const Case c : {Case{3, 2}, Case{0, 3}, Case{2, 3}}) {
        CtrEnermy& unit = Spawn(1001, 1);
        int hits = 0;
        // The limit of 10 ends the loop if a rate were 0, as it is for weapon type 7 below.
        while (!unit.bDie && hits < 10) {
            Zone(unit, DmgZoneType::Body).DamageSpecialBullet(c.weaponType, {}, true);
            ++hits;
        }
        EXPECT_EQ(hits, c.hitsToKill) << "weapon " << c.weaponType;
        // Two seconds outlast the 1.5 s a dead unit stays in the scene, so it is back in the pool
        // before the next Spawn.
        driver->Run(2 * kSecond);
    }
    EXPECT_EQ(CtrEnermy::SpecialDamageRate(7), 0.f);

    const int headKills = world().groupInfo.totalCount_Velkrast;
    CtrEnermy& unit = Spawn(1001, 30);
    // Weapon type 0 needs three hits on the body, but one here kills at any share, and the number
    // shown is the full health.
    Zone(unit, DmgZoneType::Velkrast).DamageSpecialBullet(0, {}, true);
    EXPECT_TRUE(unit.bDie);
    EXPECT_EQ(HeadText("text_velkrast"), PlayerInfo::CheckString(unit.totalHealth));
    EXPECT_EQ(world().groupInfo.totalCount_Velkrast, headKills + 1);
}

TEST_F(UnitTest, TheHitSoundPlaysOncePerFifthOfASecondAndNeverWhileMuted) {
    CtrEnermy& unit = Spawn(1001, 60);
    CheckDmgZone& body = Zone(unit, DmgZoneType::Body);
    body.Damage(1.f, {});
    // This hit falls in the same frame as the first, inside the fifth of a second, so it lowers
    // the health without a second sound.
    body.Damage(1.f, {});
    EXPECT_EQ(Active(kHitSound), 1);
    driver->Run(kSecond / 5 + 1);
    body.Damage(1.f, {});
    EXPECT_EQ(Active(kHitSound), 2);
    driver->Run(kSecond / 5 + 1);
    world().isSOUNDmute = true;
    body.Damage(1.f, {});
    // The damage is far above the health at level 60, so this hit kills; under the mute even the
    // kill stays silent.
    Zone(unit, DmgZoneType::Velkrast).Damage(1e9f, {});
    EXPECT_EQ(Active(kHitSound), 2);
    EXPECT_EQ(Active(kHeadSound), 0);
}

TEST_F(UnitTest, TheHealthBarFollowsTheRatioAndFoldsAfterTheMemoryLevelPlusTwoSeconds) {
    // The wait is the level set here plus two seconds, so 3 s.
    world().LevelBrain(1);
    CtrEnermy& unit = Spawn(1001, 1);
    EXPECT_FALSE(unit.objHpBar->activeSelf());
    // Half of the 290 health, hence the scale of 0.5. The scale is read a tenth of a second later,
    // when the gauge has caught up.
    Zone(unit, DmgZoneType::Body).Damage(145.f, {});
    EXPECT_TRUE(unit.objHpBar->activeSelf());
    driver->Run(kSecond / 10 + 1);
    EXPECT_FLOAT_EQ(unit.objGaugeBar->transform().localScale().x, 0.5f);
    driver->Run(2 * kSecond);
    Zone(unit, DmgZoneType::Body).Damage(1.f, {});  // restarts the wait
    // The second hit came about 2.1 s after the first. Without a restart the bar would have folded
    // about 3 s after the first hit, well inside this run.
    driver->Run(3 * kSecond);
    EXPECT_TRUE(unit.objHpBar->activeSelf());
    driver->Run(kSecond / 5);
    EXPECT_FALSE(unit.objHpBar->activeSelf()) << "3.1 s after the last hit";
}

TEST_F(UnitTest, AnOrdinaryDeathPlacesTheDropBoxAndReturnsAfterOneAndAHalfSeconds) {
    driver->engine().templates().Register("DropBox", [](platform::GameObject&) {});
    CtrEnermy& unit = Spawn(3001, 1, "Enermy 02_00 Gorilla");
    EXPECT_FALSE(unit.animatorEnermy->GetBool("Dying"));
    unit.itemBoxTemplate = {"DropBox"};
    // The bound of the draw lies between 69, which carries a box, and 70, which does not, as the
    // second unit shows.
    random->QueueRangeInt({69});
    unit.SetDropItem();
    ASSERT_TRUE(unit.bDropItem);
    ASSERT_TRUE(unit.objItemBox.alive());
    EXPECT_EQ(unit.objItemBox->transform().position().y, 20.f);
    // A reference of the test's own, because the unit lets go of objItemBox when it dies and the
    // box has to be looked at after that.
    platform::Ref<platform::GameObject> box = unit.objItemBox;

    unit.DamageKill();
    EXPECT_TRUE(unit.bDie);
    EXPECT_TRUE(unit.bLoading);
    EXPECT_TRUE(unit.animatorEnermy->GetBool("Dying"));
    EXPECT_EQ(box->transform().position().x, 3.f) << "the box lies where the unit died";
    EXPECT_FALSE(unit.objItemBox.alive());
    Zone(unit, DmgZoneType::Body).Damage(10.f, {});
    EXPECT_EQ(unit.health, 0.f);
    // The return is due 90 frames after the death; the checks stand at 88 and 91.
    driver->Run(kSecond * 3 / 2 - 2);
    EXPECT_TRUE(unit.gameObject().activeSelf());
    driver->Run(3);
    EXPECT_FALSE(unit.gameObject().activeSelf());
    EXPECT_FALSE(unit.IsInvoking()) << "the tick is cancelled";

    // Queued after the spawn, whose sound part draws its clips.
    CtrEnermy& next = Spawn(1001, 1);
    random->QueueRangeInt({70});
    next.SetDropItem();
    EXPECT_FALSE(next.bDropItem);
}

TEST_F(UnitTest, AboutOneSpawnInFourteenCarriesADropBox) {
    CtrEnermy& unit = Spawn(1001, 1);
    int carried = 0;
    for (int i = 0; i < 2000; ++i) {
        unit.SetDropItem();
        carried += unit.bDropItem ? 1 : 0;
    }
    // One in fourteen of 2000 is about 143. The bounds leave some forty on either side for chance.
    EXPECT_GT(carried, 100);
    EXPECT_LT(carried, 180);
}

TEST_F(UnitTest, ATwoFormEnemyComesBackAsTheSecondFormAndLeavesUnbooked) {
    CtrEnermy& fly = Spawn(1991, 10, "Enermy 00_99 Fly");
    EXPECT_FALSE(fly.bMove);
    EXPECT_FALSE(fly.IsInvoking()) << "the first form has no tick";
    EXPECT_TRUE(fly.changeData->objType01->activeSelf());
    EXPECT_FALSE(fly.changeData->objType02->activeSelf());

    // The damage exceeds any health here, yet the first form does not die: the unit takes its
    // second form with full health.
    Zone(fly, DmgZoneType::Body).Damage(1e9f, {});
    EXPECT_FALSE(fly.bDie);
    EXPECT_EQ(fly.health, fly.totalHealth);
    EXPECT_TRUE(fly.animatorEnermy->GetBool("FlyMode"));
    EXPECT_TRUE(fly.changeData->objType02->activeSelf());
    // The hit zone stays off during the change and is on again by the end of the second, so the
    // second deadly hit has to wait for it.
    EXPECT_FALSE(fly.ctrHitZone->bEnable);
    driver->Run(kSecond + 1);
    EXPECT_TRUE(fly.ctrHitZone->bEnable);
    EXPECT_TRUE(fly.bMove) << "the second form chases";

    Zone(fly, DmgZoneType::Body).Damage(1e9f, {});
    EXPECT_TRUE(fly.bDie);
    driver->Run(kSecond * 3 / 2 + 1);
    EXPECT_FALSE(fly.gameObject().activeSelf());

    // Spawned after the return, the enemy must start in its first form again, with FlyMode
    // cleared.
    CtrEnermy& again = Spawn(1991, 10, "Enermy 00_99 Fly");
    EXPECT_TRUE(again.changeData->objType01->activeSelf());
    EXPECT_FALSE(again.animatorEnermy->GetBool("FlyMode"));
}

TEST_F(UnitTest, VisibilitySwitchesRendererAndSkeletonTogetherUnlessSkipped) {
    CtrEnermy& unit = Spawn(1001, 1);
    unit.SetVisable(false);
    EXPECT_FALSE(unit.rendererSkin->enabled());
    EXPECT_FALSE(unit.skinSkeleton->enabled());
    unit.SetVisable(true);
    EXPECT_TRUE(unit.skinSkeleton->enabled());
    // With the flag set SetVisable does nothing, so the renderer keeps the state that the call
    // before it gave.
    unit.bSkipVisable = true;
    unit.SetVisable(false);
    EXPECT_TRUE(unit.rendererSkin->enabled());
}

// The survivor's damage decides the shield's points.
float SurvivorDamage() {
    return World::Instance()->currentPlayerInfo->GetPlayerDamage();
}

TEST_F(UnitTest, ShieldPointsComeFromHealthOverTheSurvivorsDamageWithinTheirBounds) {
    struct Case {
        float shots;
        bool arcade;
        float points;
    };
    // The points are the health divided by the survivor's damage, held between 5 and 25, or 15 in
    // arcade: 3 shots are lifted to 5, 12 stay, 40 are cut to 25 or 15.
    for (const Case c :
         {Case{3.f, false, 5.f}, Case{12.f, false, 12.f}, Case{40.f, false, 25.f}, Case{40.f, true, 15.f}}) {
        // Set before the spawn, because the spawn is what works out the points.
        driver->game()->bArcadeMode = c.arcade;
        CtrEnermy& unit = SpawnWithHealth(6001, "Enermy 05_00 Soldier", SurvivorDamage() * c.shots);
        EXPECT_TRUE(unit.bShieldMode);
        EXPECT_NEAR(unit.totalShieldHealth, c.points, 1e-3f) << c.shots << " shots";
        EXPECT_EQ(unit.shieldHealth, unit.totalShieldHealth);
        EXPECT_EQ(unit.defenceData.defence_type, 1);
        PoolingSystem::DestroyAPS(unit.gameObject());
    }
}

TEST_F(UnitTest, AFivePointShieldChangesStageBreaksAndLetsShotsThrough) {
    CtrEnermy& unit = SpawnWithHealth(6001, "Enermy 05_00 Soldier", SurvivorDamage());
    ASSERT_EQ(unit.totalShieldHealth, 5.f);
    CtrEnermyDefence& shield = *unit.ctrDefence;
    CheckDmgZone& zone = Zone(unit, DmgZoneType::Shield);
    // Each hit takes one point whatever its damage, leaving 4, 3, 2, 1 and 0. The stage rises when
    // 3 points are left and again at 1.
    const int expectedStage[] = {0, 1, 1, 2, 2};
    for (int hit = 0; hit < 5; ++hit) {
        zone.Damage(100.f, {});
        EXPECT_EQ(shield.levelShield, expectedStage[hit]) << "hit " << hit + 1;
        driver->Run(kSecond / 4);
    }
    EXPECT_EQ(unit.health, unit.totalHealth) << "shield hits spare the unit";
    EXPECT_FALSE(shield.objShieldZone->activeSelf());
    EXPECT_FALSE(zone.thisCollider->registered()) << "the zone went with the shield";

    // A reused unit starts whole again.
    PoolingSystem::DestroyAPS(unit.gameObject());
    CtrEnermy& again = SpawnWithHealth(6001, "Enermy 05_00 Soldier", SurvivorDamage());
    EXPECT_EQ(again.ctrDefence->levelShield, 0);
    EXPECT_TRUE(again.ctrDefence->objShieldZone->activeSelf());
    EXPECT_TRUE(again.ctrDefence->objShield[0]->activeSelf());
}

TEST_F(UnitTest, TheShieldKeepsToTheSideTheEnemyFaces) {
    CtrEnermy& unit = Spawn(6001, 1, "Enermy 05_00 Soldier", {3.f, 0.f, 0.f});
    platform::GameObject& piece = *unit.ctrDefence->objShield[0];
    driver->Run(kSecond / 5 + 1);
    EXPECT_LE(piece.transform().localPosition().z, 0.f) << "facing left";
    driver->player()->transform().position({8.f, 0.f, 0.f});
    // The unit stands at x 3, so a survivor at 8 is on its right. The run covers the AI tick that
    // turns bRight and leaves the shield time to follow it.
    driver->Run(kSecond / 2);
    ASSERT_TRUE(unit.bRight);
    EXPECT_GT(piece.transform().localPosition().z, 0.f);
    const float z = piece.transform().localPosition().z;
    driver->Run(kSecond / 5 + 1);
    EXPECT_EQ(piece.transform().localPosition().z, z) << "no flip while the side matches";
}

}  // namespace
}  // namespace campz::test
