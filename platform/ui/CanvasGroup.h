#pragma once

#include <algorithm>

#include "platform/scene/Behaviour.h"

namespace platform {

// Applies to its object and everything below it, while enabled: the alpha multiplies theirs, a group
// that is not interactable makes every control below it non-interactable, and a group that does not
// block raycasts lets touches pass through its whole tree.
class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void alpha(float value) { alpha_ = std::clamp(value, 0.f, 1.f); }
    bool interactable() const { return interactable_; }
    void interactable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void blocksRaycasts(bool value) { blocksRaycasts_ = value; }

private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace platform
