/*
 * Tracks achievement groups and daily missions, announces reached targets and records claims.
 * LoadData_Mission restores the saved lists or starts new ones; SetData builds listMission from
 * listMissionInfo, and LoadDailyMission builds listDailyMission from listDailyMissionInfo.
 * UpdateMissionData takes a counter's total, shows a notice when the target is met and passes the
 * total on to the matching daily mission. CheckMissionData and CheckDailyMissionData make the
 * claim, change the saved entry and store it.
 */
#include "game_state/missions/MgrMission.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "game_state/loading/GameManager.h"
#include "game_state/save/DataConverter.h"
#include "game_state/save/DataLoader.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/toasts/PanelTextAlram.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/random/RandomSource.h"
#include "tables/mission_table.h"

namespace {

constexpr int32_t kKillKind = 1;
constexpr int32_t kVelkrastKind = 2;
constexpr int32_t kUnknownKindTarget = 10;
constexpr int32_t kClaimed = 1;
constexpr float kFullPercent = 100.f;

// The target of each daily kind.
constexpr std::array<int32_t, MgrMission::kDailyKinds> kDailyTargets = {30, 300, 100, 1, 3, 10, 10, 1, 5, 5};

// The daily kind an achievement group feeds, when it feeds one.
std::optional<int32_t> DailyKindOf(int32_t group) {
    // Groups and kinds are numbered differently: group 4 feeds kind 5, while kind 4 is fed by
    // group 14. AchievementCounter holds the same pairing as a table, so the two must be changed
    // together.
    switch (group) {
        case 0:
            return 0;
        case 1:
            return kKillKind;
        case 2:
            return kVelkrastKind;
        case 3:
            return 3;
        case 4:
            return 5;
        case 5:
            return 6;
        case 8:
            return 7;
        case 10:
            return 8;
        case 11:
            return 9;
        case 14:
            return 4;
        default:
            return std::nullopt;
    }
}

// Group 3 at level 0 gives the row name "Mission_3_0". Callers keep the pointer in entry.info and
// test it for null before they read a target.
const mission_tableRow* MissionRow(int32_t group, int32_t level) {
    return mission_table::Instance().GetRow("Mission_" + std::to_string(group) + "_" + std::to_string(level));
}

bool InGroups(int32_t id, std::size_t size) {
    // The sign is tested first, since a negative id would become a huge number in the cast.
    return id >= 0 && static_cast<std::size_t>(id) < size;
}

}  // namespace

void MgrMission::InitMissionInfo() {
    listMissionInfo.clear();
    for (int32_t group = 0; group < kGroupCount; ++group) {
        listMissionInfo.push_back(MissionProcessInfo{group, 0, 0});
    }
}

void MgrMission::SetData() {
    // A list shorter than kGroupCount is filled up with groups at level 0, so the indexing below
    // stays in range. Entries already there keep their level.
    for (auto group = static_cast<int32_t>(listMissionInfo.size()); group < kGroupCount; ++group) {
        listMissionInfo.push_back(MissionProcessInfo{group, 0, 0});
    }
    listMission.clear();
    for (int32_t group = 0; group < kGroupCount; ++group) {
        const int32_t level = listMissionInfo[static_cast<std::size_t>(group)].level;
        MissionCurrentData entry;
        // The saved level is the next one to claim and rows run from 0 to maxLevel - 1, so
        // maxLevel means that all are claimed. The entry then keeps the last row.
        if (level < maxLevel) {
            entry.info = MissionRow(group, level);
        } else {
            entry.bComplete = true;
            entry.info = MissionRow(group, maxLevel - 1);
        }
        listMission.push_back(entry);
    }
}

void MgrMission::UpdateMissionData(int32_t id, int32_t count) {
    if (!InGroups(id, listMission.size())) {
        return;
    }
    MissionCurrentData& entry = listMission[static_cast<std::size_t>(id)];
    // bShowNotice stays set until CheckMissionData moves to the next level or SetData rebuilds the
    // entry, so a counter that goes on rising past its target gives one notice.
    if (entry.bComplete || entry.bShowNotice || entry.info == nullptr) {
        return;
    }
    const int32_t target = entry.info->_check_count;
    // The cap makes the equality test below work for totals beyond the target: 45 of 30 gives 150,
    // cut to exactly 100, while 15 of 30 gives 50.
    const float percent =
        std::min(static_cast<float>(count) / static_cast<float>(target) * 100.f, kFullPercent);
    if (percent == kFullPercent) {
        entry.bShowNotice = true;
        // Notice terms count from 1 and ids from 0, so group 0 uses "Mission_1_Success".
        ShowNotice("Mission_" + std::to_string(id + 1) + "_Success", target);
    }
    const std::optional<int32_t> kind = DailyKindOf(id);
    // These two kinds go on only while one of today's missions uses them, as flagged by
    // LoadDailyMissionData. Other kinds that were not drawn are dropped when GetDailyMissionData
    // finds no mission.
    if (!kind || (*kind == kKillKind && !bCheckKill_Day) || (*kind == kVelkrastKind && !bCheckVelkrast_Day)) {
        return;
    }
    UpdateDailyMissionData(*kind, count);
}

