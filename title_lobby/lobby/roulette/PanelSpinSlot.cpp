/*
 * Copies the world place and turn of one of the roulette's slotTransform entries onto this
 * picture, so it lands there whatever its own parent is.
 */
#include "title_lobby/lobby/roulette/PanelSpinSlot.h"

#include "platform/scene/GameObject.h"
#include "title_lobby/lobby/roulette/PanelSpin.h"

void PanelSpinSlot::ImageTextChange(int32_t value) {
    const PanelSpin* spin = _PanelSpin.get();
    if (spin == nullptr || value < 0 || static_cast<std::size_t>(value) >= spin->slotTransform.size()) {
        return;
    }
    const platform::GameObject* position = spin->slotTransform[static_cast<std::size_t>(value)].get();
    // An unset or destroyed place leaves the picture where it was.
    if (position == nullptr) {
        return;
    }
    platform::Transform& picture = gameObject().transform();
    picture.position(position->transform().position());
    picture.eulerZ(position->transform().eulerZ());
}
