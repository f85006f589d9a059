#pragma once

#include <vector>

#include "camp/missions/PanelMission_DailyItem.h"
#include "camp/missions/PanelMission_Item.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "title_lobby/neighbours/PanelMission.h"

namespace camp {

// The lobby's missions popup: the day's two daily missions above a scrolled list of the 26 achievements.
// It keeps nothing between openings: each opening fills every row afresh from MgrMission and World, then
// puts the claimable achievements first and the finished ones last. A claim needs the connection; the
// rest is local.
class PanelMission final : public ::PanelMission {
public:
    // Height of an achievement row in the list.
    static constexpr float kRowHeight = 130.f;

    std::vector<platform::Ref<PanelMission_DailyItem>> items_day;
    // Row i shows achievement i.
    std::vector<platform::Ref<PanelMission_Item>> items;
    // The scrolled list holding the achievement rows.
    platform::Ref<platform::GameObject> content;

    void OpenMissionPanel() override;
    void SetData();
    // Claimable, then running, then finished, each in index order; the order stays when none is claimable
    // or finished.
    void MissionSorting();
    void ClickClose();

private:
    // Each row where its place in the list puts it.
    void Arrange();
};

}  // namespace camp
