#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

// The group level-up's entrance and exit. The parts fly in from the right over a darkening screen; the
// Done button sends them out to the left, then the lobby carries on with its day banner, the tutorial
// check and the resource refresh, and the panel goes.
class PanelLevelUpGroupAnimation : public platform::Behaviour {
public:
    static constexpr float kOffX = 1500.f;
    static constexpr float kDimSeconds = 0.5f;
    static constexpr float kDimAlpha = 0.8f;
    static constexpr float kMoveSeconds = 0.15f;

    platform::Ref<platform::GameObject> textLevelup;
    platform::Ref<platform::GameObject> textLevel;
    platform::Ref<platform::GameObject> groupMiddle;
    platform::Ref<platform::CanvasGroup> bottomText;
    platform::Ref<platform::GameObject> buttonDoneObject;
    platform::Ref<platform::Image> blackdim;
    platform::Ref<platform::Image> bluedim;
    platform::Ref<platform::Button> buttonDone;

    void InAnimation();
    void OutAnimation();

protected:
    void Awake() override;
    void Start() override;

private:
    void PlayIn();
    void Finish();
};
