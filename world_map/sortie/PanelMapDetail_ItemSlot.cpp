/*
 * Shows one item slot as filled or empty, judged by the current stock. The parts are found by
 * child position, so the order of the children in the layout matters. SetItem can look them up
 * itself when it is called before Awake.
 */
#include "world_map/sortie/PanelMapDetail_ItemSlot.h"

#include "game_state/world/World.h"
#include "platform/ui/Localization.h"
#include "world_map/rules/SortieRules.h"

namespace {

// Gives an empty reference when the child is absent or lacks the component, so callers only have
// to test the reference.
template <class W>
platform::Ref<W> ChildWidget(const platform::GameObject& parent, std::size_t index) {
    if (index >= parent.childCount()) {
        return {};
    }
    W* widget = parent.GetChild(index).GetComponent<W>();
    return widget != nullptr ? platform::Ref<W>(*widget) : platform::Ref<W>();
}

}  // namespace

void PanelMapDetail_ItemSlot::Awake() {
    FindParts();
}

void PanelMapDetail_ItemSlot::FindParts() {
    const platform::GameObject& self = gameObject();
    // With fewer than two children, references already set stay as they are, and the widgets are
    // then sought under whatever objActive holds.
    if (self.childCount() >= 2) {
        objActive = self.GetChild(0);
        objDisable = self.GetChild(1);
    }
    if (const platform::GameObject* active = objActive.get()) {
        textItem = ChildWidget<platform::Text>(*active, 0);
        textCount = ChildWidget<platform::Text>(*active, 1);
        imgItem = ChildWidget<platform::Image>(*active, 2);
    }
}

// Every count given is replaced: a type by its stock, anything else by none.
void PanelMapDetail_ItemSlot::SetItem(int32_t id, int32_t /*count*/) {
    if (!objActive) {
        // Filled before the slot was first shown.
        FindParts();
    }
    // No value means the id is no item type, as with -1. That and a stock of 0 both end in the
    // empty view.
    const std::optional<int32_t> stock = SortieRules::Stock(*World::Instance(), id);
    if (!stock || *stock == 0) {
        ShowFilled(false);
        return;
    }
    ShowFilled(true);
    const auto type = static_cast<std::size_t>(id);
    // The id is a valid type from here on, but the lists come from the layout and may be shorter,
    // so each is checked by itself.
    if (imgItem && type < spriteItems.size()) {
        imgItem->sprite(spriteItems[type].name);
        imgItem->SetNativeSize();
    }
    if (textItem && type < nameItems.size()) {
        textItem->text(platform::Localization::Current().Translate(nameItems[type]));
    }
    if (textCount) {
        textCount->text("X " + std::to_string(*stock));
    }
}

void PanelMapDetail_ItemSlot::ShowFilled(bool filled) {
    if (objActive) {
        objActive->SetActive(filled);
    }
    if (objDisable) {
        objDisable->SetActive(!filled);
    }
}
