#pragma once

#include "platform/scene/Behaviour.h"

// The buttons of the tutorial's popups, on the popup's root: the key-point guide's close, and the store
// review's yes and no. Each clears the step and closes the popup.
class Popup_Tutorial : public platform::Behaviour {
public:
    // Shows the cross-promotion when the service has it on.
    void ClickPopupTutorial();
    // Opens the app's store page first.
    void ClickPopupReviewOK();
    // The store hand follows when the review was the step before the store's.
    void ClickPopupReviewNo();
};
