#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bundles/BundleCatalog.h"
#include "platform/text/Json.h"

namespace campz::tools {

// What goes into the bundles, read from "pack.json" in the source folder:
//   {"catalogVersion": "…",            (optional: else derived from the bundles' hashes)
//    "bundles": [{"id": "ui", "labels": ["default"], "dependencies": ["common"],
//                 "assets": [{"key": "UI/Title", "kind": "Text", "file": "ui/title.json"}],
//                 "scenes": [{"key": "Scenes/Arena", "file": "scenes/arena.json"}]}]}
// Files are named relative to the source folder and must lie inside it. Each is kept as the record of
// its kind (see platform/assets/AssetRecords.h): a "Text" file is any text; a "Data" file a JSON object;
// a "Texture" file {"width": …, "height": …}; a "Template" file a node tree {"name", "active",
// "position", "rotation", "scale", "components": [{"type", "fields"}], "children"}; a scene file
// {"roots": [node, …]}. A file that does not read as its kind is refused.
struct PackFile {
    std::string key;
    std::string kind;
    std::string file;
};
CAMPZ_JSON_RECORD(PackFile, key, kind, file)

struct PackBundle {
    std::string id;
    std::vector<std::string> labels;
    std::vector<std::string> dependencies;
    std::vector<PackFile> assets;
    std::vector<PackFile> scenes;
};
CAMPZ_JSON_RECORD(PackBundle, id, labels, dependencies, assets, scenes)

struct PackManifest {
    static constexpr std::string_view kFileName = "pack.json";

    std::string catalogVersion;
    std::vector<PackBundle> bundles;
};
CAMPZ_JSON_RECORD(PackManifest, catalogVersion, bundles)

struct BundlePackResult {
    // The catalog written; nothing when the packing failed.
    std::optional<platform::BundleCatalog> catalog;
    std::string error;
};

// Writes "<id>.bundle" for each bundle of the source folder's manifest into the output folder, then
// "catalog.json" with each bundle's size, SHA-256 and address ("GameSettings.RemotePath/<id>.bundle"), so
// the output folder is what the remote store serves. Nothing is written when the manifest, a file or the
// resulting catalog is refused.
BundlePackResult PackBundles(const std::filesystem::path& sourceFolder,
                             const std::filesystem::path& outputFolder);

}  // namespace campz::tools
