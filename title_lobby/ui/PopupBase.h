#pragma once

#include <cstdint>
#include <functional>

#include "platform/events/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"
#include "title_lobby/ui/PopupSameType.h"
#include "title_lobby/ui/PopupType.h"

namespace Manager::Popup {

class PopupAnimation;
class PopupManager;

// The base of every popup of the game's stack. When the popup is made it takes its canvas and, when its
// object has one, its animation, which puts it in its closed look. A close acts once: it releases
// Disposable, runs OnCloseEvent, then the close animation (or nothing), then the popup leaves the
// manager's list and is destroyed; a further Close, during that or after, does nothing. A popup that was
// never shown closes the same way. A popup destroyed by other means leaves its list as it goes.
class PopupBase : public platform::Behaviour {
public:
    // Shown and not yet closing.
    bool IsShow = false;
    // Set by the manager when it makes the popup.
    Manager::Popup::PopupType PopupType = Manager::Popup::PopupType::PopupMail;
    // Given by the template: the list it joins.
    Manager::Popup::PopupSameType PopupSameType = Manager::Popup::PopupSameType::UI;
    // Given by the template: the manager's CheckClosePopup closes it.
    bool isMoveToClose = false;
    // Given by the template, for the screens that place the resource bar.
    bool IsFrontResourceBar = false;
    // Released when the popup closes.
    platform::Subscription Disposable;
    platform::Ref<platform::Canvas> PopupBaseCanvas;
    platform::Ref<Manager::Popup::PopupAnimation> PopupAnimation;
    // Run when the popup closes.
    std::function<void()> OnCloseEvent;
    // The open animation has finished.
    bool IsAnimationEnded = false;

    virtual void Init();
    // Shows the popup with its open animation, unless it is shown already.
    virtual void Show();
    virtual void Close();
    // Puts the popup's canvas one above the order given.
    void SetCanvasOrder(std::int32_t currentOrder);

protected:
    // The creation hook: runs Init.
    void Awake() override { Init(); }
    // An override calls this one, which lets the manager forget the popup.
    void OnDestroy() override;

private:
    bool closing_ = false;  // Close has run
};

}  // namespace Manager::Popup
