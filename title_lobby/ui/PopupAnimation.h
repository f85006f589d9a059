#pragma once

#include <functional>

#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "title_lobby/ui/PanelMoveType.h"

namespace Manager::Popup {

// A popup's open and close animation, on the popup's object. Init puts the popup in its closed look
// (transparent, shrunk to 0.8, off the screen, as the template asks); opening scales it in with an
// overshoot, the close button 0.1 s after the panel, fades it and slides it in, and reports the end 0.2 s
// later; closing slides it back out and then runs the caller's action. Every tween runs on unscaled time,
// so popups open and close while the game's time scale is 0. Disabling the component stops the tweens of
// the panel, the close button and the alpha group (a close stopped so never reports its end).
class PopupAnimation : public platform::Behaviour {
public:
    // Given by the template.
    platform::Ref<platform::GameObject> rect;             // the panel
    platform::Ref<platform::GameObject> rectCloseButton;  // optional
    bool isScale = false;
    bool isFade = false;
    PanelMoveType panelMoveType = PanelMoveType::None;
    bool isBounce = false;  // the open slide overshoots

    void Init();
    void OpenAnimation(std::function<void()> callback);
    // Without a slide (or a panel) the action runs at once: a popup neither fades nor shrinks away.
    void CloseAnimation(std::function<void()> action);

protected:
    void OnDisable() override;

private:
    platform::Vector2 _targetPos;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
};

}  // namespace Manager::Popup
