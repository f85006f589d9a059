#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace camp {

// One weapon type's need block of the squad choice, in one of three looks: not needed (need 0, which
// counts as met), not yet met, met.
class WeaponItem_DispatchReady final : public platform::Behaviour {
public:
    int32_t countNeedPlayer = 0;
    int32_t countCurrentPlayer = 0;
    platform::Ref<platform::GameObject> objEmpty;
    platform::Ref<platform::GameObject> objDefault;
    platform::Ref<platform::GameObject> objComplete;
    platform::Ref<platform::Text> textCount_CurrentPlayer_Empty;
    platform::Ref<platform::Text> textCount_NeedPlayer;
    platform::Ref<platform::Text> textCount_CurrentPlayer;
    platform::Ref<platform::Text> textCount_NeedPlayer_Complete;
    platform::Ref<platform::Text> textCount_CurrentPlayer_Complete;
    bool bActive = false;

    void SetData();
};

}  // namespace camp
