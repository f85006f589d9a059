#pragma once

#include "camp/buildings/PanelBaseCamp_Row.h"
#include "camp/manage/PanelRefresh.h"

namespace camp {

// The six rows, one type each so a layout and a scene link can tell them apart.
class PanelBaseCamp_WaterInven final : public PanelBaseCamp_Row {
public:
    PanelBaseCamp_WaterInven() : PanelBaseCamp_Row(Building::WaterInven) {}
};

class PanelBaseCamp_FoodInven final : public PanelBaseCamp_Row {
public:
    PanelBaseCamp_FoodInven() : PanelBaseCamp_Row(Building::FoodInven) {}
};

class PanelBaseCamp_Wall final : public PanelBaseCamp_Row {
public:
    PanelBaseCamp_Wall() : PanelBaseCamp_Row(Building::Wall) {}
};

class PanelBaseCamp_Fence final : public PanelBaseCamp_Row {
public:
    PanelBaseCamp_Fence() : PanelBaseCamp_Row(Building::Fence) {}
};

class PanelBaseCamp_Well final : public PanelBaseCamp_Row {
public:
    PanelBaseCamp_Well() : PanelBaseCamp_Row(Building::Well) {}
};

class PanelBaseCamp_Farm final : public PanelBaseCamp_Row {
public:
    PanelBaseCamp_Farm() : PanelBaseCamp_Row(Building::Farm) {}
};

// Refreshes the six rows of the camp view or the base-camp panel, which hold them under the same names.
class PanelBaseCamp_Rows {
public:
    template <class Owner>
    static void SetData(const Owner& owner) {
        PanelRefresh::SetData(owner.itemWaterInven);
        PanelRefresh::SetData(owner.itemFoodInven);
        PanelRefresh::SetData(owner.itemWall);
        PanelRefresh::SetData(owner.itemFence);
        PanelRefresh::SetData(owner.itemWell);
        PanelRefresh::SetData(owner.itemFarm);
    }
};

}  // namespace camp
