#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/EngineSystem.h"
#include "platform/animation/AnimationClip.h"

namespace platform {

class Engine;

// The engine's table of animation data: for each animation its length and key-frame events. Skeletons
// and animators look their animations up here instead of reading animation files.
//
// An animation may belong to one skeleton's data ("Zombie_Doctor" + "animation") or be shared by name
// alone; a look-up tries the skeleton's own entry first, then the shared one. An animation that is in
// neither plays with the default length and no events; the first look-up of each such name logs a
// warning.
class AnimationContent final : public EngineSystem {
public:
    static constexpr float kDefaultLength = 1.f;

    explicit AnimationContent(Engine& engine);
    void Step(FramePhase) override {}

    // Adds or replaces an animation; its events are kept. A negative or non-finite length is refused
    // with a warning (false).
    bool Register(std::string_view animation, float lengthSeconds, std::string_view skeletonData = {});
    // Adds a key-frame event to a registered animation. An unknown animation, or a time outside 0…length,
    // is refused with a warning (false).
    bool AddEvent(std::string_view animation, std::string_view eventName, float timeSeconds,
                  std::string_view skeletonData = {});

    // The registered animation, or none.
    std::optional<AnimationClip> Find(std::string_view animation, std::string_view skeletonData = {}) const;
    // The registered animation, or the default one (logged once per name).
    AnimationClip Clip(std::string_view animation, std::string_view skeletonData = {});
    float Length(std::string_view animation, std::string_view skeletonData = {}) {
        return Clip(animation, skeletonData).length;
    }

    float defaultLength() const { return defaultLength_; }
    void defaultLength(float seconds);

private:
    using Key = std::pair<std::string, std::string>;  // skeleton data ("" when shared), animation
    const AnimationClip* Lookup(std::string_view animation, std::string_view skeletonData) const;

    std::map<Key, AnimationClip> clips_;
    std::set<std::string> warned_;
    float defaultLength_ = kDefaultLength;
};

}  // namespace platform