void MgrMission::UpdateDailyMissionData(int32_t id, int32_t count) {
    const std::shared_ptr<DailyMissionData> mission = GetDailyMissionData(id);
    // With a startCount of 120 and a totalCount of 30, a count of 149 is still short and 150
    // reaches the target. The 64-bit subtraction cannot overflow.
    if (!mission || mission->bComplete || mission->bShowNotice ||
        int64_t{count} - mission->startCount < mission->totalCount) {
        return;
    }
    mission->bShowNotice = true;
    ShowNotice("Daliy_Mission_" + std::to_string(id + 1) + "_Success", mission->totalCount);
}

void MgrMission::CheckMissionData(int32_t id, int32_t count) {
    if (!InGroups(id, listMission.size()) || !InGroups(id, listMissionInfo.size())) {
        return;
    }
    MissionCurrentData& entry = listMission[static_cast<std::size_t>(id)];
    if (entry.bComplete || entry.info == nullptr || count < entry.info->_check_count) {
        return;
    }
    MissionProcessInfo& saved = listMissionInfo[static_cast<std::size_t>(id)];
    if (saved.level < maxLevel) {
        ++saved.level;
        if (saved.level < maxLevel) {
            entry.info = MissionRow(id, saved.level);
            entry.bComplete = false;
            entry.bShowNotice = false;
            // The new level starts with its notice flag cleared, and the same count may already
            // meet its target, so it is tested at once instead of at the next report.
            UpdateMissionData(id, count);
        }
    } else {
        saved.level = maxLevel;
        entry.info = MissionRow(id, maxLevel - 1);
        entry.bComplete = true;
    }
    SaveData_Mission();
}

std::shared_ptr<DailyMissionData> MgrMission::GetDailyMissionData(int32_t id) const {
    // Only the first two entries count, as many as InitDailyMission draws. The min keeps the end
    // inside a shorter list, and null is returned when neither entry has this kind.
    const auto firstTwo = listDailyMission.begin() +
                          static_cast<std::ptrdiff_t>(std::min<std::size_t>(listDailyMission.size(), 2));
    const auto found = std::find_if(listDailyMission.begin(), firstTwo,
                                    [id](const auto& mission) { return mission && mission->id == id; });
    return found != firstTwo ? *found : nullptr;
}

void MgrMission::CheckDailyMissionData(int32_t id, int32_t count) {
    const std::shared_ptr<DailyMissionData> mission = GetDailyMissionData(id);
    // The target is tested against the given count and not through bShowNotice, so a claim does
    // not depend on the notice having been shown.
    if (!mission || mission->bComplete || int64_t{count} - mission->startCount < mission->totalCount) {
        return;
    }
    mission->bComplete = true;
    // The saved entry has to be marked as well, because LoadDailyMission sets bComplete from its
    // stateMission.
    const auto firstTwo = listDailyMissionInfo.begin() +
                          static_cast<std::ptrdiff_t>(std::min<std::size_t>(listDailyMissionInfo.size(), 2));
    const auto saved = std::find_if(listDailyMissionInfo.begin(), firstTwo,
                                    [id](const auto& info) { return info.id == id; });
    if (saved != firstTwo) {
        saved->stateMission = kClaimed;
    }
    SaveData_Mission();
}

void MgrMission::LoadDailyMission() {
    if (listDailyMissionInfo.empty()) {
        InitDailyMission();
        return;
    }
    listDailyMission.clear();
    for (const MissionProcessInfo& saved : listDailyMissionInfo) {
        // In a daily entry the level field holds the counter's start total, as InitDailyMission
        // stores it.
        std::shared_ptr<DailyMissionData> mission = LoadDailyMissionData(saved.id, saved.level);
        // bShowNotice is not restored, so a mission that is reached but unclaimed can announce
        // itself again after a load.
        mission->bComplete = saved.stateMission == kClaimed;
        listDailyMission.push_back(std::move(mission));
    }
}

