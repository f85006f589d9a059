#pragma once

#include <cstdint>
#include <functional>

#include "framework_services/ui_runtime/popup/PopupSameType.h"
#include "framework_services/ui_runtime/popup/PopupType.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"

namespace OrvaneAsset {

class PopupAnimation;
class PopupManager;

// The component on the root of every popup template; an application derives its popups from it. When the
// popup is made it takes its canvas and, when its object has one, its animation, which puts it in its
// closed look. A close runs OnCloseEvent, then the close animation (or nothing), then leaves the manager's
// list and destroys the popup. An override of OnDestroy calls this one, which lets the manager forget a
// popup destroyed by other means.
class PopupBase : public platform::Behaviour {
public:
    // Set by the manager when it makes the popup.
    OrvaneAsset::PopupType PopupType;
    // Given by the template.
    OrvaneAsset::PopupSameType PopupSameType = OrvaneAsset::PopupSameType::UI;
    // Given by the template: the manager's CheckClosePopup closes this popup.
    bool isMoveToClose = false;
    // For the application; the runtime does not read it.
    bool IsFrontResourceBar = false;
    // Run by every Close.
    std::function<void()> OnCloseEvent;

    // Shows the popup with its open animation, unless it is shown already.
    virtual void Show();
    // Closes it whether or not it is shown.
    virtual void Close();
    // Puts the popup's canvas one above the order given.
    void SetCanvasOrder(std::int32_t currentOrder);

protected:
    // The creation hook: runs Init.
    void Awake() override { Init(); }
    virtual void Init();
    void OnDestroy() override;

    bool IsShow = false;

private:
    friend class PopupManager;

    platform::Ref<platform::Canvas> PopupBaseCanvas;
    platform::Ref<OrvaneAsset::PopupAnimation> PopupAnimation;
    platform::Ref<PopupManager> manager_;  // the manager that made it, told when the popup is destroyed
};

}  // namespace OrvaneAsset
