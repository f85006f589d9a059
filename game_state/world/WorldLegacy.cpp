/*
 * Stores the world as one flat text of key and value entries in the preferences and restores it
 * from there. Key tables drive both directions, so a field is listed once for reading and writing.
 * Loading has two steps: PrepareData_Legacy reads the whole text into local copies without
 * touching the world, then the returned LegacyApply writes them in stored order. A text that fails
 * to read therefore changes nothing. Saving walks the same tables in the same order and replaces
 * the old text.
 */
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game_state/data/MgrData.h"
#include "game_state/save/DataConverter.h"
#include "game_state/save/PlayerData.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"

// Pairs a stored key with functions that read and write its value. They are plain function
// pointers, so they cannot capture anything and get the World as an argument. The key only views
// its characters, which must outlive the entry; the table uses string literals.
struct World::LegacyKey {
    std::string_view key;
    int32_t (*get)(const World&);
    void (*set)(World&, int32_t);
};

namespace {

using GameData::PlayerData;

constexpr std::string_view kLegacyKey = "jsonString";
constexpr std::string_view kGroupNameKey = "groupInfo.GroupName";
constexpr std::string_view kPlayerCountKey = "listPlayer.Count";
constexpr std::string_view kPlayerPrefix = "listPlayer_";
constexpr std::string_view kCandidateCountKey = "listSearchPlayer.Count";
constexpr std::string_view kCandidatePrefix = "listSearchPlayer_";
// The survivor list never holds more than its 100 slots; a larger count is not a save of this game.
constexpr int32_t kMaxSurvivors = 100;

// One key of a survivor, after "listPlayer_" + i + "_", and its field; exactly one of the two members is
// set.
struct SurvivorKey {
    std::string_view name;
    int32_t PlayerData::*whole = nullptr;
    float PlayerData::*fraction = nullptr;
};

// The field's own name becomes the stored key, so renaming a PlayerData field changes the text
// format and texts saved earlier no longer match. LEGACY_INT fills the whole-number pointer and
// LEGACY_FLOAT the fractional one.
#define LEGACY_INT(name)                  \
    SurvivorKey {                         \
#name, &PlayerData::name, nullptr \
    }
#define LEGACY_FLOAT(name)                \
    SurvivorKey {                         \
#name, nullptr, &PlayerData::name \
    }

// The keys both lists share after their own leading keys, in stored order.
#define LEGACY_SURVIVOR_STATS                                                                                \
    LEGACY_INT(wasteFood), LEGACY_INT(wasteWater), LEGACY_FLOAT(weaponDamage), LEGACY_FLOAT(velkrastDamage), \
        LEGACY_FLOAT(attackRange), LEGACY_FLOAT(attackDelay), LEGACY_FLOAT(reload), LEGACY_FLOAT(moveSpeed), \
        LEGACY_FLOAT(moaClick), LEGACY_FLOAT(moaPress), LEGACY_INT(penetrationRate), LEGACY_INT(magazine),   \
        LEGACY_INT(burstNum)

// Built once on first use and shared by load and save. A key added here is read as required unless
// IsOptionalSurvivorKey names it, so texts saved without it need that exception.
const std::vector<SurvivorKey>& OwnedKeys() {
    static const std::vector<SurvivorKey> keys = {
        LEGACY_INT(uniqueID),         LEGACY_INT(playerID),         LEGACY_INT(playerTier),
        LEGACY_INT(playerGrade),      LEGACY_INT(playerLevel),      LEGACY_INT(playerWeaponLevel),
        LEGACY_INT(playerItemSlot01), LEGACY_INT(playerItemSlot02), LEGACY_INT(playerItemSlot03),
        LEGACY_INT(stateSerum),       LEGACY_INT(stateDispatch),    LEGACY_SURVIVOR_STATS};
    return keys;
}

// Candidates store no unique id, levels, item slots, serum or dispatch state, but they do store
// stateBulletMode, which the owned list does not. CandidateDefaults supplies the id, levels and
// slots on reading.
const std::vector<SurvivorKey>& CandidateKeys() {
    static const std::vector<SurvivorKey> keys = {LEGACY_INT(playerID), LEGACY_INT(playerTier),
                                                  LEGACY_INT(playerGrade), LEGACY_INT(stateBulletMode),
                                                  LEGACY_SURVIVOR_STATS};
    return keys;
}

#undef LEGACY_SURVIVOR_STATS
#undef LEGACY_FLOAT
#undef LEGACY_INT

// A survivor's unique id may be missing (a new one is drawn) and so may its dispatch state (at home).
bool IsOptionalSurvivorKey(std::string_view name) {
    return name == "uniqueID" || name == "stateDispatch";
}

// Survivor i of a list, from a record that holds the defaults of the keys that may be missing.
PlayerData ReadSurvivor(LegacyText& text, std::string_view prefix, int32_t i,
                        const std::vector<SurvivorKey>& keys, PlayerData survivor) {
    for (const SurvivorKey& k : keys) {
        // The level of the owned survivor at index 2 is looked up as "listPlayer_2_playerLevel".
        const std::string key = LegacyText::Key(prefix, i, "_") + std::string(k.name);
        // Skipping the key keeps the default that came in with the record: for an owned survivor,
        // -1 as the id and 0 as the dispatch state.
        if (IsOptionalSurvivorKey(k.name) && !text.Has(key)) {
            continue;
        }
        if (k.whole != nullptr) {
            survivor.*k.whole = text.RequireInt(key);
        } else {
            survivor.*k.fraction = text.RequireFloat(key);
        }
    }
    return survivor;
}

// A whole list when its count is present: nothing otherwise.
std::optional<std::vector<PlayerData>> ReadSurvivors(LegacyText& text, std::string_view countKey,
                                                     std::string_view prefix,
                                                     const std::vector<SurvivorKey>& keys,
                                                     const PlayerData& defaults) {
    // A count of 0 and a missing count differ: 0 gives an empty list, which later clears the
    // world's list, while a missing count gives nullopt and leaves that list alone.
    const std::optional<int32_t> count = text.Count(countKey, kMaxSurvivors);
    if (!count) {
        return std::nullopt;
    }
    std::vector<PlayerData> survivors;
    for (int32_t i = 0; i < *count; ++i) {
        survivors.push_back(ReadSurvivor(text, prefix, i, keys, defaults));
    }
    return survivors;
}

// The id of -1 marks a survivor without one; SaveData_Legacy draws a new id for values below 0.
PlayerData OwnedDefaults() {
    PlayerData survivor;
    survivor.uniqueID = -1;
    survivor.stateDispatch = 0;
    return survivor;
}

// Candidates are stored without their held state: they join at level 1 with nothing in their slots.
PlayerData CandidateDefaults() {
    PlayerData survivor;
    survivor.uniqueID = -1;
    survivor.playerLevel = 1;
    survivor.playerWeaponLevel = 1;
    survivor.playerItemSlot01 = -1;
    survivor.playerItemSlot02 = -1;
    survivor.playerItemSlot03 = -1;
    return survivor;
}

// The text's entry form: the key in quotes, a colon and a blank, the value, a comma and a blank.
void AppendEntry(std::string& out, std::string_view key, std::string_view value) {
    // The value goes in as given, so text values have to arrive already quoted and escaped, as
    // QuotedName returns them.
    out += '"';
    out += key;
    out += "\": ";
    out += value;
    out += ", ";
}

// The group name as a JSON string. An ampersand is written as its escape, so no "&quot;" the reader
// replaces can stand in the text.
std::string QuotedName(const std::string& name) {
    std::string quoted;
    for (const char c : platform::JsonDump(platform::Json(name))) {
        if (c == '&') {
            quoted += "\\u0026";
        } else {
            quoted.push_back(c);
        }
    }
    return quoted;
}

void AppendSurvivor(std::string& out, std::string_view prefix, int32_t i,
                    const std::vector<SurvivorKey>& keys, const PlayerData& survivor) {
    // The key list decides which fields are written, so it must be the one used for reading the
    // same prefix. Fractions get three decimals: 0.12345 is stored as 0.123, and the rest is gone
    // after the next load.
    for (const SurvivorKey& k : keys) {
        const std::string key = LegacyText::Key(prefix, i, "_") + std::string(k.name);
        AppendEntry(out, key,
                    k.whole != nullptr ? std::to_string(survivor.*k.whole)
                                       : fmt::format("{:.3f}", survivor.*k.fraction));
    }
}

// Lifts the currency log's suppression however the application ends.
class CurrencyLogOff {
public:
    // The destructor sets the flag to false rather than to its former value, so a second guard
    // inside the first would turn the log back on too early.
    explicit CurrencyLogOff(World& world) : world_(world) { world_.SuppressCurrencyLog = true; }
    ~CurrencyLogOff() { world_.SuppressCurrencyLog = false; }
    // A copy would clear the flag when it is destroyed, while the first guard is still in use.
    CurrencyLogOff(const CurrencyLogOff&) = delete;
    CurrencyLogOff& operator=(const CurrencyLogOff&) = delete;

private:
    World& world_;
};

}  // namespace

