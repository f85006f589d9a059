#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"

namespace platform {

// Read-only questions that tests ask about a UI tree.
class UiQuery {
public:
    // Active in the hierarchy, every canvas at or above it enabled, and no enabled canvas group at or
    // above it fully transparent.
    static bool IsShown(const GameObject& object);
    // The object's own graphic alpha (1 without a graphic) times the alphas of the enabled canvas groups
    // at or above it.
    static float VisibleAlpha(const GameObject& object);
    // The text of the first label at or below the object (inactive ones included), or none.
    static std::optional<std::string> LabelText(const GameObject& object);
    static std::vector<std::string> ChildNames(const GameObject& object);

    // The component of type T on the object at the path below the root ("a/b"); null when either is
    // missing. An empty path names the root itself.
    template <class T>
    static T* Find(const GameObject& root, std::string_view path) {
        const GameObject* object = path.empty() ? &root : root.FindChild(path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
};

}  // namespace platform
