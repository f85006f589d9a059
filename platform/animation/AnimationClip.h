#pragma once

#include <string>
#include <vector>

namespace platform {

// A named moment inside an animation at which the animation data raises an event ("StepLeft",
// "RollEnd", …).
struct AnimationKey {
    std::string name;
    float time = 0.f;  // seconds from the animation's start

    bool operator==(const AnimationKey&) const = default;
};

// What the content table knows of one animation: its length and its key-frame events, in time order.
struct AnimationClip {
    std::string name;
    float length = 0.f;  // seconds
    std::vector<AnimationKey> keys;
};

}  // namespace platform