// For fields that are assigned directly; LEGACY_PROPERTY is for values with a getter and a setter
// of the same name. The lambdas capture nothing, which lets them convert to the function pointers
// of LegacyKey.
#define LEGACY_FIELD(key, field)                                                              \
    LegacyKey {                                                                               \
        key, [](const World& w) { return w.field; }, [](World& w, int32_t v) { w.field = v; } \
    }
// The property is pasted after the world, so a nested path works too: groupInfo.Level becomes
// w.groupInfo.Level() and w.groupInfo.Level(v).
#define LEGACY_PROPERTY(key, property)                                                               \
    LegacyKey {                                                                                      \
        key, [](const World& w) { return w.property(); }, [](World& w, int32_t v) { w.property(v); } \
    }

// Every whole-number key in stored order; the group name is stored right after the first.
const std::vector<World::LegacyKey>& World::LegacyKeys() {
    // Static, so the addresses of the entries stay valid: PrepareData_Legacy keeps pointers to
    // them, and load and save both recognise the first entry by its address. Putting another key
    // in front would move the place of the group name as well.
    static const std::vector<LegacyKey> keys = {
        LEGACY_PROPERTY("countDay", CountDay),
        LEGACY_PROPERTY("groupInfo.Level", groupInfo.Level),
        LEGACY_FIELD("groupInfo.count_Nextlevel", groupInfo.count_Nextlevel),
        LEGACY_FIELD("groupInfo.addRate_Exp", groupInfo.addRate_Exp),
        LEGACY_FIELD("groupInfo.maximumDay", groupInfo.maximumDay),
        LEGACY_FIELD("groupInfo.totalCount_Day", groupInfo.totalCount_Day),
        LEGACY_FIELD("groupInfo.totalCount_Kill", groupInfo.totalCount_Kill),
        LEGACY_FIELD("groupInfo.totalCount_Velkrast", groupInfo.totalCount_Velkrast),
        LEGACY_FIELD("groupInfo.totalCount_SavePlayer", groupInfo.totalCount_SavePlayer),
        LEGACY_FIELD("groupInfo.totalCount_GameOver", groupInfo.totalCount_GameOver),
        LEGACY_FIELD("groupInfo.arcadeBestScore", groupInfo.arcadeBestScore),
        LEGACY_FIELD("groupInfo.totalCount_UseBullet", groupInfo.totalCount_UseBullet),
        LEGACY_FIELD("groupInfo.totalCount_UseBattleItem", groupInfo.totalCount_UseBattleItem),
        LEGACY_FIELD("groupInfo.totalCount_UpgradePlayer", groupInfo.totalCount_UpgradePlayer),
        LEGACY_FIELD("groupInfo.totalCount_PlayArcadeMode", groupInfo.totalCount_PlayArcadeMode),
        LEGACY_FIELD("groupInfo.totalCount_PlayHellMode", groupInfo.totalCount_PlayHellMode),
        LEGACY_FIELD("groupInfo.totalCount_Ad", groupInfo.totalCount_Ad),
        LEGACY_FIELD("groupInfo.totalCount_UseSerum", groupInfo.totalCount_UseSerum),
        LEGACY_FIELD("groupInfo.totalCount_ExilePlayer", groupInfo.totalCount_ExilePlayer),
        LEGACY_FIELD("groupInfo.totalCount_PlayerSearch", groupInfo.totalCount_PlayerSearch),
        LEGACY_FIELD("arcadeInfo.rank", arcadeInfo.rank),
        LEGACY_FIELD("arcadeInfo.weaponType", arcadeInfo.weaponType),
        LEGACY_FIELD("arcadeInfo.stateReceiveSeasonReward", arcadeInfo.stateReceiveSeasonReward),
        LEGACY_FIELD("arcadeInfo.stateReceiveDailyReward", arcadeInfo.stateReceiveDailyReward),
        LEGACY_FIELD("arcadeInfo.countSeason", arcadeInfo.countSeason),
        LEGACY_FIELD("arcadeInfo.countPlay", arcadeInfo.countPlay),
        LEGACY_FIELD("arcadeInfo.countTicket", arcadeInfo.countTicket),
        LEGACY_FIELD("indexPlayer", indexPlayer),
        LEGACY_FIELD("totalCountPlayerSlot", totalCountPlayerSlot),
        LEGACY_FIELD("indexFavoriteWeapon", indexFavoriteWeapon),
        LEGACY_PROPERTY("countBullet", CountBullet),
        LEGACY_PROPERTY("exp", Exp),
        LEGACY_PROPERTY("pointVip", PointVip),
        LEGACY_PROPERTY("countCap", CountCap),
        LEGACY_PROPERTY("countFood", CountFood),
        LEGACY_PROPERTY("countWater", CountWater),
        LEGACY_PROPERTY("countWood", CountWood),
        LEGACY_PROPERTY("countFuel", CountFuel),
        LEGACY_PROPERTY("countParts", CountParts),
        LEGACY_PROPERTY("countSerum", CountSerum),
        LEGACY_PROPERTY("countFence", CountFence),
        LEGACY_PROPERTY("countArmor", CountArmor),
        LEGACY_PROPERTY("countBomb", CountBomb),
        LEGACY_PROPERTY("countKnife", CountKnife),
        LEGACY_PROPERTY("countCan", CountCan),
        LEGACY_PROPERTY("countGrip", CountGrip),
        LEGACY_PROPERTY("countMagazine", CountMagazine),
        LEGACY_PROPERTY("countScope", CountScope),
        LEGACY_PROPERTY("countCompensator", CountCompensator),
        LEGACY_FIELD("countBattleBook", countBattleBook),
        LEGACY_PROPERTY("countUpgradeItem01", CountUpgradeItem01),
        LEGACY_PROPERTY("countUpgradeItem02", CountUpgradeItem02),
        LEGACY_PROPERTY("countUpgradeItem03", CountUpgradeItem03),
        LEGACY_FIELD("levelFoodInven", _levelFoodInven),
        LEGACY_FIELD("levelWaterInven", _levelWaterInven),
        LEGACY_FIELD("levelDefenceWall", _levelDefenceWall),
        LEGACY_FIELD("levelFence", _levelFence),
        LEGACY_FIELD("levelWell", _levelWell),
        LEGACY_FIELD("levelFarm", _levelFarm),
        LEGACY_FIELD("levelArmor", levelArmor),
        LEGACY_FIELD("levelBomb", levelBomb),
        LEGACY_FIELD("levelKnife", levelKnife),
        LEGACY_FIELD("levelCan", levelCan),
        LEGACY_FIELD("levelGrip", levelGrip),
        LEGACY_FIELD("levelMagazine", levelMagazine),
        LEGACY_FIELD("levelScope", levelScope),
        LEGACY_FIELD("levelCompensator", levelCompensator),
        LEGACY_FIELD("levelBestWeapon", levelBestWeapon),
        LEGACY_FIELD("levelBrain", levelBrain),
        LEGACY_FIELD("levelCar", levelCar),
        LEGACY_FIELD("levelFindFood", levelFindFood),
        LEGACY_FIELD("levelFindWater", levelFindWater),
        LEGACY_FIELD("levelFindWood", levelFindWood),
        LEGACY_FIELD("levelFindParts", levelFindParts),
    };
    return keys;
}

