#pragma once

#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/EventSystem.h"

// Makes a drag start after the same physical distance on every screen: the event system of its own
// object (or else of the object tagged "Event") gets a pixel threshold of `dragThresholdCM` at the
// screen's density.
class SetEventSystem : public platform::Behaviour {
public:
    static constexpr std::string_view kEventTag = "Event";
    static constexpr float kCentimetresPerInch = 2.54f;

    platform::Ref<platform::EventSystem> eventSystem;
    float dragThresholdCM = 0.5f;

    void SetDragThreshold();

protected:
    void Awake() override;
};
