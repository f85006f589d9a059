/*
 * Start launches a timed routine that ends in ClickClose, the same call that destroys the popup
 * when the player closes it.
 */
#include "battle/popups/PopupWarningArcade.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/tasks/Wait.h"

void PopupWarningArcade::Start() {
    StartCoroutine(CoClose());
}

void PopupWarningArcade::ClickClose() {
    platform::Object::Destroy(gameObject());
}

platform::Routine PopupWarningArcade::CoClose() {
    co_await platform::WaitForSeconds(kShowSeconds);
    ClickClose();
}
