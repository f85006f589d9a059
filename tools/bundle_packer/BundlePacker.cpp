/*
 * Turns a folder described by a manifest into bundle archives and a catalog. PackBundles decodes
 * the manifest, has Pack build each bundle in memory through AddFiles, then gathers the entries
 * into a catalog and validates it. Writing begins only after all of that has succeeded, so bad
 * input leaves the output folder untouched. Errors travel up as text: the helpers report the first
 * one they meet, and PackBundles returns it in place of a catalog.
 */
#include "tools/bundle_packer/BundlePacker.h"

#include <utility>

#include "platform/assets/AssetRecords.h"
#include "platform/bundles/BundleArchive.h"
#include "platform/bundles/Sha256.h"
#include "platform/storage/FileSystem.h"

namespace campz::tools {

namespace {

namespace fs = std::filesystem;

// A finished bundle held in memory: its catalog entry and the exact bytes that the entry's size
// and hash describe.
struct PackedBundle {
    platform::BundleEntry entry;
    std::string bytes;
};

// The files' records, in the order given; the reason when a file does not read as what it is said to be.
std::optional<std::string> AddFiles(const fs::path& source, const std::vector<PackFile>& files, bool scenes,
                                    platform::BundleArchive& archive, platform::BundleEntry& entry) {
    for (const PackFile& file : files) {
        // A path that does not resolve under the source folder gives no text, so it is refused
        // with the same message as a file that cannot be read.
        const std::optional<fs::path> path = platform::FileSystem::ResolveUnder(source, file.file);
        const std::optional<std::string> text =
            path ? platform::FileSystem::ReadText(*path) : std::optional<std::string>();
        if (!text) {
            return "the file \"" + file.file + "\" of bundle \"" + entry.id + "\" does not read";
        }
        const std::optional<platform::AssetKind> assetKind = platform::AssetKindFromName(file.kind);
        // Scenes have no kind of their own, so the manifest's `kind` is ignored for them. For
        // assets this check must come before the dereference of assetKind below.
        if (!scenes && !assetKind) {
            return "the kind \"" + file.kind + "\" of \"" + file.key +
                   "\" is none of Text, Data, Texture, Template";
        }
        std::string error;
        const std::optional<std::string> record = scenes
                                                      ? platform::SceneRecordOfFile(*text, error)
                                                      : platform::AssetRecordOfFile(*assetKind, *text, error);
        if (!record) {
            return "the file \"" + file.file + "\" of bundle \"" + entry.id + "\" is no " +
                   (scenes ? std::string("scene") : file.kind) + ": " + error;
        }
        const std::string kind = scenes ? std::string(platform::BundleArchive::kSceneKind) : file.kind;
        // The archive and the catalog entry are filled in the same pass, so the keys the catalog
        // lists are those the archive holds, in the same order.
        archive.entries.push_back({file.key, kind, *record});
        if (scenes) {
            entry.scenes.push_back(file.key);
        } else {
            entry.assets.push_back({file.key, file.kind});
        }
    }
    return std::nullopt;
}

// Builds one bundle without touching the output folder. On failure it returns nothing and `error`
// holds the reason; on success `error` is left as it was.
std::optional<PackedBundle> Pack(const fs::path& source, const PackBundle& bundle, std::string& error) {
    PackedBundle packed;
    platform::BundleEntry& entry = packed.entry;
    entry.id = bundle.id;
    entry.address =
        std::string(platform::BundleCatalog::kRemotePathPlaceholder) + "/" + bundle.id + ".bundle";
    entry.labels = bundle.labels;
    entry.dependencies = bundle.dependencies;
    platform::BundleArchive archive{bundle.id, {}};
    // Assets go in before scenes, both into the same archive; the flag tells AddFiles which record
    // to make and which list of the entry to extend.
    if (std::optional<std::string> fault = AddFiles(source, bundle.assets, false, archive, entry)) {
        error = std::move(*fault);
        return std::nullopt;
    }
    if (std::optional<std::string> fault = AddFiles(source, bundle.scenes, true, archive, entry)) {
        error = std::move(*fault);
        return std::nullopt;
    }
    // Size and hash are taken from the serialized bytes, so this must follow both AddFiles calls,
    // and the bytes must not change afterwards.
    packed.bytes = archive.ToBytes();
    entry.size = static_cast<std::int64_t>(packed.bytes.size());
    entry.sha256 = platform::Sha256::Hex(packed.bytes);
    return packed;
}

// A version that changes whenever a bundle does.
std::string DerivedVersion(const std::vector<PackedBundle>& bundles) {
    // One line of id and hash per bundle, in manifest order, so reordering the bundles also
    // changes the version.
    std::string hashes;
    for (const PackedBundle& bundle : bundles) {
        hashes.append(bundle.entry.id).append(" ").append(bundle.entry.sha256).append("\n");
    }
    // Keeps the first 16 hexadecimal digits, which is 64 bits of the hash.
    return platform::Sha256::Hex(hashes).substr(0, 16);
}

}  // namespace

BundlePackResult PackBundles(const fs::path& sourceFolder, const fs::path& outputFolder) {
    const std::optional<std::string> manifestText =
        platform::FileSystem::ReadText(sourceFolder / PackManifest::kFileName);
    if (!manifestText) {
        return {std::nullopt, "no " + std::string(PackManifest::kFileName) + " in " + sourceFolder.string()};
    }
    const std::optional<PackManifest> manifest = platform::JsonDecodeText<PackManifest>(*manifestText);
    if (!manifest) {
        return {std::nullopt, std::string(PackManifest::kFileName) + " does not read"};
    }
    // Every bundle is kept in memory until the catalog has passed, so memory use grows with the
    // total size of the bundles.
    std::vector<PackedBundle> packed;
    for (const PackBundle& bundle : manifest->bundles) {
        std::string error;
        std::optional<PackedBundle> one = Pack(sourceFolder, bundle, error);
        if (!one) {
            return {std::nullopt, std::move(error)};
        }
        packed.push_back(std::move(*one));
    }
    platform::BundleCatalog catalog;
    // A version given in the manifest is used as it stands; whoever sets it must change it by hand
    // when the content changes.
    catalog.catalogVersion =
        manifest->catalogVersion.empty() ? DerivedVersion(packed) : manifest->catalogVersion;
    for (const PackedBundle& bundle : packed) {
        catalog.bundles.push_back(bundle.entry);
    }
    if (std::optional<std::string> fault = catalog.Fault()) {
        return {std::nullopt, "the catalog would not validate: " + *fault};
    }
    // The bundles before the catalog that names them, so a store packed in place never lists what it lacks.
    for (const PackedBundle& bundle : packed) {
        // A failure here ends the run with the earlier bundles already written and the catalog
        // file not yet touched.
        if (!platform::FileSystem::WriteAtomic(outputFolder / (bundle.entry.id + ".bundle"), bundle.bytes)) {
            return {std::nullopt, "bundle \"" + bundle.entry.id + "\" could not be written"};
        }
    }
    if (!platform::FileSystem::WriteAtomic(outputFolder / "catalog.json", catalog.ToText())) {
        return {std::nullopt, "the catalog could not be written"};
    }
    return {std::move(catalog), ""};
}

}  // namespace campz::tools
