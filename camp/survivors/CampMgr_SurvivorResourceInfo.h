#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace camp {

// The survivor tab's camp summary: the survivors' share of the day's defence and the group's daily food
// and water use.
class CampMgr_SurvivorResourceInfo final : public platform::Behaviour {
public:
    platform::Ref<platform::Text> textDefenceRate;
    platform::Ref<platform::Text> textWasteFood;
    platform::Ref<platform::Text> textWasteWater;

    void UpdateResourceInfo();

protected:
    void Start() override { UpdateResourceInfo(); }
};

}  // namespace camp
