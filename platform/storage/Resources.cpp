/*
 * Reduces each asset name to one normal form, then looks it up with the fixed extensions, first
 * among in-memory texts and then on disk. Adding and loading share that reduction, so different
 * spellings of a name meet at one overlay key. A refused name ends the call before any lookup or
 * store.
 */
#include "platform/storage/Resources.h"

#include <array>
#include <utility>

#include "platform/Log.h"
#include "platform/storage/FileSystem.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The name in its lexically normal form ("a/./b" and "a/b" are one asset), or none when it would leave
// the resources folder. A stand-in root checks the shape even when no folder is configured.
std::optional<std::string> NormalName(std::string_view name) {
    const fs::path root("root");
    const auto resolved = FileSystem::ResolveUnder(root, fs::path(name));
    if (!resolved) {
        Log::Warning("[Resources] refused the name \"" + std::string(name) +
                     "\": it leaves the resources folder");
        return std::nullopt;
    }
    return resolved->lexically_relative(root).generic_string();
}

std::array<std::string, 3> Candidates(const std::string& name) {
    return {name + ".json", name + ".txt", name};
}

}  // namespace

Resources::Resources(fs::path root) : root_(std::move(root)) {}

std::optional<std::string> Resources::LoadText(std::string_view name) const {
    const auto normal = NormalName(name);
    if (!normal) {
        return std::nullopt;
    }
    const auto candidates = Candidates(*normal);
    // Every overlay candidate comes before any file: a text added as "menu.txt" wins over
    // "menu.json" on disk.
    for (const std::string& candidate : candidates) {
        if (const auto added = overlay_.find(candidate); added != overlay_.end()) {
            return added->second;
        }
    }
    if (root_.empty()) {
        return std::nullopt;
    }
    for (const std::string& candidate : candidates) {
        if (const auto path = FileSystem::ResolveUnder(root_, candidate)) {
            if (auto text = FileSystem::ReadText(*path)) {
                return text;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::AssetPath(std::string_view key) {
    // Tests whole segments at the start, middle and end: "a/../b" is refused although it stays
    // inside the folder, while "a..b" passes.
    const bool climbs = key == ".." || key.starts_with("../") || key.ends_with("/..") ||
                        key.find("/../") != std::string_view::npos;
    // The explicit length 2 keeps the NUL in the set; without it the literal would end at the
    // backslash.
    if (climbs || key.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) {
        Log::Warning("[Resources] refused the asset path \"" + std::string(key) +
                     "\": it holds \"..\", a backslash or NUL");
        return std::nullopt;
    }
    return NormalName(key);
}

void Resources::AddText(std::string_view name, std::string text) {
    // Adding the same normal name again replaces the earlier text.
    if (auto normal = NormalName(name)) {
        overlay_.insert_or_assign(std::move(*normal), std::move(text));
    }
}

}  // namespace platform
