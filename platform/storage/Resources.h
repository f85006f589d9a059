#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Read-only assets by name from the resources folder given at construction, for example
// "OrvaneLibSettings" or "Prefab/Popup/PopupLoading". A name is tried as "<name>.json", then
// "<name>.txt", then exactly as given; the first regular file wins. Names resolve under the root only: a
// name that is absolute or climbs out is refused with a warning. Texts added with AddText come before
// the files, under the same name rules.
class Resources {
public:
    explicit Resources(std::filesystem::path root);

    std::optional<std::string> LoadText(std::string_view name) const;
    // An in-memory asset, for tests and for content the app builds itself. A refused name is ignored.
    void AddText(std::string_view name, std::string text);

    const std::filesystem::path& root() const { return root_; }

    // The normal form of a path that names a built-in asset by key: the name rule above, and no ".."
    // segment, backslash or NUL at all, since keys come from callers and catalogs. Nothing (with a
    // warning) for a refused one.
    static std::optional<std::string> AssetPath(std::string_view key);

private:
    std::filesystem::path root_;
    std::map<std::string, std::string, std::less<>> overlay_;
};

}  // namespace platform
