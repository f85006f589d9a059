#include "camp/survivors/CampMgr_SurvivorResourceInfo.h"

#include <string>

#include "camp/manage/PanelText.h"
#include "camp/rules/BuildingRules.h"
#include "game_state/world/World.h"
#include "platform/text/NumberText.h"

namespace camp {

void CampMgr_SurvivorResourceInfo::UpdateResourceInfo() {
    const World& world = *World::Instance();
    // The survivors' share: R × P / (100 W + 10 F + P), none when that sum is 0.
    const float share = BuildingRules::Defence().player;
    PanelText::Write(textDefenceRate,
                     platform::NumberText::Format(share, platform::NumberText::Pattern::Fixed2) + "%");
    PanelText::Write(textWasteFood, std::to_string(-world.GetWasteFood()));
    PanelText::Write(textWasteWater, std::to_string(-world.GetWasteWater()));
}

}  // namespace camp
