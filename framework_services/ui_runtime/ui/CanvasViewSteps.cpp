/*
 * Holds the two steps of a canvas view: filling the references left empty, then switching the
 * canvases and ray-caster together through their enabled flags.
 */
#include "framework_services/ui_runtime/ui/CanvasViewSteps.h"

namespace OrvaneAsset {

void FillCanvasView(platform::GameObject& view, std::vector<platform::Ref<platform::Canvas>>& canvases,
                    platform::Ref<platform::GameObject>& rect,
                    platform::Ref<platform::CanvasRaycaster>& raycaster) {
    if (!rect) {
        rect = view;
    }
    // The list is searched for only when it has no entries at all; a partly filled one is kept as
    // it is, and SwitchCanvasView skips its empty references.
    if (canvases.empty()) {
        for (platform::Canvas* canvas : view.GetComponentsInChildren<platform::Canvas>(true)) {
            canvases.emplace_back(canvas);
        }
    }
    if (!raycaster) {
        raycaster = view.GetComponent<platform::CanvasRaycaster>();
    }
}

void SwitchCanvasView(const std::vector<platform::Ref<platform::Canvas>>& canvases,
                      const platform::Ref<platform::CanvasRaycaster>& raycaster, bool isOn) {
    for (const platform::Ref<platform::Canvas>& canvas : canvases) {
        if (canvas) {
            canvas->enabled(isOn);
        }
    }
    if (raycaster) {
        raycaster->enabled(isOn);
    }
}

}  // namespace OrvaneAsset
