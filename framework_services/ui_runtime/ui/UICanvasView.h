#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRaycaster.h"

namespace OrvaneAsset {

// Switches a whole view made of several canvases on or off at once: drawing and touches go, the objects
// stay active. A field the template leaves empty is filled when the view wakes: the rectangle and the
// ray-caster from the view's own object, the canvases from it and all its children, inactive ones
// included.
class UICanvasView : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Canvas>> Canvas;
    platform::Ref<platform::GameObject> Rect;
    platform::Ref<platform::CanvasRaycaster> GraphicRaycaster;  // or none

    // Every canvas, then the ray-caster when there is one.
    void SetView(bool isOn);

protected:
    void Awake() override;
};

}  // namespace OrvaneAsset
