#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "framework/base/Singleton.h"
#include "game_state/skills/SkillData.h"

class PlayerInfo;

// The team's skills summed for the fielded survivor, keyed by the skill id in decimal ("9901"). Rebuilt
// whenever the fielded survivor changes or one is promoted; the battle, the level cap and the experience
// bonus read it. An entry may exist with zero values (an unlocked skill of a teammate that does not reach
// the fielded survivor) and still counts as present. Game-wide singleton; saves nothing.
class MgrSkill : public OrvaneLib::Singleton<MgrSkill> {
public:
    static constexpr std::string_view kTypeName = "MgrSkill";

    // Rebuilds the table from nothing out of World's survivors and the fielded one.
    void SetSkillData();
    // The fielded survivor's unlocked skills, each added to its entry.
    void SetSkillFromCurrentPlayerInfo(const PlayerInfo& info);
    // A teammate's unlocked skills: every one gets its entry, and the values of those that reach the
    // fielded survivor (the whole team, or the same weapon type) are added.
    void SetSkillFromOtherPlayerInfo(const PlayerInfo& info);

    std::map<std::string, SkillData> skillDatas;
    // The fielded survivor's weapon type at the last rebuild.
    int32_t weaponType = 0;

private:
    // The entry of the skill, made with zero values when there is none.
    SkillData& Entry(int32_t skillID);
};
