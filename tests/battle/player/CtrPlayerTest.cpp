/*
 * Plays short battles through a scripted driver and checks how the survivor is set up, moves,
 * rolls, takes hits, uses items and reaches its weapon. Game state is changed through a callback
 * before the scene loads, because set-up reads the record, the item slots and the stock while
 * loading. After that a test either schedules input for a coming frame and runs the driver, or
 * calls the survivor directly. Results are read from the survivor's public fields, its animators
 * and the driver's log lines. Time is counted in frames, so distances and delays follow from the
 * number of frames run.
 */
#include "battle/player/CtrPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/camera/ShakeCamera.h"
#include "battle/enemy/CtrEnermy.h"
#include "battle/game/CtrGame.h"
#include "battle/hud/ViewPlayer.h"
#include "battle/player/CtrPlayerAttack.h"
#include "battle/pool/PoolingSystem.h"
#include "game_state/debug/CheatManager.h"
#include "game_state/world/World.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRef.h"
#include "tables/character.h"
#include "tables/weapon.h"
#include "tests/support/BattleDriver.h"

namespace campz::test {
namespace {

// Frames in one second of battle; limits and input lengths are multiples of it, so 3 * kSecond is
// 180 frames.
constexpr int kSecond = 60;
using platform::KeyCode;
using platform::Vector2;
using platform::Vector3;

// A battle whose survivor has been set up; `prepare` changes the game state before the scene loads.
struct Battle {
    // Returns once the survivor reports bInit, so a test body sees finished set-up. The wait is
    // capped at 120 frames. It uses EXPECT because the fatal ASSERT form returns from its
    // function, which a constructor does not allow.
    explicit Battle(BattleContext context = {}, const std::function<void(World&)>& prepare = {})
        : driver(std::move(context), 7) {
        // Must come before Load: slots, stock and levels written later would miss the set-up that
        // consumes them. An empty function skips the step and keeps the driver's own state.
        if (prepare) {
            prepare(driver.world());
        }
        driver.Load();
        EXPECT_TRUE(
            driver.RunUntil([this] { return survivor() != nullptr && survivor()->bInit; }, 2 * kSecond));
    }
    // May be null while the scene is still starting, which is why the constructor's wait tests it;
    // player() dereferences without a check and suits test bodies.
    CtrPlayer* survivor() { return driver.player(); }
    CtrPlayer& player() { return *driver.player(); }
    // The first frame that the next Run will play. Input scheduled here takes effect within a
    // following Run(1).
    std::int64_t next() const { return driver.frame() + 1; }
    Vector3 position() { return player().transform().position(); }

