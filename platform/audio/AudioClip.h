#pragma once

#include <string>

namespace platform {

// A sound as the engine knows it without decoding it: its name (the last part of its resource path)
// and its length.
struct AudioClip {
    std::string name;
    float length = 0.f;  // seconds

    bool operator==(const AudioClip&) const = default;
};

}  // namespace platform