#undef LEGACY_PROPERTY
#undef LEGACY_FIELD

bool World::LoadData_Legacy() {
    return RunLegacy(PrepareData_Legacy());
}

// Returns nullopt only when reading the text failed. A world that has not started and an empty
// text are no failure: both give a change that does nothing.
std::optional<LegacyApply> World::PrepareData_Legacy() {
    if (!bStart) {
        return NoLegacyChange();
    }
    LegacyText text = LegacyText::Load(kLegacyKey);
    if (text.empty()) {
        return NoLegacyChange();
    }
    std::vector<std::pair<const LegacyKey*, int32_t>> values;
    for (const LegacyKey& k : LegacyKeys()) {
        // A key that yields no value is left out, so its field keeps what the world holds.
        if (const std::optional<int32_t> value = text.Int(k.key)) {
            values.emplace_back(&k, *value);
        }
    }
    std::optional<std::string> groupName = text.String(kGroupNameKey);
    std::optional<std::vector<PlayerData>> owned =
        ReadSurvivors(text, kPlayerCountKey, kPlayerPrefix, OwnedKeys(), OwnedDefaults());
    std::optional<std::vector<PlayerData>> candidates =
        ReadSurvivors(text, kCandidateCountKey, kCandidatePrefix, CandidateKeys(), CandidateDefaults());
    // Everything read so far sits in locals, so giving up here leaves the world as it was.
    if (text.failed()) {
        return std::nullopt;
    }
    // The change owns the values it needs, because the text is gone by the time it runs. It holds
    // this world by pointer, so the world must outlive it.
    return LegacyApply([this, values = std::move(values), groupName = std::move(groupName),
                        owned = std::move(owned), candidates = std::move(candidates)] {
        const CurrencyLogOff logOff(*this);
        // In stored order: the name stands right after the day.
        bool named = !groupName;
        for (const auto& [key, value] : values) {
            // The name waits for the first key that is not the day. Without a stored day it is set
            // before the first value; with the day alone, or no values at all, the check after the
            // loop sets it.
            if (!named && key != &LegacyKeys().front()) {
                groupInfo.GroupName(*groupName);
                named = true;
            }
            key->set(*this, value);
        }
        if (!named) {
            groupInfo.GroupName(*groupName);
        }
        if (owned) {
            // A list that was read replaces the old one in full; without the clearing, its
            // survivors would be added to those already there.
            listPlayer.clear();
            for (const PlayerData& survivor : *owned) {
                AddPlayer(survivor);
            }
        }
        if (candidates) {
            listSearchPlayer.clear();
            for (const PlayerData& candidate : *candidates) {
                AddSearchPlayer(candidate);
            }
        }
    });
}

