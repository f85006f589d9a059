#pragma once

#include <string>

#include "platform/events/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
class Animator;
class Graphic;
}  // namespace platform

class SynopsisController;

// One page of the story intro. Showing the page starts it: its text fades in and its animation plays
// from the start; the animation's key frames pace the page ("SpeedUp", "SpeedDown"), fade its text out
// ("TextOut") and end it ("Skip"), so a page advances only through its own animation.
class Synopsis : public platform::Behaviour {
public:
    static constexpr float kTextInSeconds = 1.f;
    static constexpr float kTextOutSeconds = 0.5f;
    static constexpr float kFastSpeed = 5.f;
    static constexpr float kSlowSpeed = 0.5f;
    static constexpr float kVolumeOutSeconds = 1.5f;

    platform::Ref<SynopsisController> _SynopsisController;
    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::Graphic> text_1;
    bool isLast = false;
    // Set by the scene builder: the animation the page plays.
    std::string clipName;

    void TextOn1();
    void TextOut();
    void Skip();
    void SpeedUp();
    void SpeedDown();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool Skipping() const;
    void OnAnimationEvent(const std::string& name);

    platform::Subscription animationLink_;
};
