#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace camp {

// One loot card: a loot picture by its number (the reward tables' picture numbers) and, when the card
// has a count text, a count.
class ResourceItem_Card final : public platform::Behaviour {
public:
    platform::Ref<platform::Image> imgResource;
    std::vector<platform::Sprite> spriteItem;
    platform::Ref<platform::Text> textCount;

    // -1 hides the picture; so does a number the picture list lacks. Any other shows that picture at its
    // own size.
    void SetItem(int32_t index);
    void SetCount(int32_t count);
};

}  // namespace camp
