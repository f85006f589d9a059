/*
 * Ties the view's showing and hiding to ViewSlide and refreshes the six rows through
 * PanelBaseCamp_Rows on each showing.
 */
#include "camp/buildings/CampManageCamp.h"

#include "camp/manage/ViewSlide.h"
#include "platform/scene/GameObject.h"

namespace camp {
void CampManageCamp::OnEnable() {
    ViewSlide::In(transform());
    SetData();
}

void CampManageCamp::OnDisable() {
    ViewSlide::Out(transform());
}

void CampManageCamp::SetData() {
    PanelBaseCamp_Rows::SetData(*this);
}

}  // namespace camp
