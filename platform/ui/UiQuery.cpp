/*
 * Answers visibility questions by walking from an object up through its parents, and reads labels
 * and child names from the tree below. Both visibility queries share GroupAlpha, so they treat
 * canvas groups alike.
 */
#include "platform/ui/UiQuery.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// Groups multiply: two enabled ones at 0.5 give 0.25, and a single one at 0 hides everything below
// it.
float GroupAlpha(const GameObject& object) {
    float alpha = 1.f;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (group->enabled()) {
                alpha *= group->alpha();
            }
        }
    }
    return alpha;
}

}  // namespace

bool UiQuery::IsShown(const GameObject& object) {
    if (!object.activeInHierarchy()) {
        return false;
    }
    // Canvases need their own walk because a disabled canvas component leaves its object active.
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        for (const Canvas* canvas : o->GetComponents<Canvas>()) {
            if (!canvas->enabled()) {
                return false;
            }
        }
    }
    // The object's own graphic alpha is left out here; VisibleAlpha includes it.
    return GroupAlpha(object) > 0.f;
}

float UiQuery::VisibleAlpha(const GameObject& object) {
    const Graphic* graphic = object.GetComponent<Graphic>();
    return (graphic != nullptr ? graphic->alpha() : 1.f) * GroupAlpha(object);
}

std::optional<std::string> UiQuery::LabelText(const GameObject& object) {
    const Text* label = object.GetComponentInChildren<Text>(true);
    if (label == nullptr) {
        // Having no label stays distinct from having one with empty text.
        return std::nullopt;
    }
    return label->text();
}

std::vector<std::string> UiQuery::ChildNames(const GameObject& object) {
    std::vector<std::string> names;
    for (const GameObject* child : object.children()) {
        names.push_back(child->name());
    }
    return names;
}

}  // namespace platform
