#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game_state/world/BattleMode_Type.h"

class PlayerInfo;
class World;

// The rules of a sortie's preparation, over World alone: the best weapon type of a search or a stage, how
// many item slots a grade may use, the stock of a battle item and whether a survivor may go.
class SortieRules {
public:
    static constexpr int32_t kItemTypes = 8;
    static constexpr int32_t kWeaponTypes = 4;
    static constexpr int32_t kSlots = 3;

    // Search: the map's best type of the day (mapBest). Stage: the favourite type on the first stage of
    // map icon 1, one type further per stage and two per map icon, the remainder taking the sign of its
    // left operand (a favourite of -1 may give -1). Any other mode: none, the caller keeps what it had.
    static std::optional<int32_t> BestWeaponType(BattleMode_Type mode, int32_t favourite, int32_t stage,
                                                 int32_t mapNumber, int32_t mapBest);
    // Item slots a survivor of the grade may fill: 1 at grade 0, 2 at grades 1 and 2, else 3.
    static int32_t UsableSlots(int32_t grade);

    static bool IsWeaponType(int32_t type) { return type >= 0 && type < kWeaponTypes; }
    static bool IsItemType(int32_t type) { return type >= 0 && type < kItemTypes; }

    // The stock of the battle item type; none for a number that is no type.
    static std::optional<int32_t> Stock(const World& world, int32_t type);
    // The stocks of all eight types, in type order.
    static std::array<int32_t, kItemTypes> Stocks(const World& world);
    // The survivor's three item slots, in order.
    static std::array<int32_t, kSlots> Slots(const PlayerInfo& info);
    // True when any of the survivor's slots holds something.
    static bool AnySlotSet(const PlayerInfo& info);

    // The current survivor may go: some survivor is at home and healthy, and the current one is neither
    // infected nor away on dispatch.
    static bool CurrentSurvivorCanGo(const World& world);
};
