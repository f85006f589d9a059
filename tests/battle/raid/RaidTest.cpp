/*
 * Runs raids through RaidDriver and follows the squad from being built, over the walk-out, the
 * automatic fire and the walk back, to the return to the lobby. Sends, shots and returns are read
 * from the driver's log lines, and the rest from the live objects. Mustered stops once the squad
 * is built and not yet sent, so a test can still adjust it, and Row swaps the scene's enemies for
 * units on the muzzle's line. Draws come from a seed or a script, which keeps the runs repeatable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/effects/CtrBulletTrailEffect.h"
#include "battle/enemy/CheckDmgZone.h"
#include "battle/enemy/CtrEnermy.h"
#include "battle/enemy/CtrHitZone.h"
#include "battle/pool/PoolingSystem.h"
#include "battle/raid/CtrMap_Raid.h"
#include "battle/raid/CtrPlayerAttack_Raid.h"
#include "battle/raid/CtrPlayer_Raid.h"
#include "battle/raid/MgrPlayerRaid.h"
#include "battle/raid/RaidScene.h"
#include "game_state/skills/MgrSkill.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/Object.h"
#include "tables/character.h"
#include "tables/weapon.h"
#include "tests/support/RaidDriver.h"

namespace campz::test {
namespace {

// Runs are counted in frames, at 60 to the second.
constexpr int kSecond = 60;

// A survivor whose weapon row fires single shots.
int32_t SingleShooter() {
    for (int32_t id = 0; id < static_cast<int32_t>(character::Instance().Rows.size()); ++id) {
        const characterRow& row = character::Instance().Rows[static_cast<std::size_t>(id)];
        const weaponRow* weapon = weapon::Instance().GetRow("Weapon_" + std::to_string(row._weapon_id));
        // Single fire keeps the shot counts and nominal times below free of the weapon's own
        // bursts. A survivor without a weapon row is passed over.
        if (weapon != nullptr && weapon->_burst_mode != 1) {
            return id;
        }
    }
    return 0;
}

// Builds equal survivors; a test that needs a different one changes that entry afterwards.
std::vector<RaidSurvivor> Squad(std::size_t count, int32_t type = 0) {
    std::vector<RaidSurvivor> squad(count);
    for (RaidSurvivor& survivor : squad) {
        survivor.playerID = SingleShooter();
        survivor.weaponType = type;
    }
    return squad;
}

// A raid of scripted draws whose squad is built and not yet sent.
struct Mustered {
    explicit Mustered(
        std::vector<RaidSurvivor> squad, BattleContext context = {},
        const std::function<void(World&, std::vector<std::shared_ptr<PlayerInfo>>&)>& prepare = {}) {
        auto source = std::make_unique<platform::ScriptedRandom>(7u);
        // Kept before the source is moved into the driver, which owns it from then on.
        random = source.get();
        raid = std::make_unique<RaidDriver>(std::move(squad), std::move(source), std::move(context));
        // With bStart false the scene goes through the first start's half-second wait before the
        // squad comes, so it is set ahead of the load.
        raid->battle().world().bStart = true;
        // The records have to be changed before the load, because the survivors are built from
        // them.
        if (prepare) {
            prepare(raid->battle().world(), raid->records());
        }
        raid->Load();
        // Stops on the frame in which the list is filled. The first survivor is sent a second into
        // the walk-out, so none has left yet.
        EXPECT_TRUE(raid->RunUntil(
            [this] { return raid->squad() != nullptr && !raid->squad()->listPlayer.empty(); }, kSecond / 2));
    }
    CtrPlayer_Raid& survivor(std::size_t k = 0) { return *raid->survivor(k); }
    CtrPlayerAttack_Raid& weapon(std::size_t k = 0) { return *survivor(k).ctrPlayerAttack; }

    platform::ScriptedRandom* random = nullptr;
    std::unique_ptr<RaidDriver> raid;
};

float TimeOf(const std::string& line) {
    // The line has to contain a "t=" field. Parsing ends at the first character that is not part
    // of the number, so "t=1.25 survivor=0" gives 1.25.
    return std::strtof(line.substr(line.find("t=") + 2).c_str(), nullptr);
}

// Keeps the order of the log, so neighbouring entries can be subtracted to get the gap between two
// events.
std::vector<float> Times(const RaidDriver& raid, const std::string& text) {
    std::vector<float> times;
    for (const std::string& line : raid.Lines(text)) {
        times.push_back(TimeOf(line));
    }
    return times;
}

TEST(RaidScene, TheMapLaysOnePieceAtItsOriginAndTheSquadStandsAtTheRearPoint) {
    platform::LogCapture capture;
    std::vector<RaidSurvivor> squad = Squad(3);
    squad[1].weaponType = 7;  // no such weapon type: stays home
    SkillData window(1106, 0.f, 0.5f, 0.f);
    // Handed over as already open, to show that the start of the raid shuts it.
    window.bApply = true;
    BattleContext context;
    context.skills = {window};
    RaidDriver raid(squad, 3u, context);
    // Makes this a first start, so the test can see the moment before the squad exists as well as
    // the one after.
    raid.battle().world().bStart = false;
    raid.Load();
    raid.Run(2);
    ASSERT_NE(CtrMap_Raid::Instance(), nullptr);
    platform::GameObject& map = CtrMap_Raid::Instance()->gameObject();
    ASSERT_EQ(map.childCount(), 1u);
    EXPECT_EQ(map.GetChild(0).transform().localPosition(), platform::Vector3::zero());
    // Searching backwards from position 0 can match just at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(map.GetChild(0).name().rfind("map_raid_", 0), 0u);
    EXPECT_TRUE(raid.battle().world().bStart);
    EXPECT_FALSE(MgrSkill::Instance()->skillDatas.at("1106").bApply)
        << "windows of an earlier battle are shut";

    // The squad comes after the first start's half-second wait.
    EXPECT_TRUE(raid.squad()->listPlayer.empty());
    raid.Run(kSecond / 2);
    MgrPlayerRaid& manager = *raid.squad();
    ASSERT_EQ(manager.listPlayer.size(), 2u) << "the record that fails the checks is left out";
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "[MgrPlayerRaid] survivor 1 stays home"));
    for (const platform::Ref<CtrPlayer_Raid>& member : manager.listPlayer) {
        EXPECT_EQ(member->transform().position().xy(), manager.tfBackPos->transform().position().xy());
        EXPECT_TRUE(member->bInit);
        EXPECT_EQ(member->health, member->data.originHealth);
        EXPECT_EQ(member->ctrPlayerAttack->countMagazine, 2);
    }
    // The list closes up over the survivor who stayed home: entry 1 of the list carries record 2,
    // so the two indices must not be mixed.
    EXPECT_EQ(manager.listPlayer[1]->ctrPlayerAttack->playerInfo, raid.records()[2]);
}

TEST(RaidWalkOut, TwoSurvivorsLeaveOneAndTwoSecondsInAndSixLeaveFourThenTwoByTheControl) {
    {
        RaidDriver raid(Squad(2), 3u);
        raid.battle().world().bStart = true;
        raid.Load();
        ASSERT_TRUE(raid.RunUntil([&] { return raid.Lines("raid send").size() == 2; }, 4 * kSecond));
        const std::vector<float> sends = Times(raid, "raid send");
        // The tolerance of 0.02 s is a little more than one frame of 1/60 s.
        EXPECT_NEAR(sends[1] - sends[0], 1.f, 0.02f);
        // Three more seconds would leave room for further sends if the walk-out did not end with
        // the squad.
        raid.Run(3 * kSecond);
        EXPECT_EQ(raid.Lines("raid send").size(), 2u);
        EXPECT_EQ(raid.squad()->indexPlayer, 2);
    }
    RaidDriver raid(Squad(6), 3u);
    raid.battle().world().bStart = true;
    raid.Load();
    ASSERT_TRUE(raid.RunUntil([&] { return raid.Lines("raid send").size() == 4; }, 6 * kSecond));
    const std::vector<float> sends = Times(raid, "raid send");
    for (std::size_t i = 1; i < sends.size(); ++i) {
        EXPECT_NEAR(sends[i] - sends[i - 1], 1.f, 0.02f);
    }
    raid.Run(2 * kSecond);
    EXPECT_EQ(raid.Lines("raid send").size(), 4u) << "the walk-out sends four";
    // Index 4 is the next to go after the four of the walk-out. Its health, speed, damage and
    // magazine are spoiled here, so the checks below can tell a fresh setup from values left
    // alone.
    CtrPlayer_Raid& fifth = *raid.survivor(4);
    fifth.health = 0;
    fifth.fSpeed = 0.f;
    // Read before it is zeroed, to compare with the value after the send.
    const float damage = fifth.ctrPlayerAttack->fDamage;
    fifth.ctrPlayerAttack->fDamage = 0.f;
    fifth.ctrPlayerAttack->countMagazine = 0;
    // All three presses fall on the next frame and are handled one by one: the first two send the
    // last two survivors.
    const std::int64_t press = raid.battle().frame() + 1;
    raid.PressAdd(press);
    raid.PressAdd(press);
    raid.PressAdd(press);
    raid.Step();
    const std::vector<std::string> lines = raid.Lines("raid send");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NE(lines[4].find("survivor=4 to=(-3.5,-1.5)"), std::string::npos) << lines[4];
    EXPECT_NE(lines[5].find("survivor=5 to=(-3.5,1.5)"), std::string::npos) << lines[5];
    EXPECT_EQ(fifth.health, fifth.data.originHealth) << "a fresh InitData before the send";
    EXPECT_EQ(fifth.ctrPlayerAttack->countMagazine, 2);
    // The pace is the record's speed times 1.5, worked out again from the data and not from the
    // zero written above.
    EXPECT_FLOAT_EQ(fifth.fSpeed, fifth.data.moveSpeed * 1.5f);
    EXPECT_FLOAT_EQ(fifth.ctrPlayerAttack->fDamage, damage);
    EXPECT_EQ(raid.squad()->indexPlayer, 6) << "the third press finds nobody left";
}

TEST(RaidWalkOut, APressDuringTheWalkOutTakesTheNextSurvivorAndTheWalkOutGoesOnWithTheOneAfter) {
    RaidDriver raid(Squad(6), 3u);
    raid.battle().world().bStart = true;
    raid.Load();
    ASSERT_TRUE(raid.RunUntil([&] { return raid.Lines("raid send").size() == 1; }, 2 * kSecond));
    // Pressed right after the first send, so survivor 1 goes by the control and the walk-out
    // carries on with 2, 3 and 4.
    raid.PressAdd(raid.battle().frame() + 1);
    ASSERT_TRUE(raid.RunUntil([&] { return raid.Lines("raid send").size() == 5; }, 5 * kSecond));
    raid.Run(2 * kSecond);
    const std::vector<std::string> lines = raid.Lines("raid send");
    ASSERT_EQ(lines.size(), 5u) << "four by the walk-out, one by the control";
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // The space after the number keeps survivor=1 from also matching a number that begins with
        // 1.
        EXPECT_NE(lines[k].find("survivor=" + std::to_string(k) + " "), std::string::npos) << lines[k];
    }
    EXPECT_EQ(raid.squad()->indexPlayer, 5);
    EXPECT_EQ(raid.squad()->indexPos, 5);
}

TEST(RaidAutoFire, FiveMagazinesWithReloadsBetweenThenTheWalkBackAndTheSurvivorLeaves) {
    RaidDriver raid(Squad(1), 3u);
    raid.battle().world().bStart = true;
    raid.Load();
    ASSERT_TRUE(raid.RunUntil([&] { return !raid.Lines("raid shot").empty(); }, 15 * kSecond));
    CtrPlayer_Raid& member = *raid.survivor(0);
    EXPECT_FALSE(member.bMove) << "the walk ended";
    const float first = Times(raid, "raid shot").front();
    // The survivor stands still while it fires, so bMove turning true marks the start of the walk
    // back.
    ASSERT_TRUE(raid.RunUntil([&] { return member.bMove; }, 10 * kSecond));
    // The engine counts scaled time in nanoseconds; the factor turns it into seconds, the unit of
    // the log's times.
    const float back = static_cast<float>(raid.battle().engine().time().scaledNs) * 1e-9f;
    // Pistol: 5 x 2 x 0.15 s + 4 x 0.5 s + 0.5 s.
    // Each of the 15 waits ends at the first frame that reaches it.
    const float nominal = 5 * 2 * 0.15f + 4 * 0.5f + 0.5f;
    // The nominal time is 1.5 + 2 + 0.5 = 4 s. Waits can end up to a frame late but not early, so
    // the upper bound adds 15 frames, or 0.25 s, and the lower one allows just for rounding.
    EXPECT_GE(back - first, nominal - 0.01f);
    EXPECT_LE(back - first, nominal + 15.f / kSecond);
    // Five magazines of two rounds.
    EXPECT_EQ(raid.Lines("raid shot").size(), 10u);
    ASSERT_TRUE(raid.RunUntil([&] { return !raid.Lines("raid back").empty(); }, 15 * kSecond));
    EXPECT_FALSE(member.gameObject().activeSelf());
    EXPECT_EQ(member.transform().position().xy(), member.startPos);
    // A survivor who is back is switched off but stays in the list.
    EXPECT_EQ(raid.squad()->listPlayer.size(), 1u);
}

TEST(RaidAutoFire, EveryAutomaticShotOfTheRifleChecksForHits) {
    RaidDriver raid(Squad(1, 2), 3u);
    // Set before the load, so five magazines make 5 × 4 = 20 shots.
    raid.records()[0]->magazine = 4;
    raid.battle().world().bStart = true;
    raid.Load();
    // The first shot is already logged when the target is set up, yet the total at the end
    // includes its hit. The line is thus written before that shot checks for hits.
    ASSERT_TRUE(raid.RunUntil([&] { return !raid.Lines("raid shot").empty(); }, 15 * kSecond));
    CtrPlayer_Raid& member = *raid.survivor(0);
    CtrPlayerAttack_Raid& weapon = *member.ctrPlayerAttack;
    // With a damage of 1 the health lost equals the number of hits.
    weapon.fDamage = 1.f;
    // No spread, clicked or held, so the shots stay on the muzzle's line.
    weapon.fMoa_Click = weapon.fMoa_Press = 0.f;
    // One enemy on the muzzle's line: each hit takes one.
    std::vector<CtrEnermy*> units = platform::Object::FindObjectsByType<CtrEnermy>();
    ASSERT_FALSE(units.empty());
    CtrEnermy& target = *units.front();
    const platform::Vector3 muzzle = weapon.posFire->transform().position();
    target.transform().position({muzzle.x + 5.f, muzzle.y, 0.f});
    for (const platform::Ref<CheckDmgZone>& zone : target.ctrHitZone->listHitZone) {
        platform::Vector3 at = zone->transform().position();
        // Just the body is brought onto the line; the other zones go 20 up, where no head hit can
        // alter the count.
        at.y = zone->type == DmgZoneType::Body ? muzzle.y : muzzle.y + 20.f;
        zone->transform().position(at);
    }
    // Far more than the 20 expected hits can take, so the target lives through the whole fire.
    target.totalHealth = target.health = 1000.f;
    ASSERT_TRUE(raid.RunUntil([&] { return member.bMove; }, 15 * kSecond));
    EXPECT_EQ(raid.Lines("raid shot").size(), 20u);
    EXPECT_FLOAT_EQ(target.totalHealth - target.health, 20.f) << "each of the 20 shots hit";
}

// The first survivor whose weapon row fires bursts.
int32_t BurstShooter() {
    for (int32_t id = 0; id < static_cast<int32_t>(character::Instance().Rows.size()); ++id) {
        const characterRow& row = character::Instance().Rows[static_cast<std::size_t>(id)];
        const weaponRow* weapon = weapon::Instance().GetRow("Weapon_" + std::to_string(row._weapon_id));
        if (weapon != nullptr && weapon->_burst_mode == 1) {
            return id;
        }
    }
    // Here no match gives -1, which the caller has to rule out before using it as an index.
    return -1;
}

const characterRow& RowOf(int32_t id) {
    // The id is used as an index without a check, so it must come from one of the searches above
    // or be known to lie in the table.
    return character::Instance().Rows[static_cast<std::size_t>(id)];
}

// Compares three survivors of one squad: a plain one, one of grade 2 with weapon type 1, and one
// whose weapon row fires bursts.
TEST(CtrPlayerRaidData, StatsSkinWeaponRowAndPaceFollowTheGradeAndTheRecord) {
    std::vector<RaidSurvivor> squad = Squad(3);
    squad[1].grade = 2;
    squad[1].weaponType = 1;
    const int32_t burst = BurstShooter();
    ASSERT_GE(burst, 0);
    squad[2].playerID = burst;
    BattleContext context;
    // These show up below as numbers: 0.5 raises the damage to 1.5 times, 2.9 adds 2 rounds to the
    // magazine of 2 because the fraction is dropped, and 0.25 cuts the reload from 0.5 s to 0.375
    // s.
    context.skills = {SkillData(1101, 0.5f, 0.f, 0.f), SkillData(1701, 2.9f, 0.f, 0.f),
                      SkillData(1501, 0.25f, 0.f, 0.f)};
    Mustered mustered(squad, context, [](World& world, std::vector<std::shared_ptr<PlayerInfo>>& records) {
        // Nothing of the battle's items and best weapon reaches the raid.
        world.bBestWeapon = true;
        world.LevelBestWeapon(3);
        world.CountMagazine(5);
        PlayerInfo& first = *records[0];
        first.playerItemSlot01 = 6;
        first.weaponDamage = 40.f;
        first.velkrastDamage = 2.5f;
        first.attackDelay = 0.8f;
        first.moveSpeed = 1.2f;
        first.moaClick = 0.1f;
        first.moaPress = 0.3f;
        records[2]->burstNum = 4;
    });
    const int32_t id = SingleShooter();
    CtrPlayer_Raid& plain = mustered.survivor(0);
    CtrPlayerAttack_Raid& weapon = mustered.weapon(0);
    const PlayerInfo& record = *mustered.raid->records()[0];
    EXPECT_EQ(plain.data.originHealth, RowOf(id)._hp);
    EXPECT_EQ(plain.health, RowOf(id)._hp);
    // The record's 1.2 times 1.5 gives 1.8.
    EXPECT_FLOAT_EQ(plain.fSpeed, 1.2f * 1.5f);
    EXPECT_EQ(plain.skeletonUpper->skin(), RowOf(id)._skin);
    EXPECT_EQ(plain.skeletonLower->skin(), RowOf(id)._skin);
    const weaponRow& row = *weapon::Instance().GetRow("Weapon_" + std::to_string(RowOf(id)._weapon_id));
    EXPECT_EQ(weapon.bulletPerShot, row._bullet_per_shot);
    EXPECT_FLOAT_EQ(weapon.fDamage, record.GetPlayerDamage() * 1.5f);
    EXPECT_FLOAT_EQ(weapon.fOriginDmgRate_Head, 2.5f) << "absent head skill: factor 1";
    EXPECT_EQ(weapon.totalCountMagazine, 2 + 2) << "no magazine item";
    EXPECT_FLOAT_EQ(weapon.fReloadTime, 0.5f * 0.75f);
    EXPECT_FLOAT_EQ(weapon.fAttackDelay, 0.8f);
    EXPECT_FLOAT_EQ(weapon.fAttactAnimTime, 0.15f);
    EXPECT_FLOAT_EQ(weapon.fMoa_Click, 0.1f);
    EXPECT_FLOAT_EQ(weapon.fMoa_Press, 0.3f);
    EXPECT_FALSE(weapon.bBurstShot);
    EXPECT_FLOAT_EQ(plain.animatorPlayer_Upper->GetFloat("Weapon"), 0.f);
    EXPECT_FLOAT_EQ(plain.animatorPlayer->GetFloat("MoveSpeed"), 1.5f);
    // The agent's speed is a separate value from fSpeed: 1.5 here and 1 for the promoted survivor,
    // while the record's moveSpeed does not enter it.
    EXPECT_FLOAT_EQ(plain.agent->speed, 1.5f);

    CtrPlayer_Raid& promoted = mustered.survivor(1);
    // Grade 2 switches both the skin column and the weapon row, whose name gains the suffix
    // "_Upgrade".
    EXPECT_EQ(promoted.skeletonUpper->skin(), RowOf(id)._skin_upgrade);
    const weaponRow* upgraded =
        weapon::Instance().GetRow("Weapon_" + std::to_string(RowOf(id)._weapon_id) + "_Upgrade");
    ASSERT_NE(upgraded, nullptr);
    EXPECT_EQ(mustered.weapon(1).bulletPerShot, upgraded->_bullet_per_shot);
    // The upper body's animator receives the weapon type as a number, 0 for the survivor before
    // and 1 for this one.
    EXPECT_FLOAT_EQ(promoted.animatorPlayer_Upper->GetFloat("Weapon"), 1.f);
    EXPECT_FLOAT_EQ(promoted.agent->speed, 1.f);
    EXPECT_FLOAT_EQ(mustered.weapon(1).fAttactAnimTime, 0.25f);

    CtrPlayerAttack_Raid& bursting = mustered.weapon(2);
    EXPECT_TRUE(bursting.bBurstShot);
    // Comes from the record's burstNum, while the delay between the rounds comes from the weapon
    // row.
    EXPECT_EQ(bursting.numBurstShot, 4);
    EXPECT_FLOAT_EQ(
        bursting.fAttackDelay_Burst,
        weapon::Instance().GetRow("Weapon_" + std::to_string(RowOf(burst)._weapon_id))->_burst_attack_delay);
}

// One survivor is walked by hand through a series of directions. The steps share its state, so a
// check on the facing depends on the walk before it.
TEST(CtrPlayerRaidWalk, FacingBackPedallingAndHeightFollowTheWalk) {
    Mustered mustered(Squad(1));
    CtrPlayer_Raid& walker = mustered.survivor();
    platform::Animator& lower = *walker.animatorPlayer;
    walker.PlayerMove({-1.f, 0.f});
    EXPECT_FALSE(walker.bRight);
    EXPECT_TRUE(walker.bMove);
    EXPECT_TRUE(lower.GetBool("Move"));
    EXPECT_FLOAT_EQ(walker.skeletonLower->transform().localEulerY(), 180.f);
    // The upper body has one local position for each facing and must be moved along with the turn
    // of the lower body.
    EXPECT_EQ(walker.skeletonUpper->transform().localPosition(), walker.leftPosition);

    // While firing the facing is held, so a step to the right with the face to the left is a step
    // backwards, at 0.7 of the pace.
    walker.bPressFire = true;
    walker.PlayerMove({1.f, 0.f});
    EXPECT_FALSE(walker.bRight) << "firing keeps the facing";
    EXPECT_FLOAT_EQ(walker.fMultiple, 0.7f);
    EXPECT_FLOAT_EQ(lower.GetFloat("MoveBack"), 1.f);
    // Walking the way it faces restores the full pace and ends the backwards animation.
    walker.PlayerMove({-1.f, 0.f});
    EXPECT_FLOAT_EQ(walker.fMultiple, 1.f);
    EXPECT_FLOAT_EQ(lower.GetFloat("MoveBack"), 0.f);

    walker.bPressFire = false;
    // A direction without a horizontal part gives no side to turn to.
    walker.PlayerMove({0.f, 1.f});
    EXPECT_FALSE(walker.bRight) << "straight up keeps the facing";
    walker.PlayerMove({1.f, 0.f});
    EXPECT_TRUE(walker.bRight);
    EXPECT_FLOAT_EQ(walker.skeletonLower->transform().localEulerY(), 0.f);
    EXPECT_EQ(walker.skeletonUpper->transform().localPosition(), walker.rightPosition);
    walker.PlayerMoveEnd();
    EXPECT_FALSE(walker.bMove);
    EXPECT_FALSE(lower.GetBool("Move"));

    mustered.raid->Step();
    platform::Vector3 at = walker.transform().position();
    // The frame's update copies y into z, so the depth follows the position on the ground.
    EXPECT_FLOAT_EQ(at.z, at.y);
    walker.bLock = true;
    // A depth that differs from y, so that an update which ignored the lock would show.
    walker.transform().position({at.x, at.y, 5.f});
    mustered.raid->Step();
    EXPECT_FLOAT_EQ(walker.transform().position().z, 5.f) << "a locked survivor keeps its height";
    walker.PlayerMove({-1.f, 0.f});
    EXPECT_TRUE(walker.bRight) << "a locked survivor does not walk";
}

TEST(CtrPlayerAttackRaidSkills, CrowdSkillsAreInertAndTheBattlesWindowSkillsActOnlyByTheirFlag) {
    BattleContext context;
    context.skills = {SkillData(1105, 0.f, 1.f, 0.f), SkillData(1107, 5.f, 1.f, 0.f),
                      SkillData(1204, 0.f, 1.f, 0.f), SkillData(1207, 5.f, 1.f, 0.f),
                      SkillData(1404, 0.f, 1.f, 0.f)};
    Mustered mustered(Squad(1), context, [](World&, std::vector<std::shared_ptr<PlayerInfo>>& records) {
        // A base other than zero, so the check below can tell that skill 1404 added nothing to it.
        records[0]->penetrationRate = 100;
    });
    CtrPlayerAttack_Raid& weapon = mustered.weapon();
    weapon.CheckSkillEffect();
    // 1105 has no effect here, and 1107 waits for its flag although its values are set.
    EXPECT_FLOAT_EQ(weapon.fAddDmgRate, 1.f);
    EXPECT_EQ(weapon.pentrationRate, 100);
    weapon.SetAddDmgRate_Head();
    EXPECT_FLOAT_EQ(weapon.fAddDmgRate_Head, weapon.fOriginDmgRate_Head);
    auto& skills = MgrSkill::Instance()->skillDatas;
    // With the flags open the bonus of 1 doubles both the damage rate and the head rate. The
    // skills without a flag set stay out of it.
    skills.at("1107").bApply = true;
    skills.at("1207").bApply = true;
    weapon.CheckSkillEffect();
    EXPECT_FLOAT_EQ(weapon.fAddDmgRate, 2.f);
    weapon.SetAddDmgRate_Head();
    EXPECT_FLOAT_EQ(weapon.fAddDmgRate_Head, 2.f * weapon.fOriginDmgRate_Head);
    EXPECT_EQ(mustered.random->pending(), 0u);
}

// Clears the scene's standing enemies and lays units in a row along the muzzle's line, each with only the
// zone of its type on the line.
struct Row {
    // The weapon is held by reference and has to outlive the row. The scene's own enemies are
    // returned to the pool first, since one of them could stand in the line and take the hit.
    explicit Row(CtrPlayerAttack_Raid& weapon) : weapon(weapon) {
        for (CtrEnermy* unit : platform::Object::FindObjectsByType<CtrEnermy>()) {
            PoolingSystem::DestroyAPS(unit->gameObject());
        }
        // The casts are called directly, so the weapon's position is put at the muzzle by hand.
        weapon.pos = weapon.posFire->transform().position().xy();
    }
    CtrEnermy& Place(float distance, DmgZoneType type) {
        const platform::Vector3 muzzle = weapon.posFire->transform().position();
        platform::GameObject* object = PoolingSystem::Instance()->InstantiateAPS(
            RaidScene::kStandingEnemy, {muzzle.x + distance, muzzle.y - 1.f, 0.f});
        CtrEnermy& unit = *object->GetComponent<CtrEnermy>();
        unit.InitData(RaidScene::kStandingEnemyId, 1);
        // As the minimum counts once originHealth is 0, the second InitData gives the unit a full
        // health of 1000.
        unit.data.originHealth = 0.f;
        unit.minHealth = 1000.f;
        unit.InitData(RaidScene::kStandingEnemyId, 1);
        // An agent left on could move the unit off its measured distance.
        unit.agent->enabled(false);
        for (const platform::Ref<CheckDmgZone>& zone : unit.ctrHitZone->listHitZone) {
            platform::Vector3 at = zone->transform().position();
            // The zone under test goes to the muzzle's height and the others 20 above it, clear of
            // the level ray.
            at.y = zone->type == type ? muzzle.y : muzzle.y + 20.f;
            zone->transform().position(at);
        }
        return unit;
    }
    static float Dealt(const CtrEnermy& unit) { return unit.totalHealth - unit.health; }
    CtrPlayerAttack_Raid& weapon;
};

TEST(CtrPlayerAttackRaidShots, HeadHitsCompoundAlongTheRayADeadUnitTakesNothingAndAnEmptyFireClicks) {
    Mustered mustered(Squad(1));
    CtrPlayerAttack_Raid& weapon = mustered.weapon();
    Row row(weapon);
    CtrEnermy& near = row.Place(2.f, DmgZoneType::Velkrast);
    CtrEnermy& dead = row.Place(3.f, DmgZoneType::Body);
    CtrEnermy& far = row.Place(4.f, DmgZoneType::Velkrast);
    // The collider stays, so the ray meets this unit between the two heads and has to pass it
    // without dealing damage.
    dead.bDie = true;
    weapon.fDamage = 1.f;
    weapon.fOriginDmgRate_Head = 2.f;
    weapon.fAddDmgRate = 1.f;
    weapon.bDeathShot = false;
    // Draws of 0 let the ray go on past the first two units.
    mustered.random->QueueRangeInt({0, 0});
    weapon.CalculateRaycastHit_Pentration({1.f, 0.f});
    // With damage 1 and a head rate of 2 the first head takes 1 × 2 = 2 and the other 2 × 2 = 4.
    EXPECT_FLOAT_EQ(Row::Dealt(near), 2.f);
    EXPECT_FLOAT_EQ(Row::Dealt(dead), 0.f);
    EXPECT_FLOAT_EQ(Row::Dealt(far), 4.f) << "the second head hit multiplies the first's rate again";
    EXPECT_TRUE(platform::Object::FindObjectsByType<CtrBulletTrailEffect>().empty()) << "no tracers";

    weapon.countMagazine = 0;
    weapon.Fire();
    EXPECT_TRUE(weapon.audioSourceEmptyBullet->isPlaying());
    EXPECT_FALSE(weapon.bFire);
    // Ten frames give a shot that was started by mistake time to reach the log.
    mustered.raid->Run(10);
    EXPECT_TRUE(mustered.raid->Lines("raid shot").empty());
}

TEST(RaidAutoFire, ASkillBurstLendsItsSettingsOnlyToItsOwnShotRoutineAndThePassesKeepTheirCount) {
    BattleContext context;
    // The values 0.2 and 5 differ from the weapon's own burst settings of 0.05 and 3, so a setting
    // left behind after the burst would show in the last checks.
    context.skills = {SkillData(2202, 1.f, 0.2f, 5.f)};
    Mustered mustered(Squad(1), context);
    CtrPlayer_Raid& member = mustered.survivor();
    CtrPlayerAttack_Raid& weapon = mustered.weapon();
    ASSERT_TRUE(
        mustered.raid->RunUntil([&] { return !mustered.raid->Lines("raid shot").empty(); }, 15 * kSecond));
    const float first = Times(*mustered.raid, "raid shot").front();
    ASSERT_TRUE(mustered.raid->RunUntil([&] { return member.bMove; }, 15 * kSecond));
    const float back = static_cast<float>(mustered.raid->battle().engine().time().scaledNs) * 1e-9f;
    // The same 4 s as without the skill, since the passes are counted by their own rounds and not
    // by the extra shots of a burst.
    const float nominal = 5 * 2 * 0.15f + 4 * 0.5f + 0.5f;
    EXPECT_GE(back - first, nominal - 0.01f);
    EXPECT_LE(back - first, nominal + 15.f / kSecond) << "bursts do not cut the passes short";
    EXPECT_FALSE(weapon.bBurstShot) << "the weapon's own settings are back";
    EXPECT_EQ(weapon.numBurstShot, 3);
    EXPECT_FLOAT_EQ(weapon.fAttackDelay_Burst, 0.05f);
}

TEST(RaidScene, TheMapPieceIsDrawnFromTheEngineRandomSource) {
    auto source = std::make_unique<platform::ScriptedRandom>(7u);
    // Queued before the source goes to the driver, because the piece is drawn as soon as the map
    // is built. A draw of 1 must give a piece whose name begins with map_raid_1.
    source->QueueRangeInt({1});
    RaidDriver raid(Squad(1), std::move(source));
    raid.Load();
    raid.Run(1);
    platform::GameObject& map = CtrMap_Raid::Instance()->gameObject();
    ASSERT_EQ(map.childCount(), 1u);
    EXPECT_EQ(map.GetChild(0).name().rfind("map_raid_1", 0), 0u);
}

TEST(RaidAutoFire, ASurvivorWhosePointCannotBeReachedFiresWhereItsWalkEnds) {
    Mustered mustered(Squad(1));
    MgrPlayerRaid& manager = *mustered.raid->squad();
    // Far above the walkable ground.
    manager.tfPos[0]->transform().position({-2.f, 40.f, 0.f});
    CtrPlayer_Raid& member = mustered.survivor();
    // The first shot shows that the walk ended although the point was not reached; waiting for an
    // exact arrival would run into the limit.
    ASSERT_TRUE(
        mustered.raid->RunUntil([&] { return !mustered.raid->Lines("raid shot").empty(); }, 20 * kSecond));
    EXPECT_FALSE(member.bMove);
    EXPECT_LT(member.transform().position().y, 40.f);
}

TEST(RaidDriverRun, OneSeedAndOneScriptGiveTheSameLogTwice) {
    // Builds a new raid on each call with the same seed and the same press at frame 30, so
    // whatever differs between the two logs would come from outside those inputs.
    auto run = [] {
        RaidDriver raid(Squad(5), 11u);
        raid.battle().world().bStart = true;
        raid.Load();
        raid.PressAdd(30);
        // Long enough for all five survivors to go out, fire and come back.
        raid.Run(25 * kSecond);
        return raid.Lines("raid ");
    };
    const std::vector<std::string> first = run();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, run());
    std::size_t backs = 0;
    for (const std::string& line : first) {
        backs += line.find("raid back") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(backs, 5u) << "four sent by the walk-out and one by the control, all back";
}

TEST(RaidExit, TheBackKeyOrTheSquadHomeLoadsTheLobbyOnce) {
    {
        RaidDriver raid(Squad(6), 3u);
        raid.battle().world().bStart = true;
        raid.Load();
        raid.Run(2 * kSecond);
        // Held from the next frame for ten frames, so a check of the key on each frame would
        // otherwise ask for the lobby repeatedly.
        raid.battle().HoldBack(raid.battle().frame() + 1, 10);
        raid.Run(2 * kSecond);
        const std::vector<std::string> loads = raid.Lines("load begins");
        EXPECT_EQ(loads.size(), 1u) << "the key held for ten frames asks once";
        EXPECT_FALSE(raid.Lines("scene Lobby Main").empty());
    }
    RaidDriver raid(Squad(2), 3u);
    raid.battle().world().bStart = true;
    raid.Load();
    // The two were sent a second apart and also return one after the other, which leaves a moment
    // with one home and one still out.
    ASSERT_TRUE(raid.RunUntil([&] { return raid.Lines("raid back").size() == 1; }, 30 * kSecond));
    EXPECT_TRUE(raid.Lines("load begins").empty()) << "one survivor is still out";
    ASSERT_TRUE(raid.RunUntil([&] { return raid.Lines("raid back").size() == 2; }, 10 * kSecond));
    ASSERT_TRUE(raid.RunUntil([&] { return !raid.Lines("scene Lobby Main").empty(); }, 5 * kSecond));
    // The load is counted after the lobby is reached, so a second request on the way there would
    // be seen.
    EXPECT_EQ(raid.Lines("load begins").size(), 1u);
    EXPECT_FALSE(raid.Lines("loading screen on").empty());
}

}  // namespace
}  // namespace campz::test
