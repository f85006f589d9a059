#pragma once

#include "camp/buildings/PanelBaseCamp_Rows.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace camp {

// The camp tab's view: the six building rows. Each showing slides it in from the right and refreshes the
// rows; hiding puts it back out of sight at once.
class CampManageCamp : public platform::Behaviour {
public:
    platform::Ref<PanelBaseCamp_WaterInven> itemWaterInven;
    platform::Ref<PanelBaseCamp_FoodInven> itemFoodInven;
    platform::Ref<PanelBaseCamp_Wall> itemWall;
    platform::Ref<PanelBaseCamp_Fence> itemFence;
    platform::Ref<PanelBaseCamp_Well> itemWell;
    platform::Ref<PanelBaseCamp_Farm> itemFarm;

    // The six rows in the order of the fields.
    void SetData();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace camp
