#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace camp {

// What a slot of the survivor grid shows beyond the survivors: an owned empty slot, the one slot for
// sale, or nothing.
enum class SlotFace { Hidden, Empty, ForSale };

// The survivor slots: how many there may be, what the next one costs and which camp levels it needs.
// The grid shows every owned slot and every survivor (gifts may bring more survivors than slots); the
// slot for sale follows the last one shown and sells slot `owned`.
class SlotRules {
public:
    static constexpr int32_t kMaxSlots = 100;
    static constexpr std::string_view kBothLowTerm = "Error_AddSlot_01";
    static constexpr std::string_view kFoodLowTerm = "Error_AddSlot_02";
    static constexpr std::string_view kWaterLowTerm = "Error_AddSlot_03";
    static constexpr std::string_view kNoCapTerm = "병뚜껑이 부족합니다.";
    static constexpr std::string_view kAddedTerm = "생존자 슬롯이 추가되었습니다.";

    // The cap price of slot n (from 0): 5 for the sixth, 50 from the fifteenth on.
    static int32_t Price(int32_t n);
    // The bullet price of the survivor list's slot for sale at row n (from 0): 100 for the sixth slot,
    // rising to 2500 for the fifteenth, 3000 for any other.
    static int32_t BulletPrice(int32_t n);
    // The number of slots the grid shows: the owned ones, or more when more survivors are owned.
    static int32_t Shown(int32_t owned, int32_t survivors);
    // The face of grid position n beyond the survivors, with `shown` slots shown and `owned` owned.
    static SlotFace Face(int32_t n, int32_t shown, int32_t owned);
    // The refusal term for buying slot n with the food store and water tank at their stored levels, or
    // nothing when both are high enough.
    static std::optional<std::string_view> BuildingGate(int32_t n, int32_t foodLevel, int32_t waterLevel);
};

}  // namespace camp
