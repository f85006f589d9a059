#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"

// A marker's motion: the help marker grows, fades and starts again while shown; a scale-only marker
// pulses. Hidden, every motion of the marker stops.
class MapIconHelp : public platform::Behaviour {
public:
    static constexpr float kGrowSeconds = 0.15f;
    static constexpr float kFadeAfter = 0.8f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kResetAfterFade = 0.6f;
    static constexpr float kPulse = 1.05f;
    static constexpr float kPulseSeconds = 0.3f;

    platform::Ref<platform::CanvasGroup> canvasGroup;
    bool isOnlyScale = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // One grow, fade and reset; the next starts when the reset is done.
    void Cycle();
    void StopMotion();
};
