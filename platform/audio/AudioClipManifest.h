#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/EngineSystem.h"
#include "platform/audio/AudioClip.h"

namespace platform {

class Engine;

// The engine's list of sound resources: resource path ("Sounds/common_btn_in") → length in seconds.
// It is read once, when first used, from the resource "AudioClips" when there is one — a JSON object
// { "<path>": <seconds>, … } — and code and tests may add clips at any time. A path the manifest lacks
// is a missing resource.
class AudioClipManifest final : public EngineSystem {
public:
    static constexpr std::string_view kResourceName = "AudioClips";

    explicit AudioClipManifest(Engine& engine);
    void Step(FramePhase) override {}

    // Adds or replaces a clip; an empty path or a negative or non-finite length is refused with a
    // warning (false).
    bool Register(std::string_view path, float lengthSeconds);
    // Takes the clips of a manifest text; entries that are not a path with a length are skipped with a
    // warning, and text that is not a JSON object adds nothing. The count of clips taken.
    std::size_t AddManifest(std::string_view json);

    // The clip at the path, or none.
    std::optional<AudioClip> Load(std::string_view path) const;
    std::size_t size() const { return clips_.size(); }

private:
    std::map<std::string, AudioClip, std::less<>> clips_;
};

}  // namespace platform
