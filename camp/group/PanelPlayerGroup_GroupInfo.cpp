/*
 * Copies the current survivor's skin and the group's name, level and progress from the world into
 * the summary, as a snapshot taken at each SetData call.
 */
#include "camp/group/PanelPlayerGroup_GroupInfo.h"

#include <string>

#include "game_state/screens/ICtrPlayerUI.h"
#include "game_state/world/World.h"
#include "title_lobby/lobby/hud/LobbyMain_GroupInfo.h"

namespace {

// A reference without a live text is passed over.
void Write(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (platform::Text* live = text.get()) {
        live->text(value);
    }
}

}  // namespace

void PanelPlayerGroup_GroupInfo::SetData() {
    World& world = *World::Instance();
    const PlayerGroupInfo& group = world.groupInfo;
    if (const platform::GameObject* figure = ctrplayerUI.get()) {
        if (ICtrPlayerUI* ui = ICtrPlayerUI::Of(*figure)) {
            ui->SetPlaySkin(world.GetCurrentPlayerID());
        }
    }
    Write(textGroupName, group.GroupName());
    Write(textLevel, std::to_string(group.Level()));
    // With 3 counted of 5 this gives "3/5", and both day texts get the same string.
    const std::string days =
        std::to_string(group.count_Nextlevel) + "/" + std::to_string(group.totalCount_Nextlevel);
    Write(textDayInfo, days);
    Write(textDayInfo_Front, days);
    if (platform::Slider* exp = sliderExp.get()) {
        exp->value(LobbyMain_GroupInfo::ExpRate(group));
    }
}
