/*
 * Translates asset kinds to text and back by searching one shared table, so the two directions
 * cannot disagree.
 */
#include "platform/assets/AssetKind.h"

#include <array>
#include <utility>

namespace platform {

namespace {

// A new kind needs a row here and a larger count; without a row its name is empty and cannot be
// read back.
constexpr std::array<std::pair<AssetKind, std::string_view>, 4> kNames{{
    {AssetKind::Text, "Text"},
    {AssetKind::Data, "Data"},
    {AssetKind::Texture, "Texture"},
    {AssetKind::Template, "Template"},
}};

}  // namespace

std::string_view AssetKindName(AssetKind kind) {
    for (const auto& [k, name] : kNames) {
        if (k == kind) {
            return name;
        }
    }
    return "";
}

std::optional<AssetKind> AssetKindFromName(std::string_view name) {
    for (const auto& [kind, n] : kNames) {
        // The match is exact, case included: "text" finds nothing.
        if (n == name) {
            return kind;
        }
    }
    return std::nullopt;
}

}  // namespace platform
