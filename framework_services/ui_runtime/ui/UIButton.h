#pragma once

#include <cstdint>

#include "platform/scene/Routine.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace OrvaneAsset {

// A button that swells slightly while pressed and springs back with an elastic ease when released, and
// raises its own events. A tap: press (swell to 1.03 over 0.1 s) → release (back to 1 over 0.5 s) →
// click. Sliding off the button springs it back at the exit, once per press, so the later release does
// not animate again. Press, click, entry and exit count only while the button is interactable; a release
// always raises onUp. It plays no sound and does not limit how often clicks come. Its scale animation
// runs on unscaled time.
class UIButton : public platform::Selectable {
public:
    enum class EaseType : std::int32_t { OutCubic = 0, OutElastic = 1 };

    // The press animation is on.
    bool IsScaleAnim = true;

    platform::UiEvent<> onClick;
    platform::UiEvent<> onDown;
    platform::UiEvent<> onUp;
    platform::UiEvent<> onEnter;
    platform::UiEvent<> onExit;

    // Takes the press scale from IsScaleAnim again, after a change of it.
    void SetButtonScalePower();

    // The curves, for t in 0..1; OutElastic overshoots 1 and settles with shrinking swings.
    static float EaseOutCubic(float t);
    static float EaseOutElastic(float t);

protected:
    platform::PointerEventMask handledEvents() const override;
    void Start() override;
    void OnPointerDown(const platform::PointerEventData& data) override;
    void OnPointerUp(const platform::PointerEventData& data) override;
    void OnPointerClick(const platform::PointerEventData& data) override;
    void OnPointerEnter(const platform::PointerEventData& data) override;
    void OnPointerExit(const platform::PointerEventData& data) override;
    void OnDestroy() override;

private:
    platform::Routine ScaleTo(float targetScale, float duration, EaseType easeType);
    void Animate(float targetScale, float duration, EaseType easeType);
    // Back to scale 1, once per press.
    void SpringBack();

    float pressScale_ = 1.03f;
    platform::RoutineHandle scaleRoutine_;
    bool reset_ = false;  // the springing back has started for the current press
};

}  // namespace OrvaneAsset
