#include "camp/buildings/CampManageCamp.h"

#include "camp/manage/ViewSlide.h"
#include "platform/scene/GameObject.h"

namespace camp {
namespace {

template <class Row>
void Refresh(const platform::Ref<Row>& row) {
    if (Row* live = row.get()) {
        live->SetData();
    }
}

}  // namespace

void CampManageCamp::OnEnable() {
    ViewSlide::In(transform());
    SetData();
}

void CampManageCamp::OnDisable() {
    ViewSlide::Out(transform());
}

void CampManageCamp::SetData() {
    Refresh(itemWaterInven);
    Refresh(itemFoodInven);
    Refresh(itemWall);
    Refresh(itemFence);
    Refresh(itemWell);
    Refresh(itemFarm);
}

}  // namespace camp
