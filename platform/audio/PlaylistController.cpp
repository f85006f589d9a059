/*
 * Makes a requested clip current and logs its name, adding to the log even when that clip is
 * already current.
 */
#include "platform/audio/PlaylistController.h"

#include "platform/scene/Object.h"

namespace platform {

PlaylistController* PlaylistController::Instance() {
    return Object::FindFirstObjectByType<PlaylistController>();
}

void PlaylistController::PlayClipByName(std::string_view name) {
    if (name.empty()) {
        return;
    }
    currentClip_ = std::string(name);
    requests_.Add(std::string(name));
}

}  // namespace platform
