#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// The group panel's summary: the current survivor's figure, the group's name and level, and the nights
// towards its next level as two texts and a gauge.
class PanelPlayerGroup_GroupInfo : public platform::Behaviour {
public:
    // The object holding the survivor figure (ICtrPlayerUI on it).
    platform::Ref<platform::GameObject> ctrplayerUI;
    platform::Ref<platform::Text> textGroupName;
    platform::Ref<platform::Text> textLevel;
    platform::Ref<platform::Text> textDayInfo;
    platform::Ref<platform::Text> textDayInfo_Front;
    platform::Ref<platform::Slider> sliderExp;

    void SetData();
};
