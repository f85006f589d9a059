#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace platform {

// A set of the 32 object layers as bits (bit n = layer n), as queries take it. Converts to and from a
// plain bit mask. Layer names are the project's fixed table: 0 "Default", 5 "UI", and the enemy hit
// zones 8 "Head", 9 "Body", 10 "HitZone" (the further zone layer, which straight projectiles end on) and
// 11 "Shield".
struct LayerMask {
    static constexpr int kLayerCount = 32;

    std::int32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::int32_t bits) : value(bits) {}    // NOLINT: a bit mask reads as a mask
    constexpr operator std::int32_t() const { return value; }  // NOLINT

    static constexpr LayerMask Everything() { return LayerMask(-1); }
    static constexpr LayerMask Nothing() { return LayerMask(0); }
    // The mask of one layer; empty for a number outside 0..31.
    static constexpr LayerMask Of(int layer) {
        return IsValid(layer) ? LayerMask(static_cast<std::int32_t>(1u << layer)) : Nothing();
    }
    static constexpr bool IsValid(int layer) { return layer >= 0 && layer < kLayerCount; }

    constexpr bool Contains(int layer) const {
        return IsValid(layer) && (static_cast<std::uint32_t>(value) >> layer & 1u) != 0;
    }

    // The layer of a name, or none for a name that no layer has.
    static std::optional<int> NameToLayer(std::string_view name);
    // The name of a layer, or none for an unnamed layer or a number outside 0..31.
    static std::optional<std::string_view> LayerToName(int layer);
    // The mask of the named layers; an unknown name is logged and adds nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace platform
