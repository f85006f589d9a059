/*
 * Decides, frame by frame, whether a press should close a popup. Shown arms a one-call grace
 * period and registers the popup; PressedOutside uses that up, then weighs the press, the caller's
 * hover flag and, on request, the controls under the pointer.
 */
#include "camp/buildings/TapOutside.h"

#include <utility>

#include "platform/ui/PointerInput.h"
#include "platform/ui/Selectable.h"
#include "title_lobby/lobby/MgrPopupObject.h"

namespace camp {
namespace {

// The root counts as within itself, and a null object gives false.
bool IsWithin(const platform::GameObject* object, const platform::GameObject& root) {
    for (; object != nullptr; object = object->parent()) {
        if (object == &root) {
            return true;
        }
    }
    return false;
}

}  // namespace

void TapOutside::Shown(platform::GameObject& popup) {
    justShown_ = true;
    if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
        popups->objPopups().emplace_back(popup);
    }
}

bool TapOutside::PressedOutside(const platform::GameObject& popup, bool isEnter, bool controlsCount) {
    // The first call after Shown clears the flag whether or not anything was pressed, so callers
    // need to poll every frame.
    if (std::exchange(justShown_, false)) {
        return false;
    }
    if (!platform::PointerInput::Current().primaryPressedThisFrame() || isEnter) {
        return false;
    }
    return !(controlsCount && IsPointerOverChildUI(popup));
}

bool TapOutside::IsPointerOverChildUI(const platform::GameObject& popup) {
    const platform::PointerInput& pointer = platform::PointerInput::Current();
    for (const platform::PointerInput::Hit& hit : pointer.RaycastAll(pointer.primaryPosition())) {
        // IsWithin goes first because it rejects a null hit before the component lookup
        // dereferences it.
        if (IsWithin(hit.gameObject, popup) &&
            hit.gameObject->GetComponent<platform::Selectable>() != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace camp
