#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace camp {

// The base-camp panel's material counters: wood, barbed wire and caps, as plain numbers.
class PanelBaseCamp_ResourceInfo : public platform::Behaviour {
public:
    platform::Ref<platform::Text> textWood;
    platform::Ref<platform::Text> textFence;
    platform::Ref<platform::Text> textCap;

    void SetData();
};

}  // namespace camp
