#include "camp/manage/CampManageResource.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTween.h"

void CampManageResource::OnEnable() {
    platform::Tween::Kill(transform());
    platform::TransformTween::LocalMoveX(transform(), 0.f, kShowSeconds).SetEase(platform::Ease::InOutCubic);
    SetData();
}

void CampManageResource::OnDisable() {
    platform::Tween::Kill(transform());
    platform::Vector3 place = transform().localPosition();
    place.x = kHiddenX;
    transform().localPosition(place);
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
