#pragma once

#include <string>
#include <utility>

#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"

namespace platform {

// Builds UI trees in code, for the templates that screens register: named objects with their rectangle,
// each carrying the widget a screen's field points at.
class UiBuilder {
public:
    // A new object under the parent, its rectangle of the size at the anchored position.
    static GameObject& Child(std::string name, GameObject& parent, Vector2 size, Vector2 anchored = {}) {
        GameObject& object = GameObject::Create(std::move(name), &parent);
        object.transform().sizeDelta(size);
        object.transform().anchoredPosition(anchored);
        return object;
    }

    // The same with one widget of type W on it.
    template <class W>
    static W& Widget(std::string name, GameObject& parent, Vector2 size, Vector2 anchored = {}) {
        return Child(std::move(name), parent, size, anchored).template AddComponent<W>();
    }
};

}  // namespace platform
