/*
 * Translates between layer names and numbers through one constant table and builds masks from
 * names.
 */
#include "platform/physics2d/LayerMask.h"

#include <array>
#include <string>

#include "platform/Log.h"

namespace platform {

namespace {

// Entries not set here stay empty, which marks the layer as unnamed.
constexpr std::array<std::string_view, LayerMask::kLayerCount> kLayerNames = [] {
    std::array<std::string_view, LayerMask::kLayerCount> names{};
    names[0] = "Default";
    names[5] = "UI";
    names[8] = "Head";
    names[9] = "Body";
    names[10] = "HitZone";
    names[11] = "Shield";
    return names;
}();

}  // namespace

std::optional<int> LayerMask::NameToLayer(std::string_view name) {
    // Without this check an empty name would match layer 1, the first unnamed entry.
    if (name.empty()) {
        return std::nullopt;
    }
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (kLayerNames[static_cast<std::size_t>(layer)] == name) {
            return layer;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> LayerMask::LayerToName(int layer) {
    // The range check comes first because it guards the index.
    if (!IsValid(layer) || kLayerNames[static_cast<std::size_t>(layer)].empty()) {
        return std::nullopt;
    }
    return kLayerNames[static_cast<std::size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        if (const auto layer = NameToLayer(name)) {
            // Bits accumulate: "Head" and "Body" give 256 | 512 = 768, and a repeated name changes
            // nothing.
            mask.value |= Of(*layer).value;
        } else {
            Log::Warning("[Physics2D] No layer is named \"" + std::string(name) + "\"");
        }
    }
    return mask;
}

}  // namespace platform
