/*
 * Ties the resources view's slide and content to its active state: the click handlers only switch
 * the object on or off, and enabling and disabling do the rest.
 */
#include "camp/manage/CampManageResource.h"

#include "camp/manage/ViewSlide.h"
#include "platform/scene/GameObject.h"

void CampManageResource::OnEnable() {
    ViewSlide::In(transform());
    SetData();
}

void CampManageResource::OnDisable() {
    ViewSlide::Out(transform());
}

void CampManageResource::SetData() {
    if (CampMgr_Resource_Left* left = infoLeft.get()) {
        left->SetData();
    }
    if (CampMgr_Resource_Right* right = infoRight.get()) {
        right->SetData();
    }
}

void CampManageResource::ClickOpen() {
    gameObject().SetActive(true);
}

void CampManageResource::ClickClose() {
    gameObject().SetActive(false);
}
