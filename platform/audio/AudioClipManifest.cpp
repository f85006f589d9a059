/*
 * Maps resource paths to clips of known length. Entries from the manifest resource and from code
 * both go through Register, which checks them and lets a later entry replace an earlier one at the
 * same path.
 */
#include "platform/audio/AudioClipManifest.h"

#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/storage/ResourceName.h"
#include "platform/text/Json.h"

namespace platform {

namespace {

constexpr std::string_view kTag = "[Audio] ";

}  // namespace

AudioClipManifest::AudioClipManifest(Engine& engine) {
    // Without the resource the list simply starts empty, and no warning is logged.
    if (auto text = engine.resources().LoadText(kResourceName)) {
        AddManifest(*text);
    }
}

bool AudioClipManifest::Register(std::string_view path, float lengthSeconds) {
    if (path.empty() || ResourceBaseName(path).empty() || !std::isfinite(lengthSeconds) ||
        lengthSeconds < 0.f) {
        Log::Warning(std::string(kTag) + "refused clip \"" + std::string(path) +
                     "\": a resource path and a length of 0 or more seconds are needed");
        return false;
    }
    clips_.insert_or_assign(std::string(path), AudioClip{std::string(ResourceBaseName(path)), lengthSeconds});
    return true;
}

std::size_t AudioClipManifest::AddManifest(std::string_view json) {
    const std::optional<Json> parsed = JsonParse(json);
    if (!parsed || !parsed->is_object()) {
        Log::Warning(std::string(kTag) + "the clip manifest is not a JSON object; no clips taken from it");
        return 0;
    }
    std::size_t taken = 0;
    for (const auto& [path, length] : parsed->items()) {
        // The upper bound is tested as a double, before narrowing: 1e39 is a valid JSON number but
        // does not fit a float.
        const bool isLength = length.is_number() && length.get<double>() <= std::numeric_limits<float>::max();
        if (isLength && Register(path, static_cast<float>(length.get<double>()))) {
            ++taken;
        } else if (!isLength) {
            // Logged only for a bad length, because Register has already warned about the entries
            // it refused.
            Log::Warning(std::string(kTag) + "skipped clip \"" + path +
                         "\" of the manifest: its length is not a number");
        }
    }
    return taken;
}

std::optional<AudioClip> AudioClipManifest::Load(std::string_view path) const {
    auto it = clips_.find(path);
    if (it == clips_.end()) {
        return std::nullopt;
    }
    // The caller gets a copy, which a later Register at the same path does not change.
    return it->second;
}

}  // namespace platform
