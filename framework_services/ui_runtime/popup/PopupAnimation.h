#pragma once

#include <cstdint>
#include <functional>

#include "framework_services/ui_runtime/popup/PanelMoveType.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/CanvasGroup.h"

namespace OrvaneAsset {

// A popup's open and close animation, on the popup's root object. Init puts the popup in its closed look
// (transparent, shrunk to 0.8, off the screen, as the template asks); opening scales, fades and slides it
// in over 0.2 s, the close button popping in 0.1 s of real time after the panel; closing slides it back out
// and then runs the caller's completion. Every animation is a routine of this object on unscaled time, so
// it runs while the game's time scale is 0; one of a kind replaces the one of that kind still running, and
// disabling the object stops them all (a close stopped so never completes).
class PopupAnimation : public platform::Behaviour {
public:
    enum class EaseType : std::int32_t { OutCubic = 0, OutBack = 1 };

    // Given by the template.
    platform::Ref<platform::GameObject> rect;             // the panel that scales and slides
    platform::Ref<platform::GameObject> rectCloseButton;  // optional; pops in after the panel
    bool isScale = false;
    bool isFade = false;
    PanelMoveType panelMoveType = PanelMoveType::None;

    void Init();
    void OpenAnimation();
    // Without a slide (or a panel) the action runs at once.
    void CloseAnimation(std::function<void()> action);

    // The curves, for t in 0..1; OutBack overshoots 1 before it settles.
    static float EaseOutCubic(float t);
    static float EaseOutBack(float t);

protected:
    void OnDisable() override;

private:
    platform::Routine ScaleTo(platform::Ref<platform::GameObject> target, float targetScale, float duration,
                              EaseType easeType, float delay);
    platform::Routine FadeTo(float targetAlpha, float duration);
    platform::Routine MoveTo(platform::Vector2 targetPos, float duration, std::function<void()> onComplete);
    // Stops the routine of the handle's kind and starts its successor there.
    void Restart(platform::RoutineHandle& handle, platform::Routine routine);
    platform::Vector2 OffScreenTarget() const;

    platform::Vector2 targetPos_;
    platform::Ref<platform::CanvasGroup> canvasGroup_;
    platform::RoutineHandle scaleRoutine_;
    platform::RoutineHandle fadeRoutine_;
    platform::RoutineHandle moveRoutine_;
    platform::RoutineHandle closeButtonRoutine_;
};

}  // namespace OrvaneAsset
