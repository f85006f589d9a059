/*
 * Builds the overlay's object tree and configures it in two steps. Awake sets the canvas's mode
 * and order and the scaler's mode at once, then leaves the reference resolution to a task that
 * runs on by itself, because the canvas's pixel size is read only two frames later. Open and Close
 * just switch the object's active flag, so a hidden overlay keeps its set-up.
 */
#include "framework/ui/PopupLoading.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Wait.h"
#include "platform/ui/Image.h"

namespace OrvaneLib {

void PopupLoading::BuildTemplate(platform::GameObject& root) {
    platform::Canvas& canvas = root.AddComponent<platform::Canvas>();
    canvas.inputBlocker(true);
    root.AddComponent<platform::CanvasScaler>();
    // Awake looks up the canvas and the scaler on this same object, so both are added ahead of
    // this component.
    root.AddComponent<PopupLoading>();
    platform::Image& dim = platform::GameObject::Create("Dim", &root).AddComponent<platform::Image>();
    dim.color(platform::Color{0.f, 0.f, 0.f, 0.5f});
    platform::GameObject& spinner = platform::GameObject::Create("Spinner", &root);
    spinner.transform().sizeDelta({120.f, 120.f});
    spinner.AddComponent<platform::Image>();
}

// The clamp to 1 keeps the division defined for an empty rectangle: 0 × 0 gives (1, 1). A 1920 ×
// 1080 canvas gives (1920, 1080), while a 1080 × 1920 one gives 1080 / 1920 × 1080 = 607.5 and so
// (607.5, 1080).
platform::Vector2 PopupLoading::ReferenceResolutionFor(const platform::Rect& pixelRect) {
    const float width = std::max(pixelRect.width, 1.f);
    const float height = std::max(pixelRect.height, 1.f);
    const float shorter = std::min(width, height);
    return {width / height * shorter, shorter};
}

void PopupLoading::Open() {
    gameObject().SetActive(true);
}

void PopupLoading::Close() {
    gameObject().SetActive(false);
}

void PopupLoading::Awake() {
    _canvas = gameObject().GetComponent<platform::Canvas>();
    _scaler = gameObject().GetComponent<platform::CanvasScaler>();
    if (platform::Canvas* canvas = _canvas.get()) {
        canvas->renderMode(platform::RenderMode::ScreenSpaceOverlay);
        canvas->overrideSorting(true);
        canvas->sortingOrder(sortingOrder);
    } else {
        platform::Log::Warning("[PopupLoading] The overlay has no canvas");
    }
    if (platform::CanvasScaler* scaler = _scaler.get()) {
        scaler->uiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->screenMatchMode(platform::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
        scaler->matchWidthOrHeight(0.5f);
        FitReferenceResolutionLater().Forget();
    } else {
        platform::Log::Warning("[PopupLoading] The overlay has no canvas scaler");
    }
}

// Waits two frames (the overlay's life, not its active flag, bounds the wait: it is hidden at once).
platform::Task<void> PopupLoading::FitReferenceResolutionLater() {
    for (int frame = 0; frame < 2; ++frame) {
        platform::WaitAwaiter next = platform::NextFrame(destroyCancellationToken());
        co_await next;
    }
    // The references are read again after the wait, since either component may have gone in the
    // meantime; then the resolution is left as it was.
    platform::Canvas* canvas = _canvas.get();
    platform::CanvasScaler* scaler = _scaler.get();
    if (canvas != nullptr && scaler != nullptr) {
        scaler->referenceResolution(ReferenceResolutionFor(canvas->pixelRect()));
    }
}

}  // namespace OrvaneLib
