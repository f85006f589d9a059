#pragma once

#include <cstdint>
#include <string_view>

#include "framework/interfaces/OrientationType.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace OrvaneLib {

// The intro splash: the company logo over a background that turns from black to white, with the
// age-rating panel for the orientation the app asks for. It comes from the built-in template
// "Prefab/CI" and plays for 2.6 s of game time; every wait belongs to the splash object, so destroying
// it ends PlayAsync with a cancellation.
class CI : public platform::Behaviour {
public:
    static constexpr std::string_view kResourcePath = "Prefab/CI";
    // Seconds: the wait before the logo, the logo's tween, the pause before the panel, the panel's
    // tween and the hold at the end. The logo's tween runs inside the pause, the panel's inside the hold.
    static constexpr float kLogoDelay = 0.2f;
    static constexpr float kLogoDuration = 0.25f;
    static constexpr float kPanelDelay = 0.15f;
    static constexpr float kPanelDuration = 1.f;
    static constexpr float kHold = 2.25f;
    static constexpr float kLogoStartScale = 5.f;

    enum class AgeType : std::int32_t { None = -1, All = 0, Age_12 = 1, Age_19 = 2 };

    // One rating's group: an icon and a text for each orientation. The group is the text for portrait's
    // parent.
    struct AgeInfo {
        platform::Ref<platform::GameObject> iconPortrait;
        platform::Ref<platform::GameObject> iconLandscape;
        platform::Ref<platform::GameObject> descPortrait;
        platform::Ref<platform::GameObject> descLandscape;

        // Shows the group with the icon and text of the orientation only.
        void Show(OrientationType orientationType) const;
    };

    // The splash: a canvas in front of everything with the background, the logo and the rating panel
    // with its three groups, each field set.
    static void BuildTemplate(platform::GameObject& root);

    // Shows the panel for the age, then runs the timeline.
    platform::Task<void> PlayAsync(AgeType age, OrientationType orientationType);
    // Hides every group below rootAge, then shows the age's group (none for None).
    void SetAge(AgeType age, OrientationType orientationType) const;

    platform::Ref<platform::Image> imageBackground;
    platform::Ref<platform::Image> imageCI;
    platform::Ref<platform::CanvasGroup> canvasGroupAge;
    platform::Ref<platform::GameObject> rootAge;
    AgeInfo ageAll;
    AgeInfo age12;
    AgeInfo age19;

protected:
    // The first look, with no animation: background opaque black, panel and logo transparent, logo five
    // times its size.
    void Awake() override;

private:
    const AgeInfo* InfoFor(AgeType age) const;
};

}  // namespace OrvaneLib
