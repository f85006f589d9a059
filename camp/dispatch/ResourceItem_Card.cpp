/*
 * Shows a loot picture chosen by its index in spriteItem and, separately, a count.
 */
#include "camp/dispatch/ResourceItem_Card.h"

#include <string>

#include "camp/manage/PanelText.h"
#include "platform/scene/GameObject.h"

namespace camp {

void ResourceItem_Card::SetItem(int32_t index) {
    platform::Image* picture = imgResource.get();
    if (picture == nullptr) {
        return;
    }
    const bool known = index >= 0 && static_cast<std::size_t>(index) < spriteItem.size();
    picture->gameObject().SetActive(known);
    if (known) {
        picture->sprite(spriteItem[static_cast<std::size_t>(index)].name);
        // Must follow the sprite assignment, since the size is taken from the picture now set.
        picture->SetNativeSize();
    }
}

void ResourceItem_Card::SetCount(int32_t count) {
    PanelText::Write(textCount, std::to_string(count));
}

}  // namespace camp
