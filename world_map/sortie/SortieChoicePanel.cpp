/*
 * Reads the back key for a choice panel and runs the follow-up of its slides. A close starts a
 * slide whose end, through WhenDone, hides the panel and frees the detail for the next action.
 */
#include "world_map/sortie/SortieChoicePanel.h"

#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/tasks/Wait.h"
#include "world_map/sortie/PanelMapDetail.h"

void SortieChoicePanel::Update() {
    // The Android back key arrives as escape.
    if (!platform::Input::GetKey(platform::KeyCode::Escape) || bClickButton) {
        return;
    }
    StartCoroutine(BackKeyPause());
    // Cleared first because a panel's Close may return early while the flag is set, as
    // ClosePlayerChange does.
    DetailBusy(false);
    Close();
}

platform::Routine SortieChoicePanel::BackKeyPause() {
    bClickButton = true;
    co_await platform::WaitForSecondsRealtime(kBackKeyPauseSeconds);
    bClickButton = false;
}

bool SortieChoicePanel::DetailBusy() const {
    const PanelMapDetail* detail = _PanelMapDetail.get();
    return detail != nullptr && detail->isPanelAnim;
}

void SortieChoicePanel::DetailBusy(bool busy) const {
    if (PanelMapDetail* detail = _PanelMapDetail.get()) {
        detail->isPanelAnim = busy;
    }
}

void SortieChoicePanel::MovedOut() {
    gameObject().SetActive(false);
    DetailBusy(false);
}

void SortieChoicePanel::WhenDone(std::optional<platform::Tween> move, Step step) {
    // Holds a Ref rather than a bare pointer, since the panel may be gone when the move ends.
    const auto run = [self = platform::Ref<SortieChoicePanel>(*this), step] {
        if (SortieChoicePanel* live = self.get()) {
            step == Step::MovedIn ? live->MovedIn() : live->MovedOut();
        }
    };
    if (move) {
        move->OnComplete(run);
    } else {
        run();
    }
}
