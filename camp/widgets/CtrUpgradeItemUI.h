#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

// The icon of a promotion material: picture 3 to 10 for the battle items 201 to 208, 1 and 2 for the
// silver and gold badges (402, 403), picture 0 for the bronze badge and any other id.
class CtrUpgradeItemUI : public platform::Behaviour {
public:
    platform::Ref<platform::Image> imgItem;
    std::vector<platform::Sprite> spriteItems;

    static int32_t PictureOf(int32_t id);
    void SetItem(int32_t id);
};
