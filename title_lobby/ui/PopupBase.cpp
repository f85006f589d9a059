/*
 * Takes one popup from creation to destruction. Init finds the components, Show starts the
 * opening, and Close releases what the popup holds before handing the rest to FinishPopupClose
 * with the animation, which may be null. IsShow and closing_ keep repeated calls from acting
 * twice.
 */
#include "title_lobby/ui/PopupBase.h"

#include <utility>

#include "framework_services/ui_runtime/popup/PopupSteps.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "title_lobby/ui/PopupAnimation.h"
#include "title_lobby/ui/PopupManager.h"

namespace Manager::Popup {

void PopupBase::Init() {
    PopupBaseCanvas = gameObject().GetComponent<platform::Canvas>();
    PopupAnimation = gameObject().GetComponent<Manager::Popup::PopupAnimation>();
    if (Manager::Popup::PopupAnimation* animation = PopupAnimation.get()) {
        animation->Init();
    }
}

void PopupBase::Show() {
    if (IsShow) {
        return;
    }
    IsShow = true;
    Manager::Popup::PopupAnimation* animation = PopupAnimation.get();
    // With nothing to play, the opening counts as finished at once.
    if (animation == nullptr) {
        IsAnimationEnded = true;
        return;
    }
    // The callback comes later, when the popup may be gone, so it holds a weak reference.
    animation->OpenAnimation([self = platform::Ref<PopupBase>(this)] {
        if (PopupBase* popup = self.get()) {
            popup->IsAnimationEnded = true;
        }
    });
}

void PopupBase::Close() {
    // A second close would run OnCloseEvent again and destroy the popup twice.
    if (closing_) {
        return;
    }
    closing_ = true;
    IsShow = false;
    Disposable.Reset();
    if (OnCloseEvent) {
        // The handler runs from a copy, so it may replace or clear OnCloseEvent while it is
        // running.
        const std::function<void()> onClose = OnCloseEvent;
        onClose();
    }
    OrvaneAsset::FinishPopupClose<PopupManager>(*this, PopupAnimation.get());
}

void PopupBase::SetCanvasOrder(std::int32_t currentOrder) {
    OrvaneAsset::SetPopupCanvasOrder(PopupBaseCanvas, currentOrder);
}

void PopupBase::OnDestroy() {
    if (PopupManager* manager = PopupManager::ExistingInstance()) {
        manager->Forget(*this);
    }
}

}  // namespace Manager::Popup
