/*
 * Paints one digit in the colour its wheel holds at the moment of the call, so changed wheel
 * colours show only after a repaint; without a wheel or an image nothing happens.
 */
#include "title_lobby/lobby/safe/PopupStrongBoxNumSlot.h"

#include "title_lobby/lobby/safe/PopupStrongBox.h"

void PopupStrongBoxNumSlot::ResetColor() {
    const PopupStrongBox* wheel = _PopupStrongBox.get();
    if (platform::Image* image = imageNum.get(); image != nullptr && wheel != nullptr) {
        image->color(wheel->defaultColor);
    }
}

void PopupStrongBoxNumSlot::AciveColor() {
    const PopupStrongBox* wheel = _PopupStrongBox.get();
    if (platform::Image* image = imageNum.get(); image != nullptr && wheel != nullptr) {
        image->color(wheel->activeColor);
    }
}
