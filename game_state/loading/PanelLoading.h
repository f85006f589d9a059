#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// The loading screen on the loading canvas: a black dim for the fades, and a panel with a picture, a tip,
// a progress bar and the loading word with its percent. LoadingOn fades to black and back onto the panel;
// LoadingOff (called by the next scene when it starts) fades to black and back off it. While the first
// fade of either runs, both calls are ignored. The fades run on the tween engine's (scaled) time.
class PanelLoading : public platform::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kTextFadeSeconds = 0.15f;
    static constexpr float kDonePulseSeconds = 0.7f;
    static constexpr float kLeastBar = 0.03f;
    static constexpr int32_t kPictureCount = 15;

    // Set on the canvas template.
    platform::Ref<platform::Text> textLoading;
    platform::Ref<platform::Slider> loadingBar;
    platform::Ref<platform::Text> textInfo;
    platform::Ref<platform::Image> loadingImage;
    platform::Ref<platform::Image> blackdim;
    platform::Ref<platform::GameObject> loadingPanel;
    // One picture per tip, kPictureCount of them.
    std::vector<platform::Sprite> spriteLoadings;
    // The first fade of LoadingOn or LoadingOff runs.
    bool _isAnim = false;

    void LoadingOn();
    // A random picture with its tip, the term "Loading_<n>" in the current language.
    void LoadingImageChange();
    void LoadingOff();
    // The loading word pulses for ever, until the next LoadingOn.
    void LoadingDone();

private:
    void SetBar(float value);
};
