/*
 * Writes a received item's count into its row, finding the text by child position; rows with fewer
 * children stay unchanged.
 */
#include "world_map/gift/PopupPakageGetItem.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

void PopupPakageGetItem::ItemSetting(int32_t count) {
    const auto& children = gameObject().children();
    if (children.size() < 2) {
        return;
    }
    if (platform::Text* text = children[1]->GetComponent<platform::Text>()) {
        text->text(std::to_string(count));
    }
}
