#pragma once

#include "camp/buildings/TapOutside.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace camp {

// How the wall, the fence and the survivors make up today's defence rate, with the wall's and the fence's
// share one level higher and the survivors' numbers (infected ones counted). Closes on a press outside
// it and joins the back-key list when shown.
class Popup_Upgrade_Defence : public platform::Behaviour {
public:
    platform::Ref<platform::Text> textDefenceRate;
    platform::Ref<platform::Text> textDefenceRate_Wall;
    platform::Ref<platform::Text> textDefenceRate_Fence;
    platform::Ref<platform::Text> textDefenceRate_Player;
    platform::Ref<platform::Text> textDefenceRate_Wall_Current;
    platform::Ref<platform::Text> textDefenceRate_Wall_Next;
    platform::Ref<platform::Text> textDefenceRate_Fence_Current;
    platform::Ref<platform::Text> textDefenceRate_Fence_Next;
    platform::Ref<platform::Text> textPlayerCount;
    platform::Ref<platform::Text> textPlayerLevel;
    platform::Ref<platform::Text> textWeaponLevel;
    bool _isEnter = false;

    void SetData();
    void OnPointerEnter() { _isEnter = true; }
    void OnPointerExit() { _isEnter = false; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    TapOutside tapOutside_;
};

}  // namespace camp
