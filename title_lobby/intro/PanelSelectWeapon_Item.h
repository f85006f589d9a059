#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// One weapon of the snapping weapon list, in its enabled (selected) or disabled look.
class PanelSelectWeapon_Item : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> objEnable;
    platform::Ref<platform::GameObject> objDisable;

    void SetEable(bool enable);
};
