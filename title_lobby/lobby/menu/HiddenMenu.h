#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

// The side menu that slides in from the lobby's left edge with the less frequent entries. It starts
// closed; a press anywhere outside it closes it again. Its moves run on real time, so they also work
// while a screen has paused the game. The glow and the stars of the special-store entry turn and pulse
// while the menu is enabled.
class HiddenMenu : public platform::Behaviour {
public:
    static constexpr float kWidth = 300.f;
    static constexpr float kOpenX = 0.f;
    static constexpr float kClosedX = -240.f;
    static constexpr float kMoveSeconds = 0.2f;
    static constexpr float kGlowSeconds = 3.f;
    static constexpr float kStarSeconds = 0.5f;
    static constexpr float kStarStagger = 0.3f;
    static constexpr std::size_t kMostStars = 3;
    static constexpr std::string_view kSpinSpecialKey = "SpinSpecial";
    static constexpr std::string_view kStoreLocked = "상점이 언락된 후에 이용할 수 있습니다";
    static constexpr std::string_view kNoRoulette = "돌릴 수 있는 룰렛이 없습니다.";

    bool isOpen = false;
    platform::Ref<platform::Image> iconArrow;
    platform::Ref<platform::GameObject> specialBackglow;
    // At most kMostStars are animated.
    std::vector<platform::Ref<platform::GameObject>> specialStars;

    void MenuOpenClose();
    void Show();
    void Hide(float duration);

    void ClickSpecialStore();
    void ClickSafeBox();
    void ClickGiftBox();
    void ClickRanking();
    void ClickMission();
    void ClickRoulette();
    void ClickMail();
    void ClickSetting();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void MoveTo(float x, float duration);
    void FlipArrow(float scaleX);

    platform::Transform* _rect = nullptr;
    // The pointer was over the menu at the last press.
    bool _isEnter = false;
    platform::Tween moveTween_;
    platform::Tween backglowTween;
    std::array<platform::Tween, kMostStars> starTweens;
};
