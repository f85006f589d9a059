/*
 * Turns a battle item's id and its stored upgrade level into the one named number its description
 * needs. Of picks the world's level for the id and applies that item's own linear formula.
 */
#include "camp/rules/BattleItemInfoParameter.h"

#include <utility>

#include "game_state/world/World.h"
#include "platform/text/NumberText.h"

namespace {

BattleItemInfoParameter Whole(std::string name, int32_t value) {
    return {std::move(name), std::to_string(value)};
}

}  // namespace

std::optional<BattleItemInfoParameter> BattleItemInfoParameter::Of(int32_t itemId, const World& world) {
    switch (itemId) {
        case 201:
            return Whole("value", world.LevelArmor() + 1);
        // At level 0 this gives 1 * 5 + 5 = 10, and at level 2 it gives 20.
        case 202:
            // The bomb's rate is a float, written in its shortest form.
            return BattleItemInfoParameter{
                "rate02",
                platform::NumberText::Format(static_cast<float>(world.LevelBomb() + 1) * 5.f + 5.f)};
        case 203:
            return Whole("value", world.LevelKnife() + 2);
        case 204:
            return Whole("rate", 30 + 30 * world.LevelCan());
        case 205:
            return Whole("rate", 100 + 100 * world.LevelCompensator());
        case 206:
            return Whole("rate", 5 * world.LevelMagazine() + 50);
        case 208:
            return Whole("rate", 2 * world.LevelGrip() + 2);
        // Id 207 has no case and ends here with every unknown id, so callers must handle an empty
        // result.
        default:
            return std::nullopt;
    }
}
