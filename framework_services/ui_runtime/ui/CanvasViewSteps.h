#pragma once

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRaycaster.h"

namespace OrvaneAsset {

// The steps of a canvas view, the runtime's and the application's alike.

// Fills what the view's template left empty: the rectangle and the ray-caster from the view's own object,
// the canvases from it and all its children, inactive ones included.
void FillCanvasView(platform::GameObject& view, std::vector<platform::Ref<platform::Canvas>>& canvases,
                    platform::Ref<platform::GameObject>& rect,
                    platform::Ref<platform::CanvasRaycaster>& raycaster);

// Every canvas, then the ray-caster when there is one: drawing and touches go, the objects stay active.
void SwitchCanvasView(const std::vector<platform::Ref<platform::Canvas>>& canvases,
                      const platform::Ref<platform::CanvasRaycaster>& raycaster, bool isOn);

}  // namespace OrvaneAsset