    BattleDriver driver;
};

// The knife strikes the weapon showed: its pose 4 set on the upper body.
int KnifeStrikes(const CtrPlayer& player) {
    // Counts over the whole log, so the result is a running total for the battle, not the strikes
    // since the last call.
    int strikes = 0;
    for (const platform::AnimatorRecord& call : player.animatorPlayer_Upper->log().entries()) {
        strikes += call.name == "Weapon" && call.value == CtrPlayerAttack::kKnifeWeapon ? 1 : 0;
    }
    return strikes;
}

// The id is used directly as an index with no range check, so it must lie within the table.
const characterRow& Row(int32_t id) {
    return character::Instance().Rows[static_cast<std::size_t>(id)];
}

// The ids are searched for in the tables rather than written down, so the test keeps working when
// characters or weapons are reordered.
TEST(CtrPlayerSetUp, StatsComeFromTheRowsAndTheRecordWithBurstsAndTheSkinByGrade) {
    // A survivor whose weapon fires bursts, and one whose weapon does not.
    int32_t burst = -1;
    int32_t plain = -1;
    for (int32_t id = 0; id < static_cast<int32_t>(character::Instance().Rows.size()); ++id) {
        const weaponRow* row = weapon::Instance().GetRow("Weapon_" + std::to_string(Row(id)._weapon_id));
        // A character whose weapon has no row can serve neither case.
        if (row == nullptr) {
            continue;
        }
        if (row->_burst_mode == 1) {
            // Keeps the first match: once burst is 0 or more, later rows leave it alone.
            burst = burst < 0 ? id : burst;
        } else if (plain < 0) {
            plain = id;
        }
    }
    // Fatal on purpose: an id still at -1 would index outside the character table below.
    ASSERT_GE(burst, 0);
    ASSERT_GE(plain, 0);
    for (const int32_t id : {burst, plain}) {
        BattleContext context;
        context.playerID = id;
        // Both survivors get the same record, burst count included, so differences in the weapon's
        // burst state come from the weapon row. 12.5 and 0.25 are exact in binary, which allows
        // plain equality later.
        Battle battle(context, [](World& world) {
            PlayerInfo& info = *world.currentPlayerInfo;
            info.weaponDamage = 12.5f;
            info.magazine = 17;
            info.moveSpeed = 2.f;
            info.moaPress = 0.25f;
            info.burstNum = 4;
        });
        const CtrPlayer& player = battle.player();
        const weaponRow& row = *weapon::Instance().GetRow("Weapon_" + std::to_string(Row(id)._weapon_id));
        EXPECT_EQ(player.data.strName, Row(id)._name);
        EXPECT_EQ(player.data.originHealth, Row(id)._hp);
        EXPECT_EQ(player.data.originDamage, 12.5f);
        EXPECT_EQ(player.data.originCountMagazine, 17);
        EXPECT_EQ(player.data.moa_Press, 0.25f);
        EXPECT_EQ(player.data.bulletPerShot, row._bullet_per_shot);
        EXPECT_EQ(player.skeletonUpper->skin(), Row(id)._skin);
        EXPECT_EQ(player.skeletonLower->skin(), Row(id)._skin);
        const CtrPlayerAttack& attack = *player.ctrPlayerAttack;
        EXPECT_EQ(attack.bBurstShot, id == burst);
        if (id == burst) {
            EXPECT_EQ(attack.numBurstShot, 4);
            EXPECT_EQ(attack.fAttackDelay_Burst, row._burst_attack_delay);
        }
        const int32_t type = player.data.weaponType;
        EXPECT_EQ(player.animatorPlayer_Upper->GetFloat("Weapon"), static_cast<float>(type));
        // Weapon type 0 plays the walk at 1.5 times the rate; other types play it at 1.
        EXPECT_EQ(player.animatorPlayer->GetFloat(CtrPlayer::MoveSpeed), type == 0 ? 1.5f : 1.f);
        EXPECT_EQ(attack.totalCountMagazine, 17) << "the weapon was set up from the record";
        EXPECT_FALSE(attack.bArcadeMode);
        // Walking speed is the record's moveSpeed times 1.5, here 3 units a second, the figure the
        // movement tests build on.
        EXPECT_EQ(player.fSpeed, 2.f * 1.5f);
    }
}

TEST(CtrPlayerSetUp, APromotedSurvivorWearsItsPromotedSkinAndArcadeBringsNoItemsAndSpecialBullets) {
    BattleContext context;
    context.mode = BattleMode_Type::ArcadeMode;
    // Skill 1802 adds its 0.2 to the walking factor, giving 1.2 * 2 * 1.5 = 3.6. The 0.5 of skill
    // 1801 stays out of the speed, since no can is carried here.
    context.skills = {SkillData(1802, 0.2f, 0.f, 0.f), SkillData(1801, 0.5f, 0.f, 0.f)};
    Battle battle(context, [](World& world) {
        world.currentPlayerInfo->playerGrade = 4;
        // Slot value 0 is armour. Arcade must leave it unused, so neither the hit total nor the
        // armour stock changes.
        world.currentPlayerInfo->playerItemSlot01 = 0;
    });
    const CtrPlayer& player = battle.player();
    EXPECT_EQ(player.skeletonLower->skin(), Row(0)._skin_upgrade);
    EXPECT_EQ(player.totalHealth, Row(0)._hp) << "no items and no grade bonus";
    EXPECT_FALSE(player.bBattleItem_Armor);
    EXPECT_EQ(battle.driver.world().CountArmor(), 5);
    EXPECT_FLOAT_EQ(player.fSpeed, 1.2f * 2.f * 1.5f);
    EXPECT_TRUE(player.bSpecialBulletMode);
    EXPECT_TRUE(player.ctrPlayerAttack->bArcadeMode) << "the weapon took the arcade set-up";
}

// Armour adds one hit plus its level, and grades 2 and 4 add one and two. Armour at level 3 gives
// 1 + 3 = 4; armour at level 0 with grade 4 gives 1 + 2 = 3.
TEST(CtrPlayerSetUp, HitsComeFromHpArmourAndGrade) {
    struct Case {
        bool armour;
        int32_t levelArmor;
        int32_t grade;
        int32_t extra;
    };
    const Case cases[] = {{false, 0, 0, 0}, {true, 0, 0, 1},  {true, 3, 0, 4},
                          {false, 0, 2, 1}, {false, 0, 4, 2}, {true, 0, 4, 3}};
    for (const Case& c : cases) {
        Battle battle({}, [&c](World& world) {
            world.LevelArmor(c.levelArmor);
            world.currentPlayerInfo->playerGrade = c.grade;
            // -1 marks an empty slot.
            world.currentPlayerInfo->playerItemSlot02 = c.armour ? 0 : -1;
        });
        EXPECT_EQ(battle.player().totalHealth, Row(0)._hp + c.extra) << c.levelArmor << " " << c.grade;
        EXPECT_EQ(battle.player().health, battle.player().totalHealth);
    }
}

// Two knife slots take two units, so a stock of 3 falls to 1 and both slots keep their item. A
// slot whose item is out of stock is set to -1 and its flag stays false.
TEST(CtrPlayerItems, EachSlotCostsAUnitAndAnEmptyStockClearsTheFirstSlotHoldingTheItem) {
    {
        Battle battle({}, [](World& world) {
            PlayerInfo& info = *world.currentPlayerInfo;
            info.playerItemSlot01 = 2;  // knife, twice
            info.playerItemSlot02 = 2;
            info.playerItemSlot03 = 1;  // bomb, none in stock
            world.CountKnife(3);
            world.CountBomb(0);
            world.LevelKnife(1);
        });
        const World& world = battle.driver.world();
        const CtrPlayer& player = battle.player();
        EXPECT_EQ(world.CountKnife(), 1);
        EXPECT_TRUE(player.bBattleItem_Knife);
        EXPECT_EQ(player.countKnifeFromPlay, 3);
        EXPECT_FALSE(player.bBattleItem_Bomb);
        EXPECT_EQ(world.currentPlayerInfo->playerItemSlot01, 2);
        EXPECT_EQ(world.currentPlayerInfo->playerItemSlot02, 2);
        EXPECT_EQ(world.currentPlayerInfo->playerItemSlot03, -1);
    }
    // Both slots ask for a can that is not there. The first pass clears slot 01, the first one
    // holding the item; by the second pass that is slot 02, so both end at -1.
    Battle empty({}, [](World& w) {
        w.currentPlayerInfo->playerItemSlot01 = 3;
        w.currentPlayerInfo->playerItemSlot02 = 3;
        w.CountCan(0);
    });
    EXPECT_EQ(empty.driver.world().currentPlayerInfo->playerItemSlot01, -1);
    EXPECT_EQ(empty.driver.world().currentPlayerInfo->playerItemSlot02, -1)
        << "the second pass clears the next";
}

TEST(CtrPlayerItems, TheCanQuickensTheWalkUnlessTheSkillReplacesItsFactor) {
    for (const bool skill : {false, true}) {
        BattleContext context;
        if (skill) {
            context.skills = {SkillData(1801, 0.1f, 0.f, 0.f)};
        }
        Battle battle(context, [](World& world) {
            world.currentPlayerInfo->playerItemSlot01 = 3;
            world.LevelCan(4);
        });
        // Without the skill the can gives 0.03 per step with level + 1 steps: level 4 makes 1.15
        // and a speed of 3.45. The skill's 0.1 takes the place of that bonus instead of adding to
        // it, giving 1.1 and 3.3.
        const float factor = skill ? 1.1f : 1.f + 0.03f * 5.f;
        EXPECT_FLOAT_EQ(battle.player().fSpeed, factor * 2.f * 1.5f) << skill;
        EXPECT_TRUE(battle.player().bBattleItem_Can);
    }
}

// W and D give (1, 1), normalised to about (0.707, 0.707); halving y afterwards leaves 0.354.
// Halving first would change the angle and the x share.
TEST(CtrPlayerMove, DiagonalKeysAreNormalisedBeforeTheHalfSpeedVerticalAndDepthFollowsHeight) {
    Battle battle;
    battle.driver.HoldKey(KeyCode::W, battle.next(), kSecond);
    battle.driver.HoldKey(KeyCode::D, battle.next(), kSecond);
    // Taken before the first frame, so the distance covers all 60 held frames. The 61st frame run
    // below is the one that sees the keys released.
    const Vector3 start = battle.position();
    battle.driver.Run(1);
    EXPECT_NEAR(battle.player().vecDirection.x, 0.70710677f, 1e-6f);
    EXPECT_NEAR(battle.player().vecDirection.y, 0.35355339f, 1e-6f);
    EXPECT_TRUE(battle.player().animatorPlayer->GetBool(CtrPlayer::Move));
    battle.driver.Run(kSecond);
    const Vector3 end = battle.position();
    EXPECT_NEAR(end.x - start.x, 3.f * 0.70710677f, 0.01f);
    EXPECT_NEAR(end.y - start.y, 3.f * 0.35355339f, 0.01f);
    // Depth is kept equal to height, which makes z change with every vertical step.
    EXPECT_FLOAT_EQ(end.z, end.y);
    EXPECT_FALSE(battle.player().bMove) << "the keys came up";
    EXPECT_FALSE(battle.player().animatorPlayer->GetBool(CtrPlayer::Move));
}

TEST(CtrPlayerMove, AHalfDeflectedJoystickWalksAtFullSpeedAndLockOrDeathStopsIt) {
    Battle battle;
    const Vector3 start = battle.position();
    battle.driver.HoldJoystick(Vector2(-0.5f, 0.f), battle.next(), kSecond);
    battle.driver.Run(kSecond);
    // Half deflection still covers the full 3 units. The tolerance is just above one frame's walk,
    // 3 / 60 = 0.05.
    EXPECT_NEAR(battle.position().x - start.x, -3.f, 0.06f);
    EXPECT_FALSE(battle.player().bRight);
    EXPECT_EQ(battle.player().skeletonLower->transform().localEulerY(), 180.f);
    EXPECT_EQ(battle.player().skeletonUpper->transform().localPosition(), battle.player().leftPosition);

    // The lock must stop turning as well as walking: the stick now points right, yet the survivor
    // keeps facing left and its position stays exactly equal.
    battle.player().bLock = true;
    const Vector3 locked = battle.position();
    battle.driver.HoldJoystick(Vector2(1.f, 0.f), battle.next(), 10);
    battle.driver.Run(10);
    EXPECT_EQ(battle.position(), locked);
    EXPECT_FALSE(battle.player().bRight);
}

// Held fire keeps the facing, so walking left while facing right sets the factor to 0.7 and covers
// 3 * 0.7 = 2.1 units in a second.
TEST(CtrPlayerMove, FiringWhileWalkingAgainstTheFacingBackPedalsWithoutTurning) {
    Battle battle;
    CtrPlayer& player = battle.player();
    battle.driver.HoldFire(battle.next(), kSecond);
    battle.driver.HoldKey(KeyCode::A, battle.next(), kSecond);
    const Vector3 start = battle.position();
    battle.driver.Run(kSecond);
    EXPECT_TRUE(player.bRight);
    EXPECT_EQ(player.fMultiple, 0.7f);
    EXPECT_EQ(player.animatorPlayer->GetFloat(CtrPlayer::MoveBack), 1.f);
    EXPECT_NEAR(battle.position().x - start.x, -3.f * 0.7f, 0.06f);
    EXPECT_FALSE(battle.driver.Lines("shot").empty()) << "held fire shoots while walking back";

    battle.driver.Run(1);  // released
    EXPECT_FALSE(player.bPressFire);
    battle.driver.HoldKey(KeyCode::A, battle.next(), 2);
    battle.driver.Run(2);
    EXPECT_FALSE(player.bRight) << "without fire the survivor turns";
    EXPECT_EQ(player.fMultiple, 1.f);
    EXPECT_EQ(player.animatorPlayer->GetFloat(CtrPlayer::MoveBack), 0.f);
    // Turning shrinks the cone, which then widens over several frames; two frames after the key
    // press it is still below 0.7, and ten more bring it back to full width.
    EXPECT_LT(player.tfSpotLight->transform().localScale().x, 0.7f) << "the light cone grows again";
    battle.driver.Run(10);
    EXPECT_FLOAT_EQ(player.tfSpotLight->transform().localScale().x, 0.7f);
}

TEST(CtrPlayerRoll, ARollRunsAtNineUnitsASecondToItsClipsEndWithoutHitsOrFire) {
    Battle battle;
    CtrPlayer& player = battle.player();
    const Vector3 start = battle.position();
    battle.driver.Roll(battle.next());
    battle.driver.Run(6);
    EXPECT_TRUE(player.bRoll);
    EXPECT_FALSE(player.bEnableRoll);
    const int32_t health = player.health;
    // These calls land in mid-roll and must change nothing. A roll restarted here would also
    // travel further than the distance checked below.
    player.PlayerDamage(1.f);
    player.PlayerAttack();
    player.PlayerRoll();
    EXPECT_EQ(player.health, health);
    battle.driver.Run(1);
    EXPECT_TRUE(battle.driver.Lines("shot").empty());
    ASSERT_TRUE(battle.driver.RunUntil([&] { return !player.bRoll; }, kSecond));
    // 9 units a second over a 0.4 second clip is 3.6 units; one frame of rolling is 0.15, inside
    // the tolerance.
    EXPECT_NEAR(battle.position().x - start.x, 9.f * 0.4f, 0.2f);
    EXPECT_TRUE(player.bEnableRoll);
    EXPECT_EQ(player.fMultiple, 1.f);
    const Vector3 rested = battle.position();
    battle.driver.Run(5);
    EXPECT_EQ(battle.position().x, rested.x);
    player.PlayerRoll();
    EXPECT_TRUE(player.bRoll) << "the next roll may start after the end";
}

TEST(CtrPlayerDamage, HitsAreIgnoredWhileInvincibleLockedRollingDeadOrWon) {
    enum class State { Invincible, Locked, Rolling, Dead, Won };
    // A fresh battle for each state keeps the survivor's flags from one case out of the next.
    for (const State state : {State::Invincible, State::Locked, State::Rolling, State::Dead, State::Won}) {
        Battle battle;
        CtrPlayer& player = battle.player();
        switch (state) {
            case State::Invincible:
#ifdef CAMPZ_DEBUG_OPTIONS
                CheatManager::Instance()->invincibility(true);
#else
                // Without the debug options nothing can switch it on.
                EXPECT_FALSE(CheatManager::Instance()->invincibility());
                // Skips the checks below: with no protecting state in force, the hit would land.
                continue;
#endif
                break;
            case State::Locked:
                player.bLock = true;
                break;
            case State::Rolling:
                player.bRoll = true;
                break;
            case State::Dead:
                player.bDie = true;
                break;
            case State::Won:
                battle.driver.game()->bVictoryDecided = true;
                break;
        }
        const int32_t health = player.health;
        player.PlayerDamage(100.f);
        battle.driver.Run(1);
        EXPECT_EQ(player.health, health) << static_cast<int>(state);
        EXPECT_FALSE(player.shakeCam->_isShaking);
        EXPECT_FALSE(player.viewPlayer->imgDmg->gameObject().activeSelf());
    }
}

TEST(CtrPlayerDamage, TheLastHitKillsCancelsTheClearAtOnceAndFailsThreeSecondsLater) {
    // Armour adds a hit, so that the first blow can be seen to hurt without killing.
    Battle battle({}, [](World& world) { world.currentPlayerInfo->playerItemSlot01 = 0; });
    CtrPlayer& player = battle.player();
    const int32_t total = player.totalHealth;
    ASSERT_GE(total, 2);
    player.PlayerDamage(1.f);
    EXPECT_EQ(player.health, total - 1);
    EXPECT_TRUE(player.shakeCam->_isShaking);
    // Life icons go out from the highest index down: with a total of 4, the first hit hides index
    // 3.
    EXPECT_FALSE(player.viewPlayer->objLifes[static_cast<std::size_t>(total - 1)]->activeSelf());
    for (int32_t i = 1; i < total; ++i) {
        player.PlayerDamage(1.f);
    }
    const std::int64_t died = battle.driver.frame();
    EXPECT_TRUE(player.bDie);
    EXPECT_EQ(player.health, 0);
    EXPECT_TRUE(player.animatorPlayer->IsTriggerSet("Die"));
    EXPECT_TRUE(player.animatorPlayer_Upper->IsTriggerSet("Die"));
    // Called before another frame runs, to show that the death blocks a clear at once and not only
    // when the failure is reported.
    battle.driver.game()->GameClear();  // the death has decided the battle already
    battle.driver.Run(1);
    EXPECT_EQ(battle.driver.Lines("sound play_common_sfx_playerdead").size(), 1u);
    EXPECT_FALSE(battle.driver.game()->bVictoryDecided);
    ASSERT_TRUE(battle.driver.RunUntilLogged("analytics stage_fail", 5 * kSecond));
    const std::string line = battle.driver.Lines("analytics stage_fail")[0];
    // A log line starts with its frame number in five columns. The failure is due 180 frames after
    // the death, give or take one.
    EXPECT_NEAR(std::stoll(line.substr(0, 5)) - died, 3 * kSecond, 1);
}

TEST(CtrPlayerKnife, TwoKnifeDefencesASecondApartKillTheAttackerThenHitsHurt) {
    // Armour at level 3 adds four hits, so the two blows that get through cannot kill the survivor
    // and end the test early.
    Battle battle({}, [](World& world) {
        world.currentPlayerInfo->playerItemSlot01 = 2;
        world.currentPlayerInfo->playerItemSlot02 = 0;
        world.LevelArmor(3);
        world.LevelKnife(0);
    });
    CtrPlayer& player = battle.player();
    PoolingSystem& pool = *PoolingSystem::Instance();
    pool.AddPoolingItem({platform::TemplateRef{"Enermy/Enermy 00_00 Man"}, 3});
    auto spawn = [&pool]() -> CtrEnermy& {
        CtrEnermy& unit =
            *pool.InstantiateAPS("Enermy 00_00 Man", {4.f, 0.f, 0.f})->GetComponent<CtrEnermy>();
        unit.InitData(1001, 1);
        return unit;
    };
    const int32_t health = player.health;
    CtrEnermy& first = spawn();
    player.DefenceKnife(1.f, first);
    EXPECT_TRUE(first.bDie);
    EXPECT_EQ(player.health, health);
    CtrEnermy& early = spawn();
    // Only 30 frames after the first strike, so the knife is not ready: the blow costs a hit and
    // uses up no strike.
    battle.driver.Run(kSecond / 2);
    player.DefenceKnife(1.f, early);
    EXPECT_FALSE(early.bDie) << "within the cool-down the hit hurts";
    EXPECT_EQ(player.health, health - 1);
    // Brings the total to 61 frames since the first strike, just past the one-second cool-down.
    battle.driver.Run(kSecond / 2 + 1);
    player.DefenceKnife(1.f, early);
    EXPECT_TRUE(early.bDie);
    EXPECT_EQ(player.countKnifeFromPlay, 0);
    EXPECT_EQ(KnifeStrikes(player), 2);
    // Waits out the cool-down again, so that the third attacker surviving can only be due to the
    // count having reached 0.
    battle.driver.Run(kSecond + 1);
    CtrEnermy& third = spawn();
    player.DefenceKnife(1.f, third);
    EXPECT_FALSE(third.bDie);
    EXPECT_EQ(player.health, health - 2);
}

TEST(CtrPlayerControls, ReloadAndTapReachTheWeaponOnlyWhenTheSurvivorMayActAndTheSwitchFollowsTheMode) {
    Battle battle;
    CtrPlayer& player = battle.player();
    battle.driver.TapFire(battle.next());
    // One frame after the tap, so the shot is logged before the reload begins.
    battle.driver.Reload(battle.next() + 1);
    battle.driver.Run(2);
    EXPECT_EQ(battle.driver.Lines("shot").size(), 1u);
    EXPECT_TRUE(player.bReload) << "the reload reached the weapon";
    EXPECT_FALSE(player.bPressFire) << "a tap is no hold";
    player.PlayerAttack();
    // Waits for both flags, because a weapon still firing could refuse the next tap for a reason
    // other than the reload.
    ASSERT_TRUE(battle.driver.RunUntil([&] { return !player.bReload && !player.ctrPlayerAttack->bFire; }));
    EXPECT_EQ(battle.driver.Lines("shot").size(), 1u) << "no fire while reloading";

    battle.driver.TapFire(battle.next());
    battle.driver.Run(1);
    // With the second shot finished, the lock is what holds back the reload and attack that
    // follow, and the count stays at 2.
    ASSERT_TRUE(battle.driver.RunUntil([&] { return !player.ctrPlayerAttack->bFire; }));
    player.bLock = true;
    player.ClickReload();
    player.PlayerAttack();
    battle.driver.Run(1);
    EXPECT_FALSE(player.bReload);
    EXPECT_EQ(battle.driver.Lines("shot").size(), 2u);

    player.bLock = false;
    battle.driver.SwitchBullets(battle.next());
    battle.driver.Run(1);
    EXPECT_TRUE(player.bSpecialBulletMode);
}

}  // namespace
}  // namespace campz::test
