#pragma once

#include "platform/physics2d/TriggerReceiver2D.h"
#include "platform/scene/Behaviour.h"

// The trigger of the next-wave gate in stage battles: the survivor walking in after a cleared wave calls
// the next one. It checks nothing but the wave number, so it sits on the gate object itself and can only
// fire while the gate is shown.
class CheckBox_NextWave : public platform::Behaviour, public platform::TriggerReceiver2D {
public:
    void OnTriggerEnter2D(platform::Collider2D& other) override;
};
