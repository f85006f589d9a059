#pragma once

#include <string>

#include "platform/events/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

class PanelSpin;

// Sits on a roulette's wheel and passes the key-frame events of the wheel's clip (on the animator of
// its object) to its roulette: "ChangeSlot", "FxSparkStop" and "EndPanelSpin".
class PanelSpinAnim : public platform::Behaviour {
public:
    platform::Ref<PanelSpin> _PanelSpin;

    void ChangeSlot();
    void FxSparkStop();
    void EndPanelSpin();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAnimationEvent(const std::string& name);

    platform::Subscription animationLink_;
};
