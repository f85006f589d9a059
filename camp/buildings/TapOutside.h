#pragma once

#include "platform/scene/GameObject.h"

namespace camp {

// The rule of the popups that close on a press outside them: the primary pointer went down this frame
// while not over the popup. Some popups also stay open when a control of theirs lies under the pointer.
// The press that showed the popup (on its building or its button) is not one outside it.
class TapOutside {
public:
    // Each showing: appends the popup to the lobby's back-key list, so the back key closes it, and lets
    // the first frame's press pass.
    void Shown(platform::GameObject& popup);
    // The primary button went down this frame away from the popup (isEnter false), and, when
    // controlsCount, not over one of the popup's own controls.
    bool PressedOutside(const platform::GameObject& popup, bool isEnter, bool controlsCount);
    // A control (selectable) of the popup or of its descendants lies under the pointer.
    static bool IsPointerOverChildUI(const platform::GameObject& popup);

private:
    bool justShown_ = false;
};

}  // namespace camp
