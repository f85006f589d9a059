#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/BoundedLog.h"
#include "platform/scene/Behaviour.h"

namespace platform {

// The background-music playlist of the scene, when it has one: it knows the clip it plays by name and
// can be told to play a clip by name. Nothing is heard; the requests are recorded for tests.
class PlaylistController : public Behaviour {
public:
    // The first active playlist controller in the loaded scenes, or null when there is none.
    static PlaylistController* Instance();

    const std::optional<std::string>& currentClip() const { return currentClip_; }
    // Makes the clip current and (re)starts it. An empty name is ignored.
    void PlayClipByName(std::string_view name);
    // No clip current any more.
    void StopPlaylist() { currentClip_.reset(); }

    // The names PlayClipByName was given, oldest first.
    const BoundedLog<std::string>& requests() const { return requests_; }

private:
    std::optional<std::string> currentClip_;
    BoundedLog<std::string> requests_;
};

}  // namespace platform
