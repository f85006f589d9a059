#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

// One loot slot of the bottom panel: the picture of a reward kind, or the empty look.
class MapRewardInfo_Item : public platform::Behaviour {
public:
    platform::Ref<platform::Image> image;
    std::vector<platform::Sprite> spriteItems;
    platform::Sprite spriteDefault;

    // The kind's picture; -1 (or a kind without a picture) shows the empty look.
    void SetItem(int32_t id);
};
