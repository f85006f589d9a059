#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/Singleton.h"
#include "game_state/missions/DailyMissionData.h"
#include "game_state/missions/MissionCurrentData.h"
#include "game_state/records/MissionProcessInfo.h"
#include "game_state/save/LegacyText.h"

// The achievements and the daily missions. Achievements: 26 groups of five levels, whose targets are the
// mission_table rows "Mission_<group>_<level>"; reaching a target shows a notice once, and the missions
// panel claims the level (after paying it), which opens the next one. Daily missions: two of ten kinds a
// day, each with a fixed target counted from the counter's total when it was drawn. Game code reports a
// counter's new total; the manager compares, notifies and, on a claim, records the progress and saves the
// mission section. Game-wide singleton.
class MgrMission : public OrvaneLib::Singleton<MgrMission> {
public:
    static constexpr std::string_view kTypeName = "MgrMission";
    static constexpr int32_t kGroupCount = 26;
    static constexpr int32_t kDailyKinds = 10;
    // Seconds a mission notice stays.
    static constexpr float kNoticeHold = 4.f;

    // listMissionInfo becomes the 26 groups at level 0.
    void InitMissionInfo();
    // Rebuilds listMission from the saved levels: a group past its last level is complete on its last
    // row. A saved list short of 26 groups gets the missing ones at level 0.
    void SetData();
    // The new total of group id's counter: the notice when it reaches the group's current target, and the
    // same total to today's daily mission that the group feeds. Nothing for a complete group or one whose
    // notice shows already (nor for its daily mission then).
    void UpdateMissionData(int32_t id, int32_t count);
    // The total to today's daily mission of kind id: its notice when the progress reaches the target.
    void UpdateDailyMissionData(int32_t id, int32_t count);
    // Claims the current level of group id when count reaches its target: the next level opens (and is
    // reported at once with the same count), or the last one is recorded; saved. At the fifth claim the
    // entry is left for the missions panel to mark complete.
    void CheckMissionData(int32_t id, int32_t count);
    // Today's mission of kind id among the first two, or null.
    std::shared_ptr<DailyMissionData> GetDailyMissionData(int32_t id) const;
    // Claims today's mission of kind id when its progress reaches the target; saved.
    void CheckDailyMissionData(int32_t id, int32_t count);
    // Today's missions from the saved entries (claimed ones stay claimed), or two new ones when none are
    // saved.
    void LoadDailyMission();
    // Draws two different kinds for today, starting at their counters' totals now; saved.
    void InitDailyMission();
    // A daily mission of the kind with the given start count; a kind outside 0 to 9 needs 10. Kinds 1 and
    // 2 set their day flag.
    std::shared_ptr<DailyMissionData> LoadDailyMissionData(int32_t id, int32_t startCount);
    // A daily mission of the kind starting at its counter's total now (0 for a kind outside 0 to 9).
    std::shared_ptr<DailyMissionData> CreateDailyMissionData(int32_t id);

    // The mission section's save and load: nothing before bStart. The load takes the saved progress and
    // today's missions from it, or, when the save has none, starts the achievements at level 0 with two
    // new daily missions and saves. It does not rebuild listMission (SetData does).
    void SaveData_Mission();
    void LoadData_Mission();

    // The older text "jsonString_Mission", read once by the migration after InitMissionInfo: the 26
    // achievement levels and the two daily entries (absent keys 0), then today's missions from them.
    // False, changing nothing, when the text does not read or a value is not a whole number; "empty"
    // changes nothing. Nothing before bStart. Prepare gives what applying the checked text does.
    bool LoadData_Mission_Legacy();
    std::optional<LegacyApply> PrepareData_Mission_Legacy();

    // UpdateMissionData on the manager (made on first use); nothing while the app is not playing.
    static void Report(int32_t id, int32_t count);

    // --- Fields, in their declared order ---
    // Start-up gate, set by World's first frame: without it nothing is saved or loaded.
    bool bStart = false;
    std::vector<std::shared_ptr<DailyMissionData>> listDailyMission;
    // Index = group id.
    std::vector<MissionCurrentData> listMission;
    // The kill (kind 1) and head-hit (kind 2) daily missions are among today's.
    bool bCheckKill_Day = false;
    bool bCheckVelkrast_Day = false;
    int32_t maxLevel = 5;
    // Saved progress of the achievements, index = group id.
    std::vector<MissionProcessInfo> listMissionInfo;
    // Saved state of today's daily missions.
    std::vector<MissionProcessInfo> listDailyMissionInfo;

    // The day's counter of a kind now; 0 for an unknown kind or without a World.
    static int32_t DailyCounter(int32_t kind);
    // The counter of the achievement group at the position now (the food store's and water tank's level + 1,
    // the wall's level + 1); 0 without a World, none past the last group.
    static std::optional<int32_t> AchievementCounter(int32_t position);

private:
    static void ShowNotice(std::string term, int32_t value);
};
