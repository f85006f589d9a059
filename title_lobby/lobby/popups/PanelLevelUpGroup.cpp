/*
 * Shows the new level's bonuses and, in the same pass, raises the stored bonus, pays the bullets
 * and saves. Display and payment are one step: Start runs it once, and another call to InitData
 * would pay again.
 */
#include "title_lobby/lobby/popups/PanelLevelUpGroup.h"

#include <algorithm>
#include <string>

#include "game_state/world/World.h"
#include "tables/velkrast_rate_table.h"

namespace {

void Write(const platform::Ref<platform::Text>& text, std::string value) {
    if (platform::Text* label = text.get()) {
        label->text(std::move(value));
    }
}

std::string Plus(int32_t value, std::string_view unit = {}) {
    return "+" + std::to_string(value) + std::string(unit);
}

}  // namespace

void PanelLevelUpGroup::Start() {
    InitData();
}

void PanelLevelUpGroup::InitData() {
    World& world = *World::Instance();
    const auto& rates = velkrast_rate_table::Instance().Rows;
    // With an empty table the member's own value, 30 by default, is paid.
    if (!rates.empty()) {
        addBullet = rates.front()._levelup_add_bullet;
    }
    PlayerGroupInfo& group = world.groupInfo;
    const int32_t level = group.Level();
    Write(textLevel, std::to_string(level));
    // The level is already the raised one, so the old values come from level - 1: at level 3 the
    // texts read +200% and +300%, and +2 and +3 for the parts.
    Write(textWood_Old, Plus(kExpBonusStep * (level - 1), "%"));
    Write(textWood_New, Plus(std::min(kExpBonusStep * level, kHighestExpBonus), "%"));
    Write(textParts_Old, Plus(level - 1));
    Write(textParts_New, Plus(level));
    Write(textCountBullet, Plus(addBullet));
    group.addRate_Exp = std::min(group.addRate_Exp + kExpBonusStep, kHighestExpBonus);
    if (platform::LocalizedText* days = textNextDay.get()) {
        days->SetParameterValue(kDayParameter, std::to_string(group.totalCount_Nextlevel));
    }
    // Saving comes last, so it runs with the bonus, the flag and the bullets already changed.
    world.bLevelUp = false;
    world.CountBullet(world.CountBullet() + addBullet);
    world.SaveData();
}
