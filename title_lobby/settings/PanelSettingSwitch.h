#pragma once

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

// One on/off switch of the settings screen: a knob that slides between two ends over a background, both
// pictures following the state.
class PanelSettingSwitch : public platform::Behaviour {
public:
    static constexpr float kKnobX = 24.8f;

    platform::Ref<platform::Image> buttonStwitch;
    platform::Ref<platform::Image> background;
    std::string spriteBgOn = "setting_switch_bg_on";
    std::string spriteBgOff = "setting_switch_bg_off";
    std::string spriteStwitchOn = "setting_switch_on";
    std::string spriteStwitchOff = "setting_switch_off";

    // The on pictures, and the knob slides to its on end in the time (0: at once).
    void StwitchOn(float time);
    void StwitchOff(float time);

private:
    void Set(const std::string& knob, const std::string& ground, float x, float time);
};
