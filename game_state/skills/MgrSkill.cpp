/*
 * Adds up the skills of all survivors into skillDatas, as they count for the fielded one.
 * SetSkillData empties the table, notes the fielded weapon type and walks World's list, sending
 * the fielded survivor and the teammates down separate paths that meet in Entry.
 */
#include "game_state/skills/MgrSkill.h"

#include "game_state/records/PlayerInfo.h"
#include "game_state/world/World.h"

namespace {

// Who a skill reaches besides its own survivor.
constexpr int32_t kTargetSameWeaponType = 1;
constexpr int32_t kTargetTeam = 2;

// The bound is inclusive: a skill with unlockLevel 5 counts from playerLevel 5 on.
bool Unlocked(const PlayerSkillInfo& skill, const PlayerInfo& info) {
    return skill.unlockLevel <= info.playerLevel;
}

}  // namespace

void MgrSkill::SetSkillData() {
    skillDatas.clear();
    World* world = World::Instance();
    if (world == nullptr) {
        return;
    }
    // Must be set before the loop, because the teammates' same-weapon test reads it.
    weaponType = world->currentPlayerInfo ? world->currentPlayerInfo->playerWeaponType : 0;
    for (std::size_t position = 0; position < world->listPlayer.size(); ++position) {
        const PlayerInfo& info = *world->listPlayer[position];
        // If indexPlayer matches no position, everyone is summed as a teammate.
        if (static_cast<int64_t>(position) == world->indexPlayer) {
            SetSkillFromCurrentPlayerInfo(info);
        } else {
            SetSkillFromOtherPlayerInfo(info);
        }
    }
}

void MgrSkill::SetSkillFromCurrentPlayerInfo(const PlayerInfo& info) {
    for (const PlayerSkillInfo& skill : info.listSkills) {
        if (Unlocked(skill, info)) {
            Entry(skill.skillID).AddValue(skill.value_01, skill.value_02, skill.value_03);
        }
    }
}

void MgrSkill::SetSkillFromOtherPlayerInfo(const PlayerInfo& info) {
    for (const PlayerSkillInfo& skill : info.listSkills) {
        if (!Unlocked(skill, info)) {
            continue;
        }
        // Made before the reach test, so that the skill counts as present even with zero values.
        SkillData& entry = Entry(skill.skillID);
        const bool reaches = skill.targetType == kTargetTeam || (skill.targetType == kTargetSameWeaponType &&
                                                                 info.playerWeaponType == weaponType);
        if (reaches) {
            entry.AddValue(skill.value_01, skill.value_02, skill.value_03);
        }
    }
}

SkillData& MgrSkill::Entry(int32_t skillID) {
    return skillDatas.try_emplace(std::to_string(skillID), skillID, 0.f, 0.f, 0.f).first->second;
}
