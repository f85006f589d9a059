/*
 * Awake settles which copy holds the shared instance_; GetSprite turns a reward id into an item
 * id, builds the icon name from it and scans the list for the first match.
 */
#include "game_state/resources/SpriteControl.h"

#include <array>
#include <string>
#include <utility>

#include "platform/scene/GameObject.h"

namespace {

// Server reward id → item id.
constexpr std::array<std::pair<int32_t, int32_t>, 19> kServerToLocal = {{
    {1001, 102}, {1002, 103}, {1003, 104}, {1004, 105}, {1005, 106}, {1006, 107}, {1007, 100},
    {1008, 101}, {2001, 201}, {2002, 202}, {2003, 203}, {2004, 204}, {2005, 208}, {2006, 206},
    {2007, 207}, {2008, 205}, {4001, 401}, {4002, 402}, {4003, 403},
}};

}  // namespace

void SpriteControl::Awake() {
    if (SpriteControl* existing = instance_.get(); existing != nullptr && existing != this) {
        platform::Object::Destroy(gameObject());
        // Leaves before instance_ is touched, so the first copy stays the shared one.
        return;
    }
    instance_ = this;
    platform::Object::DontDestroyOnLoad(gameObject());
}

std::optional<platform::Sprite> SpriteControl::GetSprite(int32_t idx) const {
    // Reward id 2005 maps to 208, so the name sought is Resource_item_208; an id outside the
    // table, such as 208 itself, is used as it stands.
    const std::string name = std::string(kIconPrefix) + std::to_string(ConvertServerIdxToLocal(idx));
    for (const std::optional<platform::Sprite>& sprite : sprites) {
        if (sprite && sprite->name == name) {
            return sprite;
        }
    }
    return std::nullopt;
}

int32_t SpriteControl::ConvertServerIdxToLocal(int32_t serverIdx) {
    for (const auto& [server, local] : kServerToLocal) {
        if (server == serverIdx) {
            return local;
        }
    }
    return serverIdx;
}
