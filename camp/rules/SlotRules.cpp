/*
 * Decides what a survivor grid position shows, what the next slot costs in caps or bullets, and
 * whether the camp's buildings allow it. Shown supplies the count that Face compares positions
 * with.
 */
#include "camp/rules/SlotRules.h"

#include <algorithm>
#include <array>

namespace camp {

namespace {

constexpr int32_t kFirstBulletRow = 5;
constexpr std::array<int32_t, 10> kBulletPrices = {100, 200, 300, 500, 700, 1000, 1500, 1500, 2000, 2500};
constexpr int32_t kOtherBulletPrice = 3000;

}  // namespace

// Slot 5 costs 5, slot 10 costs 30, and from slot 14 the cap of 50 holds.
int32_t SlotRules::Price(int32_t n) {
    return std::min(5 * n - 20, 50);
}

int32_t SlotRules::Shown(int32_t owned, int32_t survivors) {
    return std::max(owned, survivors);
}

int32_t SlotRules::BulletPrice(int32_t n) {
    const int32_t entry = n - kFirstBulletRow;
    return entry >= 0 && entry < static_cast<int32_t>(kBulletPrices.size())
               ? kBulletPrices[static_cast<std::size_t>(entry)]
               : kOtherBulletPrice;
}

// With 8 owned and 6 survivors, shown is 8: position 7 is empty, 8 is for sale and 9 is hidden.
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
    // Checked first, or the food term alone would be returned when both levels are below n.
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
