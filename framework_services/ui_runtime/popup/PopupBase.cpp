/*
 * Connects a popup to its canvas, its optional animation and its manager. Init looks up the first
 * two on the popup's own object, Show and Close drive the animation when there is one, and
 * destruction notifies the manager.
 */
#include "framework_services/ui_runtime/popup/PopupBase.h"

#include "framework_services/ui_runtime/popup/PopupAnimation.h"
#include "framework_services/ui_runtime/popup/PopupManager.h"
#include "framework_services/ui_runtime/popup/PopupSteps.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace OrvaneAsset {

void PopupBase::Init() {
    PopupBaseCanvas = gameObject().GetComponent<platform::Canvas>();
    PopupAnimation = gameObject().GetComponent<OrvaneAsset::PopupAnimation>();
    if (OrvaneAsset::PopupAnimation* animation = PopupAnimation.get()) {
        animation->Init();
    }
}

void PopupBase::Show() {
    if (IsShow) {
        return;
    }
    IsShow = true;
    if (OrvaneAsset::PopupAnimation* animation = PopupAnimation.get()) {
        animation->OpenAnimation();
    }
}

void PopupBase::Close() {
    // Cleared before OnCloseEvent, so a Show from here on is not ignored as a repeat.
    IsShow = false;
    if (OnCloseEvent) {
        OnCloseEvent();
    }
    FinishPopupClose<PopupManager>(*this, PopupAnimation.get());
}

void PopupBase::SetCanvasOrder(std::int32_t currentOrder) {
    SetPopupCanvasOrder(PopupBaseCanvas, currentOrder);
}

void PopupBase::OnDestroy() {
    // Null when no manager was set or it was destroyed first.
    if (PopupManager* manager = manager_.get()) {
        manager->Forget(*this);
    }
}

}  // namespace OrvaneAsset
