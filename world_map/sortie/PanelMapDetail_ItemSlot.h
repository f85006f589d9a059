#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One battle-item slot of the map detail: the filled view (the object's first child, holding the name,
// the count and the picture as its children 0, 1 and 2) or the empty view (its second child).
class PanelMapDetail_ItemSlot : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> objActive;
    platform::Ref<platform::GameObject> objDisable;
    platform::Ref<platform::Text> textItem;
    platform::Ref<platform::Text> textCount;
    platform::Ref<platform::Image> imgItem;
    // By battle-item type.
    std::vector<platform::Sprite> spriteItems;
    std::vector<std::string> nameItems;

    // A battle-item type shows its stock (the count given is replaced), and with none the empty view, so
    // an equipped item that has run out shows empty; -1 and any number that is no type show empty too.
    void SetItem(int32_t id, int32_t count);

protected:
    void Awake() override;

private:
    void FindParts();
    void ShowFilled(bool filled);
};
