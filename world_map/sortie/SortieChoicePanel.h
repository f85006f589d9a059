#pragma once

#include <optional>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/tween/Tween.h"

class PanelMapDetail;

// What both choice panels over the map detail share: they read the back key themselves (the lobby's
// back-key handler only forgets them), closing once per 0.5 s of real time, also while they move and
// while the game is paused, since the key clears the detail's busy flag before it closes.
class SortieChoicePanel : public platform::Behaviour {
public:
    static constexpr float kBackKeyPauseSeconds = 0.5f;

    platform::Ref<PanelMapDetail> _PanelMapDetail;
    // The back key's pause runs.
    bool bClickButton = false;

protected:
    // The panel's own close (the done or close button).
    virtual void Close() = 0;
    // Shown: the pause starts over.
    void OnEnable() override { bClickButton = false; }
    void Update() override;
    // The detail's busy flag; false without a detail.
    bool DetailBusy() const;
    void DetailBusy(bool busy) const;
    // The end of the slide in: the detail is no longer busy.
    virtual void MovedIn() { DetailBusy(false); }
    // The end of the slide out: the panel hides and the detail is no longer busy.
    void MovedOut();
    enum class Step { MovedIn, MovedOut };
    // Runs the step when the move ends (at once without a move), while the panel exists.
    void WhenDone(std::optional<platform::Tween> move, Step step);

private:
    platform::Routine BackKeyPause();
};
