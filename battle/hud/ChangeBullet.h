#pragma once

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

// The HUD's animated switch between the normal-bullet and the special-bullet button.
class ChangeBullet : public platform::Behaviour {
public:
    static constexpr float kLeftBehindY = -96.7f;
    static constexpr float kSmallScale = 0.65f;

    // Shows the mode in force: special bullets when true. Told the mode rather than flipped, so the
    // switch never shows the other mode than the one the survivor fires: a call for the mode shown does
    // nothing, and a call during a switch ends the running one at once and switches to the given mode.
    void Change(bool special);

    platform::Ref<platform::CanvasGroup> canvasGroupNoraml;
    platform::Ref<platform::CanvasGroup> canvasGroupSpecial;
    platform::Ref<platform::GameObject> normalBulletBgRect;
    platform::Ref<platform::GameObject> specialBulletBgRect;
    platform::Ref<platform::Image> normalBulletBg;
    platform::Ref<platform::Image> specialBulletBg;
    platform::Ref<platform::Image> normalGlow;
    platform::Ref<platform::Image> specialGlow;
    std::string normalImage;
    std::string selectImage;
    platform::Ref<platform::Image> arrow;
    std::string spriteArrowNormal;
    std::string spriteArrowActive;
    // Special bullets are selected.
    bool isValue = false;
    // A switch animates.
    bool isAnim = false;

protected:
    void Awake() override;

private:
    struct Button {
        platform::CanvasGroup* group;
        platform::GameObject* rect;
        platform::Image* background;
        platform::Image* glow;
    };

    Button Normal() const;
    Button Special() const;
    // Ends the running switch on its end values.
    void CompleteSwitch();
    void LeaveBehind(const Button& button);
    void Choose(const Button& button);
};
