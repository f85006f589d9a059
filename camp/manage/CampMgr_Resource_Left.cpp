/*
 * Writes the left half of the resources view from the world in one pass, with water and food going
 * through the same balance helper.
 */
#include "camp/manage/CampMgr_Resource_Left.h"

#include <string>

#include "camp/manage/PanelText.h"
#include "camp/rules/ResourceSummaryText.h"
#include "game_state/world/World.h"
#include "platform/text/NumberText.h"

namespace {

void WriteBalance(const platform::Ref<platform::Text>& add, const platform::Ref<platform::Text>& waste,
                  const platform::Ref<platform::Text>& total, int32_t gained, int32_t used) {
    // The sign is a fixed prefix, so both amounts are passed as plain counts: 12 gained and 5 used
    // show as "+12" and "-5".
    PanelText::Write(add, "+" + std::to_string(gained));
    PanelText::Write(waste, "-" + std::to_string(used));
    const ResourceSummaryText::Balance balance = ResourceSummaryText::Total(gained, used);
    // The total needs its colour set as well as its text, so it is written here and not through
    // PanelText.
    if (platform::Text* live = total.get()) {
        live->text(balance.text);
        live->color(balance.colour);
    }
}

}  // namespace

void CampMgr_Resource_Left::SetData() {
    const World& world = *World::Instance();
    if (platform::LocalizedText* day = textCountDay.get()) {
        day->SetParameterValue(kDayParameter, std::to_string(world.CountDay()));
    }
    PanelText::Write(textCountPlayer, std::to_string(world.listPlayer.size()));
    PanelText::Write(
        textDefenceRate,
        platform::NumberText::Format(world.DefenceWallRate(), platform::NumberText::Pattern::N1) + "%");
    WriteBalance(textWater_Add, textWater_Waste, textWater_Total, world.GetAddWater(), world.GetWasteWater());
    WriteBalance(textFood_Add, textFood_Waste, textFood_Total, world.GetAddFood(), world.GetWasteFood());
}