void MgrMission::InitDailyMission() {
    // Cleared before the draw because LoadDailyMissionData only sets these flags; one left from
    // the last draw would let reports through for a kind no longer in play.
    bCheckKill_Day = false;
    bCheckVelkrast_Day = false;
    listDailyMissionInfo.clear();
    listDailyMission.clear();
    platform::RandomSource& random = platform::Engine::Current().random();
    std::vector<int32_t> kinds;
    for (int32_t kind = 0; kind < kDailyKinds; ++kind) {
        kinds.push_back(kind);
    }
    // The clamp keeps the index inside the list even if the random source returned its upper
    // bound.
    const auto first =
        static_cast<std::size_t>(std::clamp(random.RangeInt(0, kDailyKinds), 0, kDailyKinds - 1));
    const int32_t firstKind = kinds[first];
    // Removing the first kind keeps the second draw from repeating it. After kind 3 is drawn, nine
    // are left and index 3 stands for kind 4.
    kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(first));
    const auto left = static_cast<int32_t>(kinds.size());
    const auto second = static_cast<std::size_t>(std::clamp(random.RangeInt(0, left), 0, left - 1));
    for (const int32_t kind : {firstKind, kinds[second]}) {
        std::shared_ptr<DailyMissionData> mission = CreateDailyMissionData(kind);
        listDailyMissionInfo.push_back(MissionProcessInfo{kind, mission->startCount, 0});
        listDailyMission.push_back(std::move(mission));
    }
    SaveData_Mission();
}

std::shared_ptr<DailyMissionData> MgrMission::LoadDailyMissionData(int32_t id, int32_t startCount) {
    auto mission = std::make_shared<DailyMissionData>();
    mission->id = id;
    mission->startCount = startCount;
    const bool known = id >= 0 && id < kDailyKinds;
    mission->totalCount = known ? kDailyTargets[static_cast<std::size_t>(id)] : kUnknownKindTarget;
    // Besides filling the mission, this opens the filter that UpdateMissionData applies to reports
    // of the kind.
    if (id == kKillKind) {
        bCheckKill_Day = true;
    }
    if (id == kVelkrastKind) {
        bCheckVelkrast_Day = true;
    }
    return mission;
}

std::shared_ptr<DailyMissionData> MgrMission::CreateDailyMissionData(int32_t id) {
    // The counter's present total becomes the start, so a new mission begins with a progress of 0.
    return LoadDailyMissionData(id, DailyCounter(id));
}

// The total read here becomes startCount and later reports are measured against it, so a kind must
// be reported from the same counter that its case returns.
int32_t MgrMission::DailyCounter(int32_t kind) {
    const World* world = World::Instance();
    if (world == nullptr) {
        return 0;
    }
    const PlayerGroupInfo& group = world->groupInfo;
    switch (kind) {
        case 0:
            return group.totalCount_Day;
        case 1:
            return group.totalCount_Kill;
        case 2:
            return group.totalCount_Velkrast;
        case 3:
            return group.totalCount_SavePlayer;
        case 4:
            return group.totalCount_PlayHellMode;
        case 5:
            return group.GetTotalPlayerLevel();
        case 6:
            return group.GetTotalWeaponLevel();
        case 7:
            return group.totalCount_UpgradePlayer;
        case 8:
            return group.totalCount_PlayArcadeMode;
        case 9:
            return group.totalCount_Ad;
        default:
            return 0;
    }
}

