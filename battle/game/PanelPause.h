#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// The battle's pause panel. It hides the HUD while it is open; its way home is offered only once the
// tutorial is far enough on.
class PanelPause : public platform::Behaviour {
public:
    // Past this tutorial step the panel offers the way home.
    static constexpr int32_t kHomeStep = 20;

    // Closes the panel: time runs again and the HUD comes back.
    void ClickResume();
    // Leaves the battle for the lobby; the panel stays up during the fade while the battle runs on.
    void ClickHome();

    platform::Ref<platform::GameObject> objHome;

protected:
    void OnEnable() override;
};
