/*
 * Keeps a map from resource path to the sprites of that picture. The constructor passes the
 * catalogue resource, if there is one, to AddManifest, which checks the shape of each entry and
 * hands it to Register. Register is the only place that stores pictures, so its checks hold for
 * manifest entries and for direct calls alike. Load and LoadAll return copies, which later
 * registrations do not change.
 */
#include "platform/render/SpriteCatalog.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/text/Json.h"

namespace platform {

namespace {

constexpr std::string_view kTag = "[Sprites] ";

// The names of a catalogue entry, or none when it is not a list of texts.
std::optional<std::vector<std::string>> NamesOf(const Json& entry) {
    if (!entry.is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const Json& name : entry) {
        // One element that is not text rejects the whole list, so a picture is never stored with
        // sprites missing.
        if (!name.is_string()) {
            return std::nullopt;
        }
        names.push_back(name.get<std::string>());
    }
    return names;
}

}  // namespace

SpriteCatalog::SpriteCatalog(Engine& engine) {
    // Without the resource the catalogue simply starts empty, with no warning.
    if (auto text = engine.resources().LoadText(kResourceName)) {
        AddManifest(*text);
    }
}

bool SpriteCatalog::Register(std::string_view path, std::vector<std::string> spriteNames) {
    // Checked before anything is stored, so a refused call leaves an existing picture at that path
    // untouched. It also guarantees that stored lists are never empty.
    const bool namesOk = !spriteNames.empty() && std::none_of(spriteNames.begin(), spriteNames.end(),
                                                              [](const std::string& n) { return n.empty(); });
    if (path.empty() || !namesOk) {
        Log::Warning(std::string(kTag) + "refused picture \"" + std::string(path) +
                     "\": a resource path and at least one sprite, each with a name, are needed");
        return false;
    }
    std::vector<Sprite> sprites;
    sprites.reserve(spriteNames.size());
    for (std::string& name : spriteNames) {
        sprites.push_back(Sprite{std::move(name)});
    }
    // Replaces the whole list for a known path; old and new sprites are not merged.
    pictures_.insert_or_assign(std::string(path), std::move(sprites));
    return true;
}

std::size_t SpriteCatalog::AddManifest(std::string_view json) {
    const std::optional<Json> parsed = JsonParse(json);
    if (!parsed || !parsed->is_object()) {
        Log::Warning(std::string(kTag) +
                     "the sprite catalogue is not a JSON object; no pictures taken from it");
        return 0;
    }
    std::size_t taken = 0;
    for (const auto& [path, entry] : parsed->items()) {
        std::optional<std::vector<std::string>> names = NamesOf(entry);
        // A bad entry does not stop the rest: {"A": ["a"], "B": [], "C": 5} returns 1, with B
        // refused by Register and C skipped here.
        if (!names) {
            Log::Warning(std::string(kTag) + "skipped picture \"" + path +
                         "\" of the catalogue: it is not a list of sprite names");
        } else if (Register(path, std::move(*names))) {
            ++taken;
        }
    }
    return taken;
}

std::optional<Sprite> SpriteCatalog::Load(std::string_view path) const {
    // The map's transparent comparison lets it search by string_view without building a string.
    auto it = pictures_.find(path);
    if (it == pictures_.end()) {
        return std::nullopt;
    }
    // front() relies on Register refusing empty lists.
    return it->second.front();
}

std::vector<Sprite> SpriteCatalog::LoadAll(std::string_view path) const {
    auto it = pictures_.find(path);
    return it == pictures_.end() ? std::vector<Sprite>{} : it->second;
}

}  // namespace platform