std::optional<int32_t> MgrMission::AchievementCounter(int32_t position) {
    // An empty result means that the position has no counter, while 0 is also returned when there
    // is no World to read from.
    if (position < 0 || position >= kGroupCount) {
        return std::nullopt;
    }
    // Most achievements count what a daily mission kind counts.
    constexpr std::array<int32_t, 16> kDailyKindOf = {0, 1, 2, 3, 5, 6, -1, -1, 7, -1, 8, 9, -1, -1, 4, -1};
    // A -1 in the table leaves the position to the switch below. Position 4 maps to kind 5 and
    // returns the total player level; position 6 has no kind and returns totalCount_UseBullet.
    if (position >= 0 && position < static_cast<int32_t>(kDailyKindOf.size()) &&
        kDailyKindOf[position] >= 0) {
        return DailyCounter(kDailyKindOf[position]);
    }
    const World* live = World::Instance();
    if (live == nullptr) {
        return 0;
    }
    const World& world = *live;
    const PlayerGroupInfo& group = world.groupInfo;
    switch (position) {
        case 6:
            return group.totalCount_UseBullet;
        case 7:
            return group.totalCount_UseBattleItem;
        case 9:
            return group.totalCount_GameOver;
        case 12:
            return group.totalCount_UseSerum;
        case 13:
            return group.totalCount_ExilePlayer;
        case 15:
            return group.totalCount_PlayerSearch;
        case 16:
            // With the + 1 a level of 0 counts as 1, here and for the water store and the defence
            // wall. The other levels are returned as they are.
            return world.LevelFoodInven() + 1;
        case 17:
            return world.LevelWaterInven() + 1;
        case 18:
            return world.LevelWell();
        case 19:
            return world.LevelFarm();
        case 20:
            return world.LevelDefenceWall() + 1;
        case 21:
            return world.LevelFence();
        case 22:
            return world.LevelFindFood();
        case 23:
            return world.LevelFindWater();
        case 24:
            return world.LevelFindWood();
        case 25:
            return world.LevelFindParts();
        default:
            return std::nullopt;
    }
}

void MgrMission::ShowNotice(std::string term, int32_t value) {
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr) {
        return;
    }
    if (PanelTextAlram* toasts = manager->_PanelTextAlram.get()) {
        toasts->dealyTime = kNoticeHold;
    }
    manager->MiddleToastWithVaule(std::move(term), std::to_string(value), false);
}

void MgrMission::SaveData_Mission() {
    // Until bStart is set, claims and draws change only the lists in memory.
    if (!bStart) {
        return;
    }
    UserGameDataStore::SaveSection("missionData", &GameData::UserGameData::missionData,
                                   DataConverter::ConvertMissionData());
}

void MgrMission::LoadData_Mission() {
    if (!bStart) {
        return;
    }
    std::optional<GameData::MissionData> saved =
        UserGameDataStore::StoredSection(&GameData::UserGameData::missionData);
    if (!saved) {
        InitMissionInfo();
        InitDailyMission();
        SaveData_Mission();
        return;
    }
    // The saved values have to be in place before LoadDailyMission, which reads
    // listDailyMissionInfo and draws new missions when it is empty.
    DataLoader::ApplyMissionData(saved);
    LoadDailyMission();
}

void MgrMission::Report(int32_t id, int32_t count) {
    // Callers need no check of their own: without a MgrMission the report is dropped.
    if (MgrMission* missions = Instance()) {
        missions->UpdateMissionData(id, count);
    }
}

bool MgrMission::LoadData_Mission_Legacy() {
    return RunLegacy(PrepareData_Mission_Legacy());
}

// Reads the old values into local lists and changes no mission state itself. The returned
// LegacyApply does the writing when it is run, so a failed read leaves the current lists as they
// were.
std::optional<LegacyApply> MgrMission::PrepareData_Mission_Legacy() {
    LegacyText text = LegacyText::Load("jsonString_Mission");
    if (!bStart || text.empty()) {
        return NoLegacyChange();
    }
    std::vector<MissionProcessInfo> groups;
    for (int32_t id = 0; id < kGroupCount; ++id) {
        // A level that is absent from the text becomes 0, the group's first level.
        groups.push_back(MissionProcessInfo{
            id, text.Int(LegacyText::Key("listMissionInfo_", id, "_level")).value_or(0), 0});
    }
    std::vector<MissionProcessInfo> daily;
    for (int32_t i = 0; i < 2; ++i) {
        const std::string prefix = LegacyText::Key("listDailyMissionInfo_", i);
        daily.push_back(MissionProcessInfo{text.Int(prefix + "_id").value_or(0),
                                           text.Int(prefix + "_level").value_or(0),
                                           text.Int(prefix + "_stateMission").value_or(0)});
    }
    // Asked once after all the reads, because value_or(0) puts a 0 in place of a value that could
    // not be had.
    if (text.failed()) {
        return std::nullopt;
    }
    // The lists move into the closure because it runs after this call's locals are gone; it also
    // uses this, so the object must still exist then. LoadDailyMission rebuilds the running
    // missions and sets the flags for their kinds.
    return LegacyApply([this, groups = std::move(groups), daily = std::move(daily)] {
        listMissionInfo = groups;
        listDailyMissionInfo = daily;
        LoadDailyMission();
    });
}
