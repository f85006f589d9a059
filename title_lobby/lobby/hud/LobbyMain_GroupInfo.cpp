/*
 * Fills the group widget in two ways: Start subscribes the name, level and day texts to World's
 * values, while SetData refreshes the survivor's figure and the exp gauge when called. World must
 * be live before either runs.
 */
#include "title_lobby/lobby/hud/LobbyMain_GroupInfo.h"

#include <string>

#include "game_state/screens/ICtrPlayerUI.h"
#include "game_state/world/World.h"

void LobbyMain_GroupInfo::Start() {
    if (platform::Text* day = textCountDay.get()) {
        _countDayParamsManager = day->gameObject().GetComponent<platform::LocalizedText>();
    }
    World& world = *World::Instance();
    // The callbacks hold this reference and not a bare pointer, so one that arrives after the
    // widget is gone finds null and does nothing.
    const platform::Ref<LobbyMain_GroupInfo> self(*this);
    name_ = world.groupInfo.GroupNameRp.Subscribe([self](const std::string& name) {
        if (platform::Text* text = self.get() != nullptr ? self->textGroupName.get() : nullptr) {
            text->text(name);
        }
    });
    level_ = world.groupInfo.LevelRp.Subscribe([self](int32_t level) {
        if (platform::Text* text = self.get() != nullptr ? self->textLevel.get() : nullptr) {
            text->text(std::to_string(level));
        }
    });
    day_ = world.CountDayRp.Subscribe([self](int32_t day) {
        if (platform::LocalizedText* text =
                self.get() != nullptr ? self->_countDayParamsManager.get() : nullptr) {
            text->SetParameterValue(kDayParameter, std::to_string(day));
        }
    });
}

void LobbyMain_GroupInfo::SetData() {
    World& world = *World::Instance();
    // Done first, so that GetCurrentPlayerID below is asked after the change of survivor.
    world.SetPlayerInfo(world.indexPlayer);
    if (const platform::GameObject* figure = ctrplayerUI.get()) {
        if (ICtrPlayerUI* ui = ICtrPlayerUI::Of(*figure)) {
            ui->SetPlaySkin(world.GetCurrentPlayerID());
        }
    }
    if (platform::Slider* exp = sliderExp.get()) {
        exp->value(ExpRate(world.groupInfo));
    }
}

float LobbyMain_GroupInfo::ExpRate(const PlayerGroupInfo& group) {
    // The zero case avoids a division by zero. The casts keep the fraction: 3 of 4 gives 0.75,
    // where whole-number division would give 0.
    return group.totalCount_Nextlevel == 0
               ? 1.f
               : static_cast<float>(group.count_Nextlevel) / static_cast<float>(group.totalCount_Nextlevel);
}
