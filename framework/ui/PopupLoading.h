#pragma once

#include <cstdint>
#include <string_view>

#include "framework/ui/PopupBase.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace platform {
class GameObject;
}

namespace OrvaneLib {

// The framework's full-screen loading overlay: a screen-space canvas drawn in front of the game's
// canvases that swallows every touch while it shows. Its scaler follows the screen's width and height
// equally, from a reference resolution taken from the canvas's pixel size two frames after it is made.
class PopupLoading : public PopupBase {
public:
    static constexpr std::string_view kResourcePath = "Prefab/Popup/PopupLoading";
    static constexpr std::int32_t kDefaultSortingOrder = 5000;

    // The overlay's object: its canvas, scaler and this component, and a dim behind the spinner.
    static void BuildTemplate(platform::GameObject& root);

    // The reference resolution for a canvas of that pixel size: (w / h × m, m), with w and h at least 1
    // and m the smaller of the two. Landscape keeps the pixel size.
    static platform::Vector2 ReferenceResolutionFor(const platform::Rect& pixelRect);

    void Open();
    void Close();

    std::int32_t sortingOrder = kDefaultSortingOrder;

protected:
    // Sets up the canvas and scaler in place of the base's Init.
    void Awake() override;

private:
    platform::Task<void> FitReferenceResolutionLater();

    platform::Ref<platform::Canvas> _canvas;
    platform::Ref<platform::CanvasScaler> _scaler;
};

}  // namespace OrvaneLib
