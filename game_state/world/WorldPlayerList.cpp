/*
 * Keeps the list of owned survivors, the list of search candidates and the selection among the
 * owned ones. Both kinds are built by NewSurvivor, then filled either with fresh rolls or with
 * values handed back, and appended to their list. For owned survivors, index equals the position
 * in listPlayer, so removing or sorting has to end in ResetPlayerList. The selection is held
 * twice, as indexPlayer and as currentPlayerInfo, and SetPlayerInfo sets both together. The
 * remaining methods answer questions about the list by scanning it.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "game_state/data/MgrData.h"
#include "game_state/save/PlayerData.h"
#include "game_state/skills/MgrSkill.h"
#include "game_state/world/World.h"
#include "tables/character.h"

namespace {

constexpr int32_t kNoSurvivor = -1;
constexpr int32_t kMaxPlayerSlots = 100;

// The values a survivor was rolled with, as a load or a recruit hands them back.
struct RolledStats {
    int32_t wasteFood;
    int32_t wasteWater;
    float weaponDamage;
    float velkrastDamage;
    float attackRange;
    float attackDelay;
    float reload;
    float moveSpeed;
    float moaClick;
    float moaPress;
    int32_t penetrationRate;
    int32_t magazine;
    int32_t burstNum;
};

// Levels, item slots and states as a load or a recruit hands them back.
struct HeldState {
    int32_t level;
    int32_t weaponLevel;
    int32_t itemSlot01;
    int32_t itemSlot02;
    int32_t itemSlot03;
    int32_t stateSerum;
    int32_t stateDispatch;
};

// A survivor of the id with the weapon type of its character row: no rolls, no skills yet. Nothing for
// the id -1, nor (after an error line) for an id that is not a row.
std::shared_ptr<PlayerInfo> NewSurvivor(int32_t id, int32_t tier, int32_t grade) {
    if (id == kNoSurvivor) {
        return nullptr;
    }
    // The row is needed for the weapon type, so an id without one yields no survivor, and the
    // callers then leave their list unchanged.
    const characterRow* row = PlayerInfo::CharacterRow(id);
    if (row == nullptr) {
        return nullptr;
    }
    auto info = std::make_shared<PlayerInfo>();
    info->playerID = id;
    info->playerTier = tier;
    info->playerGrade = grade;
    info->playerWeaponType = row->_weapon_type;
    return info;
}

void Apply(PlayerInfo& info, const RolledStats& stats) {
    info.wasteFood = stats.wasteFood;
    info.wasteWater = stats.wasteWater;
    info.weaponDamage = stats.weaponDamage;
    info.velkrastDamage = stats.velkrastDamage;
    info.attackRange = stats.attackRange;
    info.attackDelay = stats.attackDelay;
    info.reload = stats.reload;
    info.moveSpeed = stats.moveSpeed;
    info.moaClick = stats.moaClick;
    info.moaPress = stats.moaPress;
    info.penetrationRate = stats.penetrationRate;
    info.magazine = stats.magazine;
    info.burstNum = stats.burstNum;
}

void Apply(PlayerInfo& info, const HeldState& state) {
    info.playerLevel = state.level;
    info.playerWeaponLevel = state.weaponLevel;
    info.playerItemSlot01 = state.itemSlot01;
    info.playerItemSlot02 = state.itemSlot02;
    info.playerItemSlot03 = state.itemSlot03;
    info.stateSerum = state.stateSerum;
    info.stateDispatch = state.stateDispatch;
}

// A survivor sorts by its damage; one whose damage is not a number sorts last.
float SortKey(const PlayerInfo& info) {
    // NaN compares false with everything, which would break the ordering std::stable_sort
    // requires. Minus infinity gives such a survivor a definite place at the end.
    const float damage = info.GetPlayerDamage();
    return std::isnan(damage) ? -std::numeric_limits<float>::infinity() : damage;
}

}  // namespace

void World::AppendPlayer(std::shared_ptr<PlayerInfo> info) {
    // Taken before the push, so the size is the position the survivor is about to get: with three
    // in the list, the new one gets index 3. The caller must pass a non-null pointer.
    info->index = static_cast<int32_t>(listPlayer.size());
    listPlayer.push_back(std::move(info));
}

void World::AddNewPlayer(int32_t _id, int32_t _tier, int32_t _grade) {
    std::shared_ptr<PlayerInfo> info = NewSurvivor(_id, _tier, _grade);
    if (!info) {
        return;
    }
    // A new survivor gets a fresh id, its own rolls and its skills before it joins the list, and
    // is then saved at once. AddPlayer takes the rolls as arguments and leaves saving to its
    // caller.
    info->uniqueID = MgrData::GetUniqueID();
    info->SetRandomValue();
    info->SetSkillList();
    AppendPlayer(std::move(info));
    SaveData();
}

void World::AddPlayer(int32_t _id, int32_t _tier, int32_t _grade, int32_t _level, int32_t _weaponLevel,
                      int32_t _wasteFood, int32_t _wasteWater, float _weaponDamage, float _velkrastDamage,
                      float _attackRange, float _attackDelay, float _reload, float _moveSpeed,
                      float _moaClick, float _moaPress, int32_t _penetrationRate, int32_t _magazine,
                      int32_t _burstNum, int32_t _itemSlot01, int32_t _itemSlot02, int32_t _itemSlot03,
                      int32_t _stataSerum, int32_t _stateDispatch, int32_t _uniqueID) {
    std::shared_ptr<PlayerInfo> info = NewSurvivor(_id, _tier, _grade);
    if (!info) {
        return;
    }
    Apply(*info,
          RolledStats{_wasteFood, _wasteWater, _weaponDamage, _velkrastDamage, _attackRange, _attackDelay,
                      _reload, _moveSpeed, _moaClick, _moaPress, _penetrationRate, _magazine, _burstNum});
    Apply(*info, HeldState{_level, _weaponLevel, _itemSlot01, _itemSlot02, _itemSlot03, _stataSerum,
                           _stateDispatch});
    // A negative id means none was assigned yet, so -1 gets a new one, while 0 and above are kept
    // as they are.
    info->uniqueID = _uniqueID < 0 ? MgrData::GetUniqueID() : _uniqueID;
    info->SetSkillList();
    AppendPlayer(std::move(info));
}

void World::AddNewSearchPlayer(int32_t _id, int32_t _tier, int32_t _grade, int32_t _stataBulletMode) {
    std::shared_ptr<PlayerInfo> info = NewSurvivor(_id, _tier, _grade);
    if (!info) {
        return;
    }
    // A candidate gets no unique id and no index, and adding it does not save.
    info->stateBulletMode = _stataBulletMode;
    info->SetRandomValue();
    info->SetSkillList();
    listSearchPlayer.push_back(std::move(info));
}

void World::AddSearchPlayer(int32_t _id, int32_t _tier, int32_t _grade, int32_t _stataBulletMode,
                            int32_t _wasteFood, int32_t _wasteWater, float _weaponDamage,
                            float _velkrastDamage, float _attackRange, float _attackDelay, float _reload,
                            float _moveSpeed, float _moaClick, float _moaPress, int32_t _penetrationRate,
                            int32_t _magazine, int32_t _burstNum, int32_t _level, int32_t _weaponLevel,
                            int32_t _itemSlot01, int32_t _itemSlot02, int32_t _itemSlot03,
                            int32_t _stataSerum, int32_t _stateDispatch) {
    // A candidate reads its character row for its weapon type, so an unknown id cannot be kept.
    std::shared_ptr<PlayerInfo> info = NewSurvivor(_id, _tier, _grade);
    if (!info) {
        return;
    }
    info->stateBulletMode = _stataBulletMode;
    Apply(*info,
          RolledStats{_wasteFood, _wasteWater, _weaponDamage, _velkrastDamage, _attackRange, _attackDelay,
                      _reload, _moveSpeed, _moaClick, _moaPress, _penetrationRate, _magazine, _burstNum});
    Apply(*info, HeldState{_level, _weaponLevel, _itemSlot01, _itemSlot02, _itemSlot03, _stataSerum,
                           _stateDispatch});
    listSearchPlayer.push_back(std::move(info));
}

void World::AddPlayer(const GameData::PlayerData& saved) {
    // The arguments match by position, and many neighbours share a type, so a change to either
    // parameter list has to be repeated here by hand. Level and weapon level come early in this
    // list but after burstNum in the one for candidates. Only this one passes uniqueID, and only
    // the other passes stateBulletMode.
    AddPlayer(saved.playerID, saved.playerTier, saved.playerGrade, saved.playerLevel, saved.playerWeaponLevel,
              saved.wasteFood, saved.wasteWater, saved.weaponDamage, saved.velkrastDamage, saved.attackRange,
              saved.attackDelay, saved.reload, saved.moveSpeed, saved.moaClick, saved.moaPress,
              saved.penetrationRate, saved.magazine, saved.burstNum, saved.playerItemSlot01,
              saved.playerItemSlot02, saved.playerItemSlot03, saved.stateSerum, saved.stateDispatch,
              saved.uniqueID);
}

void World::AddSearchPlayer(const GameData::PlayerData& saved) {
    AddSearchPlayer(saved.playerID, saved.playerTier, saved.playerGrade, saved.stateBulletMode,
                    saved.wasteFood, saved.wasteWater, saved.weaponDamage, saved.velkrastDamage,
                    saved.attackRange, saved.attackDelay, saved.reload, saved.moveSpeed, saved.moaClick,
                    saved.moaPress, saved.penetrationRate, saved.magazine, saved.burstNum, saved.playerLevel,
                    saved.playerWeaponLevel, saved.playerItemSlot01, saved.playerItemSlot02,
                    saved.playerItemSlot03, saved.stateSerum, saved.stateDispatch);
}

void World::RemovePlayerInfo(int32_t _index) {
    // Searches from the back, so if two survivors ever shared an index, the later one would go.
    const auto found = std::find_if(listPlayer.rbegin(), listPlayer.rend(),
                                    [_index](const auto& survivor) { return survivor->index == _index; });
    if (found == listPlayer.rend()) {
        return;
    }
    // A reverse iterator's base() points one element further on, hence the step before converting.
    // For a match at position 2, found.base() is position 3 and std::next(found).base() is
    // position 2.
    listPlayer.erase(std::next(found).base());
    ResetPlayerList();
    // Removing at or before the selection moves it one back. With 3 selected, removing 1 gives 2,
    // which is still the same survivor, while removing 3 selects the one before it. With 0
    // selected, removing 0 stays at 0 and so selects the next survivor. A removal behind the
    // selection changes nothing.
    if (indexPlayer >= _index) {
        indexPlayer = std::max(indexPlayer - 1, 0);
        SetPlayerInfo(indexPlayer);
    }
}

void World::ResetPlayerList() {
    for (std::size_t position = 0; position < listPlayer.size(); ++position) {
        listPlayer[position]->index = static_cast<int32_t>(position);
    }
}

void World::SetPlayerInfo(int32_t _index) {
    // An empty list leaves both the index and currentPlayerInfo as they were.
    if (listPlayer.empty()) {
        return;
    }
    const auto last = static_cast<int32_t>(listPlayer.size() - 1);
    // Any index is accepted: with five survivors, 9 becomes 4 and -1 becomes 0.
    indexPlayer = std::clamp(_index, 0, last);
    currentPlayerInfo = listPlayer[static_cast<std::size_t>(indexPlayer)];
    if (MgrSkill* skills = MgrSkill::Instance()) {
        skills->SetSkillData();
    }
}

void World::CheckIndexPlayer() {
    // The current survivor stays selected as long as its stateSerum is 0, whatever its
    // stateDispatch. A replacement must have both at 0, and if nobody does, the selection stays.
    if (currentPlayerInfo && currentPlayerInfo->stateSerum == 0) {
        return;
    }
    const auto fit = std::find_if(listPlayer.begin(), listPlayer.end(), [](const auto& survivor) {
        return survivor->stateSerum == 0 && survivor->stateDispatch == 0;
    });
    if (fit != listPlayer.end()) {
        SetPlayerInfo(static_cast<int32_t>(fit - listPlayer.begin()));
    }
}

void World::SortPlayerByDmg() {
    // Damage is worked out once per survivor, not in every comparison. The pairs also share
    // ownership, so writing the sorted order back over listPlayer cannot destroy a survivor.
    std::vector<std::pair<float, std::shared_ptr<PlayerInfo>>> ranked;
    ranked.reserve(listPlayer.size());
    for (const auto& survivor : listPlayer) {
        ranked.emplace_back(SortKey(*survivor), survivor);
    }
    // Highest damage first; survivors with equal damage keep their previous order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t position = 0; position < ranked.size(); ++position) {
        listPlayer[position] = std::move(ranked[position].second);
    }
    // The fielded survivor keeps its place in the selection; an index that named nobody stays as it is.
    const auto fielded = std::find_if(listPlayer.begin(), listPlayer.end(), [this](const auto& survivor) {
        // Each survivor still carries its index from before the sort, so this search must run
        // before ResetPlayerList renumbers them. With damages 10, 30, 20 and the first selected,
        // the order becomes 30, 20, 10; index 0 is found at position 2, and indexPlayer becomes 2.
        // currentPlayerInfo needs no change, since it points to the same survivor.
        return survivor->index == indexPlayer;
    });
    if (fielded != listPlayer.end()) {
        indexPlayer = static_cast<int32_t>(fielded - listPlayer.begin());
    }
    ResetPlayerList();
}

// Returns how many slots were really added, which can be fewer than asked: with 95 slots, a
// request for 10 adds 5 and returns 5. Comparing with the remaining room avoids adding a huge
// count to the total, which could overflow.
int32_t World::AddPlayerSlots(int32_t count) {
    if (count <= 0) {
        return 0;
    }
    const int32_t room = kMaxPlayerSlots - totalCountPlayerSlot;
    if (room <= 0) {
        return 0;
    }
    const int32_t added = std::min(count, room);
    totalCountPlayerSlot += added;
    return added;
}

int32_t World::GetCurrentPlayerID() const {
    // The negative test has to come first, because the cast would turn -1 into a huge position. An
    // index that names nobody gives 0.
    if (indexPlayer < 0 || static_cast<std::size_t>(indexPlayer) >= listPlayer.size()) {
        return 0;
    }
    return listPlayer[static_cast<std::size_t>(indexPlayer)]->playerID;
}

int32_t World::GetPlayerCount_BookList() const {
    // Counts kinds, not survivors: player ids 3, 3 and 7 give 2.
    std::set<int32_t> distinct;
    for (const auto& survivor : listPlayer) {
        distinct.insert(survivor->playerID);
    }
    return static_cast<int32_t>(distinct.size());
}

bool World::IsPlayerID(int32_t _id) const {
    return std::any_of(listPlayer.begin(), listPlayer.end(),
                       [_id](const auto& survivor) { return survivor->playerID == _id; });
}

std::shared_ptr<PlayerInfo> World::GetPlayerInfoByUniqueID(int32_t _uniqueID) const {
    // Returns the first match if an id occurs twice, and null if nobody has it.
    const auto found = std::find_if(listPlayer.begin(), listPlayer.end(), [_uniqueID](const auto& survivor) {
        return survivor->uniqueID == _uniqueID;
    });
    return found != listPlayer.end() ? *found : nullptr;
}

int32_t World::GetEnablePlayerCount() const {
    return static_cast<int32_t>(std::count_if(listPlayer.begin(), listPlayer.end(), [](const auto& survivor) {
        // A survivor with stateSerum 0 that is dispatched counts neither here nor in
        // GetSerumPlayerCount, so the two need not add up to the list size.
        return survivor->stateSerum == 0 && survivor->stateDispatch == 0;
    }));
}

int32_t World::GetSerumPlayerCount() const {
    return static_cast<int32_t>(std::count_if(listPlayer.begin(), listPlayer.end(), [](const auto& survivor) {
        return survivor->stateSerum != 0;
    }));
}

int32_t World::GetPlayerWasteFood(int32_t _id) const {
    const characterRow* row = PlayerInfo::CharacterRow(_id);
    // An id without a character row gives 0.
    return row != nullptr ? PlayerInfo::GetWasteRangeValue(row->_min_waste_food, row->_max_waste_food) : 0;
}

int32_t World::GetPlayerWasteWater(int32_t _id) const {
    const characterRow* row = PlayerInfo::CharacterRow(_id);
    return row != nullptr ? PlayerInfo::GetWasteRangeValue(row->_min_waste_water, row->_max_waste_water) : 0;
}
