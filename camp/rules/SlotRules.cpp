#include "camp/rules/SlotRules.h"

#include <algorithm>

namespace camp {

int32_t SlotRules::Price(int32_t n) {
    return std::min(5 * n - 20, 50);
}

int32_t SlotRules::Shown(int32_t owned, int32_t survivors) {
    return std::max(owned, survivors);
}

SlotFace SlotRules::Face(int32_t n, int32_t shown, int32_t owned) {
    if (n >= kMaxSlots) {
        return SlotFace::Hidden;
    }
    if (n < shown) {
        return SlotFace::Empty;
    }
    return n == shown && owned < kMaxSlots ? SlotFace::ForSale : SlotFace::Hidden;
}

std::optional<std::string_view> SlotRules::BuildingGate(int32_t n, int32_t foodLevel, int32_t waterLevel) {
    const bool foodLow = foodLevel < n;
    const bool waterLow = waterLevel < n;
    if (foodLow && waterLow) {
        return kBothLowTerm;
    }
    if (foodLow) {
        return kFoodLowTerm;
    }
    if (waterLow) {
        return kWaterLowTerm;
    }
    return std::nullopt;
}

}  // namespace camp
