#pragma once

#include <optional>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Text.h"

namespace camp {

class PanelDispatch_Item;

// The waiting entry's countdown to the next mission. Each showing reads the new-mission timer: none
// starts a 3-hour wait, a wait ahead counts down each frame, an ended wait creates its mission through
// the entry and empties the timer. A countdown that reaches zero while shown only shows "00:00:00".
class PanelDispatch_Item_Wait final : public platform::Behaviour {
public:
    platform::Ref<PanelDispatch_Item> ctrDisPatchItem;
    platform::Ref<platform::Text> textWaitTime;
    std::optional<platform::DateTime> startTime_Dispatch;
    bool bWaitTime = false;

    void SetWaitTime();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowLeft();
};

}  // namespace camp
