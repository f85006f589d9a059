#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

// One named group of sprites on a resource pool; an empty slot holds none.
struct SpriteAtlasEntry {
    std::string atlasName;
    std::vector<std::optional<platform::Sprite>> sprites;
};
