/*
 * Tests how fielding a survivor sums the skills of all owned survivors into one table keyed by
 * skill id. Each test gives survivors made-up skills, calls SetPlayerInfo to have the table built,
 * and compares the whole of it, so an id that should be absent fails the test as surely as a wrong
 * sum.
 */
#include "game_state/skills/MgrSkill.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "tests/game_state/GameStateFixture.h"

namespace {

// The second value is twice the first, so 0.5 gives 0.5 and 1, and a mix-up of the two columns
// shows.
PlayerSkillInfo Skill(int32_t id, int32_t unlockLevel, int32_t target, float value) {
    PlayerSkillInfo skill;
    skill.skillID = id;
    skill.unlockLevel = unlockLevel;
    skill.targetType = target;
    skill.value_01 = value;
    skill.value_02 = value * 2.f;
    skill.value_03 = 0.f;
    return skill;
}

class SummedSkills : public campz::test::GameStateFixture {
protected:
    // The table as (first value, second value) per key.
    std::map<std::string, std::pair<float, float>> Table() {
        std::map<std::string, std::pair<float, float>> table;
        for (const auto& [key, data] : MgrSkill::Instance()->skillDatas) {
            EXPECT_EQ(key, std::to_string(data.skillID));
            table[key] = {data.value_01, data.value_02};
        }
        return table;
    }
};

TEST_F(SummedSkills, TheFieldedSurvivorsSkillsAndWhatTeammatesGiveMakeTheTable) {
    const auto leader = Own(0);
    leader->playerLevel = 10;
    leader->playerWeaponType = 1;
    // Skill 1103 needs level 11 and the leader has 10, so it must be missing from the table
    // altogether.
    leader->listSkills = {Skill(1101, -1, 0, 0.5f), Skill(1102, 10, 0, 0.25f), Skill(1103, 11, 0, 9.f),
                          Skill(2001, -1, 2, 1.f)};
    const auto sameType = Own(1);
    sameType->playerWeaponType = 1;
    // Skill 2002 unlocks at level 1 and counts; 2004 needs level 2, which this survivor has not
    // reached, so it gets no entry.
    sameType->listSkills = {Skill(2001, -1, 2, 1.f), Skill(2002, 1, 1, 0.5f), Skill(2003, -1, 0, 4.f),
                            Skill(2004, 2, 2, 8.f)};
    const auto otherType = Own(2);
    otherType->playerWeaponType = 3;
    otherType->listSkills = {Skill(2005, -1, 1, 0.75f), Skill(2001, -1, 2, 1.f)};

    world().SetPlayerInfo(0);

    // Skill 2001 adds up over three survivors: 1 + 1 + 1 = 3, and 2 + 2 + 2 = 6.
    const std::map<std::string, std::pair<float, float>> expected = {
        {"1101", {0.5f, 1.f}},    // the leader's own, unlocked from the start
        {"1102", {0.25f, 0.5f}},  // unlocked at exactly its level
        {"2001", {3.f, 6.f}},     // team-wide, from all three
        {"2002", {0.5f, 1.f}},    // same weapon type
        {"2003", {0.f, 0.f}},     // a teammate's own skill: present, with nothing added
        {"2005", {0.f, 0.f}},     // another weapon type: present, with nothing added
    };
    EXPECT_EQ(Table(), expected);
    EXPECT_EQ(MgrSkill::Instance()->weaponType, 1);
}

TEST_F(SummedSkills, FieldingAnotherSurvivorRebuildsTheTableFromNothing) {
    const auto first = Own(0);
    first->listSkills = {Skill(1101, -1, 0, 0.5f)};
    const auto second = Own(1);
    second->playerWeaponType = 2;
    second->listSkills = {Skill(1201, -1, 0, 2.f)};
    world().SetPlayerInfo(0);
    // A planted entry that no survivor has; it would outlive a rebuild that only updated known
    // keys.
    MgrSkill::Instance()->skillDatas.emplace("7777", SkillData(7777, 1.f, 1.f, 1.f));

    world().SetPlayerInfo(1);
    // The first survivor is now a teammate, so its own skill 1101 stays as a key but drops from
    // 0.5 to 0.
    EXPECT_EQ(Table(),
              (std::map<std::string, std::pair<float, float>>{{"1101", {0.f, 0.f}}, {"1201", {2.f, 4.f}}}));
    EXPECT_EQ(MgrSkill::Instance()->weaponType, 2);
    EXPECT_EQ(world().currentPlayerInfo, second);
}

}  // namespace
