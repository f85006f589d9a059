#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/EngineSystem.h"
#include "platform/render/Sprite.h"

namespace platform {

class Engine;

// The engine's list of picture resources: resource path ("Building_Atlas", "UI/Icon_cap") → the sprites
// cut from the picture there, in order (a sheet holds many, a single picture one). It is read once, when
// first used, from the resource "Sprites" when there is one — a JSON object
// { "<path>": ["<sprite name>", …], … } — and code and tests may add pictures at any time. A path the
// catalogue lacks is a missing resource.
class SpriteCatalog final : public EngineSystem {
public:
    static constexpr std::string_view kResourceName = "Sprites";

    explicit SpriteCatalog(Engine& engine);
    void Step(FramePhase) override {}

    // Adds or replaces a picture; an empty path, no sprites or an empty sprite name is refused with a
    // warning (false).
    bool Register(std::string_view path, std::vector<std::string> spriteNames);
    // Takes the pictures of a catalogue text; entries that are not a path with a list of names are skipped
    // with a warning, and text that is not a JSON object adds nothing. The count of pictures taken.
    std::size_t AddManifest(std::string_view json);

    // The first sprite of the picture at the path (a single picture's only one), or none.
    std::optional<Sprite> Load(std::string_view path) const;
    // Every sprite of the picture at the path, in order; empty when there is none.
    std::vector<Sprite> LoadAll(std::string_view path) const;
    std::size_t size() const { return pictures_.size(); }

private:
    std::map<std::string, std::vector<Sprite>, std::less<>> pictures_;
};

}  // namespace platform
