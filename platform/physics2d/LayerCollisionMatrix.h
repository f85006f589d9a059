/*
 * Stores one 32-bit row per layer, in which bit n set means that layer n is ignored.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/physics2d/LayerMask.h"

namespace platform {

// Which pairs of layers ignore each other for trigger overlaps; by default none does.
class LayerCollisionMatrix {
public:
    void Ignore(int layerA, int layerB, bool ignore) {
        if (!LayerMask::IsValid(layerA) || !LayerMask::IsValid(layerB)) {
            return;
        }
        // Both directions are written, so Ignores needs to read only one row: ignoring 8 and 11
        // sets bit 11 of row 8 and bit 8 of row 11.
        Set(layerA, layerB, ignore);
        Set(layerB, layerA, ignore);
    }
    bool Ignores(int layerA, int layerB) const {
        return LayerMask::IsValid(layerA) && LayerMask::IsValid(layerB) &&
               (rows_[static_cast<std::size_t>(layerA)] >> layerB & 1u) != 0;
    }

private:
    void Set(int row, int bit, bool on) {
        std::uint32_t& r = rows_[static_cast<std::size_t>(row)];
        r = on ? r | (1u << bit) : r & ~(1u << bit);
    }

    std::array<std::uint32_t, LayerMask::kLayerCount> rows_{};
};

}  // namespace platform
