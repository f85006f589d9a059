#pragma once

#include "camp/manage/CampMgr_Resource_Left.h"
#include "camp/manage/CampMgr_Resource_Right.h"
#include "camp/manage/ViewSlide.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

// The camp's resources view, shown over the camp tab by a button of that tab and hidden by its own close
// button. Each showing slides it in from the side and writes both sides afresh; hiding puts it back out
// of sight at once.
class CampManageResource : public platform::Behaviour {
public:
    static constexpr float kShowSeconds = ViewSlide::kShowSeconds;
    static constexpr float kHiddenX = ViewSlide::kHiddenX;

    platform::Ref<CampMgr_Resource_Left> infoLeft;
    platform::Ref<CampMgr_Resource_Right> infoRight;

    void SetData();
    void ClickOpen();
    void ClickClose();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
