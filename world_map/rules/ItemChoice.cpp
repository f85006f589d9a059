/*
 * Holds the choice as one flag per item type beside a copy of the stocks, and touches the survivor
 * only in WriteBack. Slot order is therefore lost: what returns is sorted by type.
 */
#include "world_map/rules/ItemChoice.h"

#include <algorithm>

#include "game_state/records/PlayerInfo.h"

ItemChoice::ItemChoice(const PlayerInfo& info, const Stocks& stocks)
    : limit_(SortieRules::UsableSlots(info.playerGrade)), stocks_(stocks) {
    const std::array<int32_t, SortieRules::kSlots> slots = SortieRules::Slots(info);
    // Slots past the limit are not read. An empty slot (-1) has stock 0 and is skipped, and a type
    // held twice sets one flag.
    for (int32_t slot = 0; slot < limit_; ++slot) {
        const int32_t type = slots[static_cast<std::size_t>(slot)];
        if (stock(type) > 0) {
            chosen_[static_cast<std::size_t>(type)] = true;
        }
    }
}

int32_t ItemChoice::stock(int32_t type) const {
    return SortieRules::IsItemType(type) ? stocks_[static_cast<std::size_t>(type)] : 0;
}

bool ItemChoice::chosen(int32_t type) const {
    return SortieRules::IsItemType(type) && chosen_[static_cast<std::size_t>(type)];
}

int32_t ItemChoice::ChosenCount() const {
    return static_cast<int32_t>(std::count(chosen_.begin(), chosen_.end(), true));
}

bool ItemChoice::AnyStock() const {
    return std::any_of(stocks_.begin(), stocks_.end(), [](int32_t count) { return count != 0; });
}

bool ItemChoice::Toggle(int32_t type) {
    // Also turns away numbers that are no type, so the index below is in range.
    if (stock(type) == 0) {
        return false;
    }
    bool& entry = chosen_[static_cast<std::size_t>(type)];
    // With limit 2 and types 0 and 3 chosen, 5 is refused, while 3 is freed and makes room.
    if (ChosenCount() < limit_ || entry) {
        entry = !entry;
        return true;
    }
    return false;
}

void ItemChoice::WriteBack(PlayerInfo& info) const {
    std::array<int32_t*, SortieRules::kSlots> slots = {&info.playerItemSlot01, &info.playerItemSlot02,
                                                       &info.playerItemSlot03};
    for (int32_t* slot : slots) {
        *slot = -1;
    }
    // Types 6 and 1 chosen give the slots 1, 6, -1.
    std::size_t next = 0;
    for (int32_t type = 0; type < SortieRules::kItemTypes && next < slots.size(); ++type) {
        if (chosen(type)) {
            *slots[next++] = type;
        }
    }
}
