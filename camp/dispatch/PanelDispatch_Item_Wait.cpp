/*
 * Counts down to an end time stored under PanelDispatch_Item::kTimerKey. Each enable runs
 * SetWaitTime, which starts, resumes or ends the wait, and Update redraws the time while bWaitTime
 * is set. ShowLeft clears that flag at zero but creates nothing; the mission comes from the next
 * SetWaitTime that finds the end passed.
 */
#include "camp/dispatch/PanelDispatch_Item_Wait.h"

#include <cmath>
#include <string>

#include "camp/dispatch/PanelDispatch_Item.h"
#include "camp/manage/PanelText.h"
#include "camp/rules/DispatchRules.h"
#include "game_state/util/StoredDate.h"
#include "platform/time/Time.h"

namespace camp {

void PanelDispatch_Item_Wait::OnEnable() {
    SetWaitTime();
}

void PanelDispatch_Item_Wait::Update() {
    if (bWaitTime) {
        ShowLeft();
    }
}

void PanelDispatch_Item_Wait::SetWaitTime() {
    bWaitTime = false;
    startTime_Dispatch = StoredDate::GetLocal(PanelDispatch_Item::kTimerKey);
    const platform::DateTime now = platform::Time::Now();
    if (!startTime_Dispatch) {
        PanelText::Write(textWaitTime, DispatchRules::CountdownText(0));
        // The end is stored rather than the time left, so the wait goes on while the view is
        // hidden.
        startTime_Dispatch = now.AddSeconds(static_cast<double>(DispatchRules::kWaitSeconds));
        StoredDate::SetLocal(PanelDispatch_Item::kTimerKey, startTime_Dispatch);
        bWaitTime = true;
    } else if (*startTime_Dispatch > now) {
        bWaitTime = true;
        ShowLeft();
    } else {
        PanelText::Write(textWaitTime, DispatchRules::CountdownText(0));
        // Emptied before the mission is created, so whatever reads the key during the creation no
        // longer finds the ended wait.
        StoredDate::SetLocal(PanelDispatch_Item::kTimerKey, std::nullopt);
        if (PanelDispatch_Item* entry = ctrDisPatchItem.get()) {
            entry->CreateDispacthMap();
        }
    }
}

void PanelDispatch_Item_Wait::ShowLeft() {
    const double left =
        startTime_Dispatch ? (*startTime_Dispatch - platform::Time::Now()).TotalSeconds() : 0.0;
    if (left <= 0.0) {
        PanelText::Write(textWaitTime, DispatchRules::CountdownText(0));
        bWaitTime = false;
        return;
    }
    PanelText::Write(textWaitTime, DispatchRules::CountdownText(static_cast<int64_t>(std::floor(left))));
}

}  // namespace camp
