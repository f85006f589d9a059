#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// The survivor card's slides: when it first shows, its title, panel and button come in from the left one
// after another; OutAnim sends them off to the right the same way.
class PanelFindPlayerAnim : public platform::Behaviour {
public:
    static constexpr float kOffX = 1280.f;
    static constexpr float kSlideSeconds = 0.15f;
    static constexpr float kStagger = 0.05f;

    platform::Ref<platform::GameObject> title;
    platform::Ref<platform::GameObject> playerPanel;
    platform::Ref<platform::GameObject> button;

    void OutAnim();

protected:
    void Awake() override;
    void Start() override;

private:
    void SlideTo(float x);
};
