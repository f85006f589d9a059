/*
 * Turns a battle's kill count into statistics and experience, and hands scene changes to the game
 * manager. GetAddExp works from the stored kill count, and PayBattleExp credits only the part not
 * yet paid, so the count has to be set before paying.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "game_state/data/MgrData.h"
#include "game_state/loading/GameManager.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/skills/MgrSkill.h"
#include "game_state/world/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tables/map.h"

namespace {

constexpr const char* kExpSkill = "9903";

}  // namespace

// Replaces the battle's count but adds to the running total: calls with 10 and then 15 leave 15
// here and raise the total by 25.
void World::SetKillEnermy(int32_t _count) {
    countEnermyKill = _count;
    groupInfo.totalCount_Kill += _count;
}

void World::AddVelkrastCount() {
    MgrMission::Report(2, ++groupInfo.totalCount_Velkrast);
}

void World::IncreaseSurvialDay() {
    CountDay(CountDay() + 1);
    SaveData();
}

// With no rate, 50 kills give 50; a skill value of 0.5 adds 75, and the boss map in search mode
// doubles the 125 to 250.
int32_t World::GetAddExp() const {
    const float kills = static_cast<float>(countEnermyKill);
    float exp = (1.f + 0.01f * static_cast<float>(groupInfo.addRate_Exp)) * kills;
    if (const MgrSkill* skills = MgrSkill::Instance()) {
        const auto skill = skills->skillDatas.find(kExpSkill);
        if (skill != skills->skillDatas.end()) {
            exp += (skill->second.value_01 + 1.f) * kills;
        }
    }
    if (battleType == BattleMode_Type::SearchMode) {
        if (const MgrData* data = MgrData::Instance(); data != nullptr && data->mapIdBoss == mapID) {
            exp *= 2.f;
        }
        if (const mapRow* row = MgrData::GetMapData(mapID)) {
            exp *= 1.f + static_cast<float>(row->_gas_waste);
        }
    }
    return static_cast<int32_t>(exp);
}

// An earned 120 pays 120; a later 150 pays 30 more, and a repeated call or a lower result pays 0.
int32_t World::PayBattleExp() {
    const int32_t owed = std::max(0, GetAddExp() - battleExpPaid);
    battleExpPaid += owed;
    Exp(Exp() + owed);
    return owed;
}

void World::CheckResourceBeforeNextDay() {}

void World::LoadScene(std::string _name, bool value) {
    if (GameManager* manager = GameManager::Instance()) {
        manager->SceneLoad(std::move(_name), value);
    }
}

void World::ReloadScene() {
    LoadScene(platform::SceneManager::GetActiveScene().name(), false);
}
