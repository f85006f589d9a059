/*
 * Loads built-in assets through a cache keyed by kind and path. A miss goes to Read, which takes
 * templates from the registry and other kinds from resource text. Failed loads are not cached, so
 * the next request tries again.
 */
#include "platform/assets/BuiltinAssets.h"

#include <optional>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/assets/AssetRecords.h"
#include "platform/assets/ObjectTemplate.h"

namespace platform {

std::shared_ptr<const Asset> BuiltinAssets::Load(std::string_view path, AssetKind kind) {
    // Counted first, so refused paths and cache hits count as well.
    ++requests_;
    const std::optional<std::string> normal = Resources::AssetPath(path);
    if (!normal) {
        return nullptr;
    }
    // The kind is part of the key because the typed Load casts without a check: one path asked for
    // as two kinds must give two entries.
    auto key = std::make_pair(kind, *normal);
    if (const auto it = loaded_.find(key); it != loaded_.end()) {
        return it->second;
    }
    std::shared_ptr<const Asset> asset = Read(*normal, kind);
    if (asset) {
        loaded_.emplace(std::move(key), asset);
    }
    return asset;
}

std::shared_ptr<const Asset> BuiltinAssets::Read(const std::string& path, AssetKind kind) const {
    if (kind == AssetKind::Template) {
        const TemplateRegistry::Factory* factory = engine_.templates().Find(path);
        return factory != nullptr ? std::make_shared<const ObjectTemplate>(Asset::NameOf(path), *factory)
                                  : nullptr;
    }
    const std::optional<std::string> text = engine_.resources().LoadText(path);
    // Missing text gives null silently; only text that is there but does not read is logged.
    if (!text) {
        return nullptr;
    }
    std::string error;
    std::shared_ptr<const Asset> asset = ReadBuiltinAssetText(kind, Asset::NameOf(path), *text, error);
    if (!asset) {
        Log::Warning("[Resources] \"" + path + "\" is no " + std::string(AssetKindName(kind)) +
                     " asset: " + error);
    }
    return asset;
}

Task<void> BuiltinAssets::UnloadUnusedAssetsAsync() {
    // A count of 1 means that only this map still holds the asset.
    std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() == 1; });
    co_return;
}

}  // namespace platform