void World::SaveData_Legacy() {
    // Before the world has started, or while bInitSaveData is set, nothing is written and the
    // stored text stays as it is.
    if (!bStart || bInitSaveData) {
        return;
    }
    std::string out = "{";
    const std::vector<LegacyKey>& keys = LegacyKeys();
    for (const LegacyKey& k : keys) {
        AppendEntry(out, k.key, std::to_string(k.get(*this)));
        if (&k == &keys.front()) {
            AppendEntry(out, kGroupNameKey, QuotedName(groupInfo.GroupName()));
        }
    }
    AppendEntry(out, kPlayerCountKey, std::to_string(listPlayer.size()));
    for (std::size_t i = 0; i < listPlayer.size(); ++i) {
        PlayerInfo& survivor = *listPlayer[i];
        // The new id goes to the living survivor and not only into the text, so later saves write
        // the same one. It is drawn before the conversion, which would otherwise be handed the
        // negative id.
        if (survivor.uniqueID < 0) {
            survivor.uniqueID = MgrData::GetUniqueID();
        }
        AppendSurvivor(out, kPlayerPrefix, static_cast<int32_t>(i), OwnedKeys(),
                       DataConverter::ConvertPlayerInfo(survivor));
    }
    AppendEntry(out, kCandidateCountKey, std::to_string(listSearchPlayer.size()));
    // Candidates get no id here, as their key list does not store one.
    for (std::size_t j = 0; j < listSearchPlayer.size(); ++j) {
        AppendSurvivor(out, kCandidatePrefix, static_cast<int32_t>(j), CandidateKeys(),
                       DataConverter::ConvertPlayerInfo(*listSearchPlayer[j]));
    }
    out += "}";
    platform::Preferences& preferences = platform::Engine::Current().preferences();
    // The text is complete before it replaces the former one under the key that loading reads.
    preferences.SetString(kLegacyKey, out);
    preferences.Save();
}
