#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

// A button's handler that opens the named scene behind the loading screen.
class ChangeScene : public platform::Behaviour {
public:
    std::string strScene;

    // An empty name loads nothing and is logged: there is no scene without a name to go to.
    void ClickChangeScene();
};
