/*
 * Copies the mission records held by MgrMission into the panel's rows and puts the rows in reading
 * order. SetData fills the daily rows, then the achievement rows, and ends in MissionSorting,
 * which reorders the row objects among their siblings; Arrange then turns that sibling order into
 * positions. The items vector itself is not reordered, so its index keeps naming the achievement
 * while only the scene order changes. A row that has been claimed calls MissionSorting again
 * through its _PanelMission reference.
 */
#include "camp/missions/PanelMission.h"

#include <optional>

#include "camp/missions/MissionClaim.h"
#include "camp/rules/MissionRules.h"
#include "game_state/missions/MgrMission.h"
#include "platform/scene/Transform.h"
#include "tables/mission_table.h"

namespace camp {

void PanelMission::OpenMissionPanel() {
    gameObject().SetActive(true);
    SetData();
}

void PanelMission::SetData() {
    if (platform::GameObject* list = content.get()) {
        platform::Vector3 position = list->transform().localPosition();
        position.y = 0.f;
        list->transform().localPosition(position);
    }
    const MgrMission& missions = *MgrMission::Instance();
    for (std::size_t i = 0; i < items_day.size(); ++i) {
        PanelMission_DailyItem* row = items_day[i].get();
        if (row == nullptr) {
            continue;
        }
        // A day with fewer missions than rows, or an empty entry among them, hides the row instead
        // of leaving old data on it.
        const bool drawn = i < missions.listDailyMission.size() && missions.listDailyMission[i] != nullptr;
        row->gameObject().SetActive(drawn);
        if (drawn) {
            const DailyMissionData& daily = *missions.listDailyMission[i];
            row->SetData(daily.id, daily.startCount, daily.totalCount, daily.bComplete);
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        PanelMission_Item* row = items[i].get();
        if (row == nullptr) {
            continue;
        }
        if (!row->_PanelMission.alive()) {
            row->_PanelMission = *this;
        }
        // Set before the row is filled, because the row builds its title key from it and uses it
        // to find its record in MgrMission.
        row->indexMission = static_cast<int32_t>(i);
        if (i >= missions.listMission.size()) {
            break;
        }
        const MissionCurrentData& mission = missions.listMission[i];
        if (mission.info == nullptr) {
            continue;
        }
        if (mission.bComplete) {
            row->SetData_Max(mission.info->_check_count);
        } else {
            // An achievement without a counter is shown as 0 done.
            row->SetData(MgrMission::AchievementCounter(static_cast<int32_t>(i)).value_or(0),
                         mission.info->_mission_level, mission.info->_check_count,
                         mission.info->_reward_count);
        }
    }
    MissionSorting();
}

void PanelMission::MissionSorting() {
    std::vector<ItemState> states;
    std::vector<PanelMission_Item*> rows;
    for (const platform::Ref<PanelMission_Item>& item : items) {
        // Dead references are skipped in both vectors together, so a position returned by Order
        // fits rows as well as states.
        if (PanelMission_Item* row = item.get()) {
            rows.push_back(row);
            states.push_back(row->state);
        }
    }
    const std::optional<std::vector<std::size_t>> order = MissionRules::Order(states);
    if (!order) {
        return;
    }
    for (const std::size_t position : *order) {
        // Moving each row to the end in turn leaves the siblings in the wanted order: running,
        // claimable, finished gives positions 1, 0, 2.
        rows[position]->gameObject().SetAsLastSibling();
    }
    Arrange();
}

void PanelMission::Arrange() {
    if (platform::GameObject* list = content.get()) {
        // The first row sits half a row down at -65, the next at -195, and the 26th at -3315.
        float y = -kRowHeight / 2.f;
        for (platform::GameObject* child : list->children()) {
            child->transform().anchoredPosition({0.f, y});
            y -= kRowHeight;
        }
    }
}

void PanelMission::ClickClose() {
    MissionClaim::Play(MissionClaim::kClose);
    MissionClaim::CheckHiddenMenu();
    gameObject().SetActive(false);
}

}  // namespace camp
