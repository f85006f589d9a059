#pragma once

#include <cstdint>
#include <optional>
#include <string>

class World;

// The parameter a battle item's description term takes: the item's current effect at its upgrade level.
struct BattleItemInfoParameter {
    std::string name;
    std::string value;

    // None for the scope (its description has no number) and for an id that is no battle item.
    static std::optional<BattleItemInfoParameter> Of(int32_t itemId, const World& world);
};
