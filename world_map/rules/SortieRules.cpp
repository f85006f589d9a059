/*
 * Answers a sortie's questions from its arguments, World and PlayerInfo, and writes to none of
 * them. The item functions rest on one numbering: Stock uses a type number as an index into the
 * array that Stocks builds, after IsItemType has bounded it to 0-7.
 */
#include "world_map/rules/SortieRules.h"

#include <algorithm>

#include "game_state/records/PlayerInfo.h"
#include "game_state/world/World.h"

std::optional<int32_t> SortieRules::BestWeaponType(BattleMode_Type mode, int32_t favourite, int32_t stage,
                                                   int32_t mapNumber, int32_t mapBest) {
    switch (mode) {
        case BattleMode_Type::SearchMode:
            return mapBest;
        // The -2 cancels the two steps of map number 1. Favourite 3 at stage 2 of map number 2
        // gives (3 + 2 + 4 - 2) % 4 = 3.
        case BattleMode_Type::StageMode:
            // C++'s remainder keeps the sign of the dividend, as the rule wants.
            return (favourite + stage + 2 * mapNumber - 2) % kWeaponTypes;
        default:
            return std::nullopt;
    }
}

int32_t SortieRules::UsableSlots(int32_t grade) {
    if (grade <= 0) {
        return 1;
    }
    return grade <= 2 ? 2 : 3;
}

std::optional<int32_t> SortieRules::Stock(const World& world, int32_t type) {
    if (!IsItemType(type)) {
        return std::nullopt;
    }
    return Stocks(world)[static_cast<std::size_t>(type)];
}

std::array<int32_t, SortieRules::kItemTypes> SortieRules::Stocks(const World& world) {
    // The position is the type number, armour 0 to compensator 7; a reordered list would make
    // Stock return another item's count.
    return {world.CountArmor(), world.CountBomb(),  world.CountKnife(),    world.CountCan(),
            world.CountGrip(),  world.CountScope(), world.CountMagazine(), world.CountCompensator()};
}

std::array<int32_t, SortieRules::kSlots> SortieRules::Slots(const PlayerInfo& info) {
    return {info.playerItemSlot01, info.playerItemSlot02, info.playerItemSlot03};
}

bool SortieRules::AnySlotSet(const PlayerInfo& info) {
    const std::array<int32_t, kSlots> slots = Slots(info);
    // Only -1 means empty; 0 is a valid item type and counts as set.
    return std::any_of(slots.begin(), slots.end(), [](int32_t slot) { return slot != -1; });
}

bool SortieRules::CurrentSurvivorCanGo(const World& world) {
    const PlayerInfo* current = world.currentPlayerInfo.get();
    // The null test must stay ahead of the two state reads.
    return world.GetEnablePlayerCount() > 0 && current != nullptr && current->stateSerum != 1 &&
           current->stateDispatch != 1;
}
