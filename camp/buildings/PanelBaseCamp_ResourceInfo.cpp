/*
 * Reads the three counts from World at each refresh, so the texts change when SetData runs and not
 * when the stock does.
 */
#include "camp/buildings/PanelBaseCamp_ResourceInfo.h"

#include <string>

#include "camp/manage/PanelText.h"
#include "game_state/world/World.h"

namespace camp {

void PanelBaseCamp_ResourceInfo::SetData() {
    const World& world = *World::Instance();
    PanelText::Write(textWood, std::to_string(world.CountWood()));
    PanelText::Write(textFence, std::to_string(world.CountFence()));
    PanelText::Write(textCap, std::to_string(world.CountCap()));
}

}  // namespace camp
