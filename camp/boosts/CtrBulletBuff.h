#pragma once

#include <optional>

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Text.h"
#include "title_lobby/neighbours/CtrBulletBuff.h"

namespace camp {

// The lobby's bullet boost widget: the time left in its two largest units, ticking as often as the text
// can change. Shown while MgrTime's bullet boost runs; its countdown is a timed routine of the widget, so
// it ticks only while shown and starts afresh each time the widget shows. Seeing the end hides it and
// ends the boost.
class CtrBulletBuff final : public ::CtrBulletBuff {
public:
    platform::Ref<platform::Text> textTime;
    bool bTimeCheck = false;
    std::optional<platform::DateTime> startTime;
    double leftTime = 0.;
    float delayTime = 0.f;

    void SetData() override;

protected:
    void OnEnable() override;

private:
    platform::Routine CountdownCo();

    // SetData shows the widget, whose showing would run SetData again.
    bool settingData_ = false;
};

}  // namespace camp
