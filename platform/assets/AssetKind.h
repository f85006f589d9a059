#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The kinds of asset the engine loads by path or by key. Catalogs and bundles name them as text.
enum class AssetKind { Text, Data, Texture, Template };

// "Text", "Data", "Texture", "Template".
std::string_view AssetKindName(AssetKind kind);
// Nothing for a name that is no kind.
std::optional<AssetKind> AssetKindFromName(std::string_view name);

}  // namespace platform
