#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/CanvasGroup.h"

class PanelSearchVictory;

// The victory panel's closing panel, shown once the free boxes are used: the layout that showed fades and
// slides away, this one fades in and its rows slide in one after another.
class ObjRewardInfoEnd : public platform::Behaviour {
public:
    platform::Ref<platform::CanvasGroup> canvasGroupRewardNormal;
    platform::Ref<platform::CanvasGroup> canvasGroupRewardGift;
    platform::Ref<platform::CanvasGroup> myCanvasGroup;
    std::vector<platform::Ref<platform::GameObject>> myObject;
    platform::Ref<PanelSearchVictory> _PanelSearchVictory;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    platform::Routine ShowCo();

    bool shown_ = false;
};
