#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::detail {

// The asset-bundle system's files under the data folder: "<root>/catalog.json", the catalog in force,
// and "<root>/bundles/<id>.bundle", one verified bundle per id. Every write is atomic and every path is
// resolved inside its folder. The static functions do the file work and run on pool workers.
class BundleCache {
public:
    // A bundle of the catalog, as far as the cache checks it.
    struct Expected {
        std::string id;
        std::string address;
        std::filesystem::path path;
        std::int64_t size = 0;
        std::string sha256;
    };
    // What a cached file held when it was last hashed: a file with the same size and time of change is
    // not read again.
    struct FileState {
        std::int64_t size = 0;
        std::filesystem::file_time_type modified;
        std::string sha256;
    };
    // By path.
    using KnownFiles = std::map<std::string, FileState>;

    struct CheckResult {
        // The bundles not in the cache with the catalog's size and hash, in the order asked.
        std::vector<Expected> missing;
        // The state of every file hashed or confirmed by the check.
        KnownFiles seen;
    };
    struct StoreResult {
        bool stored = false;
        // Why the bytes were refused or not written.
        std::string error;
        FileState state;
    };

    explicit BundleCache(std::filesystem::path root);

    std::filesystem::path CatalogPath() const { return root_ / "catalog.json"; }
    const std::filesystem::path& bundlesFolder() const { return bundles_; }
    // Where the bundle of an id is kept; nothing for an id that would leave the folder.
    std::optional<std::filesystem::path> BundlePath(const std::string& id) const;

    // Makes the folders and reads the cached catalog's text (nothing when there is none). Throws
    // std::runtime_error when the folders cannot be made.
    std::optional<std::string> Prepare() const;
    bool WriteCatalog(const std::string& text) const;
    // Throws std::runtime_error when the bundle folder is there but is not a folder.
    CheckResult Check(const std::vector<Expected>& bundles, const KnownFiles& known) const;
    // Keeps the bytes as the bundle's file when they have the catalog's size and SHA-256; otherwise
    // nothing is written and no file of it is left behind.
    static StoreResult Store(const Expected& bundle, const std::string& bytes);

private:
    static std::optional<FileState> StateOf(const std::filesystem::path& path, const KnownFiles& known);

    std::filesystem::path root_;
    std::filesystem::path bundles_;
};

}  // namespace platform::detail
