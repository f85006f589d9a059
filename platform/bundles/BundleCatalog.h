#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Json.h"

namespace platform {

// One asset of a bundle: the key it is loaded by and what kind of asset it is.
struct BundleAsset {
    std::string key;
    std::string kind;
};
CAMPZ_JSON_RECORD(BundleAsset, key, kind)

// One bundle of a catalog.
struct BundleEntry {
    // Names the bundle and its file in the bundle cache: letters, digits, '_', '-' and '.', not first.
    std::string id;
    // Where it is fetched from; the remote folder's placeholder stands where the folder goes.
    std::string address;
    std::int64_t size = 0;
    // 64 hexadecimal digits (kept in lower case).
    std::string sha256;
    std::vector<std::string> labels;
    // Ids of the bundles it needs beside itself.
    std::vector<std::string> dependencies;
    std::vector<BundleAsset> assets;
    // The keys of the scenes it holds.
    std::vector<std::string> scenes;
};
CAMPZ_JSON_RECORD(BundleEntry, id, address, size, sha256, labels, dependencies, assets, scenes)

struct BundleCatalogRead;

// The list of remote bundles ("catalog.json"): a version, which changes whenever the content does, and
// the bundles. Outside input: Read takes only a catalog that validates whole.
struct BundleCatalog {
    // A bundle larger than this is refused by the catalog, as the download could not hold it.
    static constexpr std::int64_t kMaxBundleBytes = 256LL * 1024 * 1024;
    // Where the remote folder goes in the addresses of a catalog (and of the runtime settings).
    static constexpr std::string_view kRemotePathPlaceholder = "GameSettings.RemotePath";

    std::string catalogVersion;
    std::vector<BundleEntry> bundles;

    static BundleCatalogRead Read(std::string_view text);
    static bool IsValidId(std::string_view id);

    // Why the catalog is not valid: an empty version, a bad or repeated id, an empty address, a size
    // below 0 or above kMaxBundleBytes, a hash that is not 64 hexadecimal digits, an empty label, asset
    // key, kind or scene key, or a dependency on no bundle of the catalog or on itself. Nothing when it
    // is valid.
    std::optional<std::string> Fault() const;
    std::string ToText() const;

    const BundleEntry* Find(std::string_view id) const;
    // The first bundle that holds an asset of the key and kind, or a scene of the key; null when none.
    const BundleEntry* FindAsset(std::string_view key, std::string_view kind) const;
    const BundleEntry* FindScene(std::string_view key) const;
    // The bundles a label needs: those that carry it and, before each, everything it depends on; each
    // once. Empty for a label no bundle carries.
    std::vector<const BundleEntry*> BundlesFor(std::string_view label) const;
};
CAMPZ_JSON_RECORD(BundleCatalog, catalogVersion, bundles)

struct BundleCatalogRead {
    std::optional<BundleCatalog> catalog;
    // Why the text was refused; empty when it was read.
    std::string error;
};

}  // namespace platform
