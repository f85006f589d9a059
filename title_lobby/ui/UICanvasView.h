#pragma once

#include <vector>

#include "game_state/screens/IUICanvasView.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRaycaster.h"

namespace UI::UISystem {

// Switches a whole screen's canvases and its touch ray-caster on or off, so that a screen under a
// full-screen panel neither draws nor takes touches; the objects stay active. What the template leaves
// empty is filled when the view wakes: the rectangle and the ray-caster from the view's own object, the
// canvases from it and all its children, inactive ones included.
class UICanvasView : public platform::Behaviour, public IUICanvasView {
public:
    std::vector<platform::Ref<platform::Canvas>> Canvas;
    platform::Ref<platform::GameObject> Rect;
    platform::Ref<platform::CanvasRaycaster> GraphicRaycaster;  // or none

    // Every canvas, then the ray-caster when there is one.
    void SetView(bool isOn) override;

protected:
    void Awake() override;
};

}  // namespace UI::UISystem
