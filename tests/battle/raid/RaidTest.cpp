#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "battle/enemy/CtrEnermy.h"
#include "battle/raid/CtrMap_Raid.h"
#include "battle/raid/CtrPlayerAttack_Raid.h"
#include "battle/raid/CtrPlayer_Raid.h"
#include "battle/raid/MgrPlayerRaid.h"
#include "battle/raid/RaidScene.h"
#include "game_state/skills/MgrSkill.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "tables/character.h"
#include "tables/weapon.h"
#include "tests/support/RaidDriver.h"

namespace campz::test {
namespace {

constexpr int kSecond = 60;

// A survivor whose weapon row fires single shots.
int32_t SingleShooter() {
    for (int32_t id = 0; id < static_cast<int32_t>(character::Instance().Rows.size()); ++id) {
        const characterRow& row = character::Instance().Rows[static_cast<std::size_t>(id)];
        const weaponRow* weapon = weapon::Instance().GetRow("Weapon_" + std::to_string(row._weapon_id));
        if (weapon != nullptr && weapon->_burst_mode != 1) {
            return id;
        }
    }
    return 0;
}

std::vector<RaidSurvivor> Squad(std::size_t count, int32_t type = 0) {
    std::vector<RaidSurvivor> squad(count);
    for (RaidSurvivor& survivor : squad) {
        survivor.playerID = SingleShooter();
        survivor.weaponType = type;
    }
    return squad;
}

float TimeOf(const std::string& line) {
    return std::strtof(line.substr(line.find("t=") + 2).c_str(), nullptr);
}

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
    window.bApply = true;
    BattleContext context;
    context.skills = {window};
    RaidDriver raid(squad, 3u, context);
    raid.battle().world().bStart = false;
    raid.Load();
    raid.Run(2);
    ASSERT_NE(CtrMap_Raid::Instance(), nullptr);
    platform::GameObject& map = CtrMap_Raid::Instance()->gameObject();
    ASSERT_EQ(map.childCount(), 1u);
    EXPECT_EQ(map.GetChild(0).transform().localPosition(), platform::Vector3::zero());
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
    EXPECT_EQ(manager.listPlayer[1]->ctrPlayerAttack->playerInfo, raid.records()[2]);
}

TEST(RaidWalkOut, TwoSurvivorsLeaveOneAndTwoSecondsInAndSixLeaveFourThenTwoByTheControl) {
    {
        RaidDriver raid(Squad(2), 3u);
        raid.battle().world().bStart = true;
        raid.Load();
        ASSERT_TRUE(raid.RunUntil([&] { return raid.Lines("raid send").size() == 2; }, 4 * kSecond));
        const std::vector<float> sends = Times(raid, "raid send");
        EXPECT_NEAR(sends[1] - sends[0], 1.f, 0.02f);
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
    CtrPlayer_Raid& fifth = *raid.survivor(4);
    fifth.health = 0;
    fifth.ctrPlayerAttack->countMagazine = 0;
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
    EXPECT_EQ(raid.squad()->indexPlayer, 6) << "the third press finds nobody left";
}

TEST(RaidWalkOut, APressDuringTheWalkOutTakesTheNextSurvivorAndTheWalkOutGoesOnWithTheOneAfter) {
    RaidDriver raid(Squad(6), 3u);
    raid.battle().world().bStart = true;
    raid.Load();
    ASSERT_TRUE(raid.RunUntil([&] { return raid.Lines("raid send").size() == 1; }, 2 * kSecond));
    raid.PressAdd(raid.battle().frame() + 1);
    ASSERT_TRUE(raid.RunUntil([&] { return raid.Lines("raid send").size() == 5; }, 5 * kSecond));
    raid.Run(2 * kSecond);
    const std::vector<std::string> lines = raid.Lines("raid send");
    ASSERT_EQ(lines.size(), 5u) << "four by the walk-out, one by the control";
    for (std::size_t k = 0; k < lines.size(); ++k) {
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
    ASSERT_TRUE(raid.RunUntil([&] { return member.bMove; }, 10 * kSecond));
    const float back = static_cast<float>(raid.battle().engine().time().scaledNs) * 1e-9f;
    // Pistol: 5 x 2 x 0.15 s + 4 x 0.5 s + 0.5 s.
    // Each of the 15 waits ends at the first frame that reaches it.
    const float nominal = 5 * 2 * 0.15f + 4 * 0.5f + 0.5f;
    EXPECT_GE(back - first, nominal - 0.01f);
    EXPECT_LE(back - first, nominal + 15.f / kSecond);
    EXPECT_EQ(raid.Lines("raid shot").size(), 10u);
    ASSERT_TRUE(raid.RunUntil([&] { return !raid.Lines("raid back").empty(); }, 15 * kSecond));
    EXPECT_FALSE(member.gameObject().activeSelf());
    EXPECT_EQ(member.transform().position().xy(), member.startPos);
    EXPECT_EQ(raid.squad()->listPlayer.size(), 1u);
}

TEST(RaidAutoFire, EveryAutomaticShotOfTheRifleChecksForHits) {
    RaidDriver raid(Squad(1, 2), 3u);
    raid.records()[0]->magazine = 4;
    raid.battle().world().bStart = true;
    raid.Load();
    ASSERT_TRUE(raid.RunUntil([&] { return !raid.Lines("raid shot").empty(); }, 15 * kSecond));
    CtrPlayer_Raid& member = *raid.survivor(0);
    CtrPlayerAttack_Raid& weapon = *member.ctrPlayerAttack;
    weapon.fDamage = 1.f;
    weapon.fMoa_Click = weapon.fMoa_Press = 0.f;
    // One enemy on the muzzle's line: each hit takes one.
    std::vector<CtrEnermy*> units = platform::Object::FindObjectsByType<CtrEnermy>();
    ASSERT_FALSE(units.empty());
    CtrEnermy& target = *units.front();
    const platform::Vector3 muzzle = weapon.posFire->transform().position();
    target.transform().position({muzzle.x + 5.f, muzzle.y, 0.f});
    for (const platform::Ref<CheckDmgZone>& zone : target.ctrHitZone->listHitZone) {
        platform::Vector3 at = zone->transform().position();
        at.y = zone->type == DmgZoneType::Body ? muzzle.y : muzzle.y + 20.f;
        zone->transform().position(at);
    }
    target.totalHealth = target.health = 1000.f;
    ASSERT_TRUE(raid.RunUntil([&] { return member.bMove; }, 15 * kSecond));
    EXPECT_EQ(raid.Lines("raid shot").size(), 20u);
    EXPECT_FLOAT_EQ(target.totalHealth - target.health, 20.f) << "each of the 20 shots hit";
}

TEST(RaidExit, TheBackKeyOrTheSquadHomeLoadsTheLobbyOnce) {
    {
        RaidDriver raid(Squad(6), 3u);
        raid.battle().world().bStart = true;
        raid.Load();
        raid.Run(2 * kSecond);
        raid.battle().HoldBack(raid.battle().frame() + 1, 10);
        raid.Run(2 * kSecond);
        const std::vector<std::string> loads = raid.Lines("load begins");
        EXPECT_EQ(loads.size(), 1u) << "the key held for ten frames asks once";
        EXPECT_FALSE(raid.Lines("scene Lobby Main").empty());
    }
    RaidDriver raid(Squad(2), 3u);
    raid.battle().world().bStart = true;
    raid.Load();
    ASSERT_TRUE(raid.RunUntil([&] { return raid.Lines("raid back").size() == 1; }, 30 * kSecond));
    EXPECT_TRUE(raid.Lines("load begins").empty()) << "one survivor is still out";
    ASSERT_TRUE(raid.RunUntil([&] { return raid.Lines("raid back").size() == 2; }, 10 * kSecond));
    ASSERT_TRUE(raid.RunUntil([&] { return !raid.Lines("scene Lobby Main").empty(); }, 5 * kSecond));
    EXPECT_EQ(raid.Lines("load begins").size(), 1u);
    EXPECT_FALSE(raid.Lines("loading screen on").empty());
}

}  // namespace
}  // namespace campz::test
