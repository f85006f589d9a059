#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// The map's top bar of the camp's food and water.
class MapTop_ResourceInfo : public platform::Behaviour {
public:
    platform::Ref<platform::Text> textCountFood;
    platform::Ref<platform::Text> textCountWater;
    platform::Ref<platform::Slider> sliderFood;
    platform::Ref<platform::Slider> sliderWater;

    // The counts where there are texts, and each slider at the stock's share of its capacity.
    void SetData();
};
