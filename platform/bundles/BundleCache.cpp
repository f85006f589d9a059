/*
 * Keeps a catalog text and bundle files on disk and decides which bundles have to be fetched
 * again. Check compares each expected bundle with the file at its path, and Store admits new bytes
 * only after the same size and hash tests. The object holds just two paths; what is known of
 * hashed files travels through the arguments and results, so a caller passes earlier states back
 * in to avoid hashing again.
 */
#include "platform/bundles/BundleCache.h"

#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/bundles/Sha256.h"
#include "platform/storage/FileSystem.h"

namespace platform::detail {

namespace fs = std::filesystem;

// The folder is built from root_, as the parameter has been moved from by then; this relies on
// root_ being declared before bundles_.
BundleCache::BundleCache(fs::path root) : root_(std::move(root)), bundles_(root_ / "bundles") {}

std::optional<fs::path> BundleCache::BundlePath(const std::string& id) const {
    return FileSystem::ResolveUnder(bundles_, id + ".bundle");
}

std::optional<std::string> BundleCache::Prepare() const {
    if (!FileSystem::CreateDirectories(bundles_)) {
        throw std::runtime_error("the bundle cache folder cannot be made at " + bundles_.string());
    }
    if (!FileSystem::Exists(CatalogPath())) {
        return std::nullopt;
    }
    return FileSystem::ReadText(CatalogPath());
}

bool BundleCache::WriteCatalog(const std::string& text) const {
    return FileSystem::WriteAtomic(CatalogPath(), text);
}

std::optional<BundleCache::FileState> BundleCache::StateOf(const fs::path& path, const KnownFiles& known) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const auto size = static_cast<std::int64_t>(fs::file_size(path, error));
    const fs::file_time_type modified = fs::last_write_time(path, error);
    if (error) {
        return std::nullopt;
    }
    // Size and time of change must both match for the stored hash to be reused; if either differs,
    // the whole file is read and hashed.
    if (const auto it = known.find(path.string());
        it != known.end() && it->second.size == size && it->second.modified == modified) {
        return it->second;
    }
    const std::optional<std::string> bytes = FileSystem::ReadText(path);
    if (!bytes) {
        return std::nullopt;
    }
    return FileState{size, modified, Sha256::Hex(*bytes)};
}

BundleCache::CheckResult BundleCache::Check(const std::vector<Expected>& bundles,
                                            const KnownFiles& known) const {
    std::error_code error;
    // A folder that does not exist passes here, and files that are not found are then listed as
    // missing.
    if (fs::exists(bundles_, error) && !fs::is_directory(bundles_, error)) {
        throw std::runtime_error("the bundle cache is not a folder: " + bundles_.string());
    }
    CheckResult result;
    for (const Expected& bundle : bundles) {
        const std::optional<FileState> state = StateOf(bundle.path, known);
        if (state) {
            // The state is recorded even when it does not match the catalog, so a wrong file that
            // stays unchanged need not be hashed again.
            result.seen[bundle.path.string()] = *state;
        }
        // The hashes are compared as text, so both sides must use the same letter case.
        if (!state || state->size != bundle.size || state->sha256 != bundle.sha256) {
            result.missing.push_back(bundle);
        }
    }
    return result;
}

BundleCache::StoreResult BundleCache::Store(const Expected& bundle, const std::string& bytes) {
    // The cheap size test comes first, so bytes of the wrong length are refused without being
    // hashed.
    if (static_cast<std::int64_t>(bytes.size()) != bundle.size) {
        return {false,
                std::to_string(bytes.size()) + " bytes arrived where the catalog has " +
                    std::to_string(bundle.size),
                {}};
    }
    std::string sha256 = Sha256::Hex(bytes);
    if (sha256 != bundle.sha256) {
        return {false, "its SHA-256 differs from the catalog's", {}};
    }
    if (!FileSystem::WriteAtomic(bundle.path, bytes)) {
        return {false, "it could not be written to the cache", {}};
    }
    std::error_code error;
    // If the time cannot be read, the call gives the minimum time value; a later check given this
    // state then finds a different time and hashes the file.
    const fs::file_time_type modified = fs::last_write_time(bundle.path, error);
    return {true, "", {bundle.size, modified, std::move(sha256)}};
}

}  // namespace platform::detail
