#pragma once

#include <string>

namespace platform {

// A picture as the engine knows it without drawing it: its name, which images and sprite renderers show.
struct Sprite {
    std::string name;

    bool operator==(const Sprite&) const = default;
};

}  // namespace platform
