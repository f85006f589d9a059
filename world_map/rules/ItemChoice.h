#pragma once

#include <array>
#include <cstdint>

#include "world_map/rules/SortieRules.h"

class PlayerInfo;

// The battle items chosen for one survivor while the item choice is open: at most as many as the grade's
// usable slots, only types in stock. Set up from the survivor's usable slots (a type without stock is not
// chosen); written back only when the choice closes, in type order.
class ItemChoice {
public:
    using Stocks = std::array<int32_t, SortieRules::kItemTypes>;

    ItemChoice() = default;
    ItemChoice(const PlayerInfo& info, const Stocks& stocks);

    int32_t limit() const { return limit_; }
    int32_t stock(int32_t type) const;
    bool chosen(int32_t type) const;
    int32_t ChosenCount() const;
    // Some type is in stock.
    bool AnyStock() const;

    // Below the limit the type flips; at the limit a chosen type is unchosen and another stays as it is.
    // A type without stock or a number that is no type changes nothing. True when something changed.
    bool Toggle(int32_t type);

    // All three slots -1, then the chosen types in type order.
    void WriteBack(PlayerInfo& info) const;

private:
    int32_t limit_ = 1;
    Stocks stocks_{};
    std::array<bool, SortieRules::kItemTypes> chosen_{};
};
