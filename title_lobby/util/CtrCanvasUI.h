#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasScaler.h"

// Fits its canvas to the screen's shape: a screen taller than kWidthMatchRate of its width (4:3) keeps the
// layout's width, a wider one (16:9) its height.
class CtrCanvasUI : public platform::Behaviour {
public:
    static constexpr float kWidthMatchRate = 0.57f;

    platform::Ref<platform::CanvasScaler> canvasScaler;
    // Screen height / screen width; 0 for a screen without width.
    float rate = 0.f;

protected:
    void Awake() override;
    void Start() override;
};
