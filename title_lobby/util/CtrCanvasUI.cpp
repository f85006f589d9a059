/*
 * Awake takes the scaler and the screen's shape, and Start applies them once, so a later change of
 * shape has no effect.
 */
#include "title_lobby/util/CtrCanvasUI.h"

#include "platform/Engine.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"

void CtrCanvasUI::Awake() {
    canvasScaler = gameObject().GetComponent<platform::CanvasScaler>();
    const platform::Screen& screen = platform::Engine::Current().System<platform::Screen>();
    rate =
        screen.width() > 0 ? static_cast<float>(screen.height()) / static_cast<float>(screen.width()) : 0.f;
}

void CtrCanvasUI::Start() {
    if (platform::CanvasScaler* scaler = canvasScaler.get()) {
        // 1920x1080 gives 0.5625 and matches height (1); 1024x768 gives 0.75 and matches width
        // (0).
        scaler->matchWidthOrHeight(rate > kWidthMatchRate ? 0.f : 1.f);
    }
}
