/*
 * Resolves the path to an object and leaves the press to its Button; a missing object or button
 * gives false.
 */
#include "platform/ui/PressByName.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace platform {

bool PressByName(std::string_view path) {
    GameObject* object = GameObject::Find(path);
    Button* button = object != nullptr ? object->GetComponent<Button>() : nullptr;
    return button != nullptr && button->Press();
}

}  // namespace platform
