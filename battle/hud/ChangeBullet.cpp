/*
 * Animates the two bullet buttons when the bullet mode changes. Change swaps the sprites at once,
 * then LeaveBehind dims and shrinks one button while Choose lifts and enlarges the other. A change
 * that arrives during a running switch first drives that switch to its end, so each one starts
 * from settled values.
 */
#include "battle/hud/ChangeBullet.h"

#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"

namespace {

constexpr float kArrowTurn = -180.f;
constexpr float kArrowSeconds = 0.2f;
constexpr float kMoveSeconds = 0.25f;
constexpr float kScaleSeconds = 0.15f;
constexpr float kGlowDelay = 0.15f;
constexpr float kGlowSeconds = 1.f;
constexpr float kDimmed = 0.5f;

void SetSprite(platform::Image* image, const std::string& sprite) {
    if (image != nullptr) {
        image->sprite(sprite);
    }
}

}  // namespace

void ChangeBullet::Awake() {
    // The special button starts out as the one left behind, at the scale LeaveBehind would give
    // it.
    if (platform::Image* background = specialBulletBg.get()) {
        background->transform().localScale(platform::Vector3::one() * kSmallScale);
    }
}

// The raw pointers are fetched anew for each use, and any may be null, so users test each part.
ChangeBullet::Button ChangeBullet::Normal() const {
    return {canvasGroupNoraml.get(), normalBulletBgRect.get(), normalBulletBg.get(), normalGlow.get()};
}

ChangeBullet::Button ChangeBullet::Special() const {
    return {canvasGroupSpecial.get(), specialBulletBgRect.get(), specialBulletBg.get(), specialGlow.get()};
}

void ChangeBullet::CompleteSwitch() {
    if (platform::Image* image = arrow.get()) {
        // Passing true jumps to the end value first. The arrow turns relatively: dropped halfway
        // at -90, it would finish the next turn at -270 instead of -360.
        platform::Tween::Kill(image->transform(), true);
    }
    for (const Button& button : {Normal(), Special()}) {
        if (button.glow != nullptr) {
            platform::Tween::Kill(*button.glow, true);
        }
        if (button.group != nullptr) {
            platform::Tween::Kill(*button.group, true);
        }
        if (button.background != nullptr) {
            platform::Tween::Kill(button.background->transform(), true);
        }
        if (button.rect != nullptr) {
            platform::Tween::Kill(button.rect->transform(), true);
        }
    }
    // Must happen before Change sets the flag again for the new switch.
    isAnim = false;
}

void ChangeBullet::Change(bool special) {
    if (special == isValue) {
        return;
    }
    if (isAnim) {
        CompleteSwitch();
    }
    if (platform::Image* image = arrow.get()) {
        platform::TransformTween::LocalRotate(image->transform(), kArrowTurn, kArrowSeconds)
            .SetRelative()
            .SetEase(platform::Ease::InOutCubic);
    }
    isAnim = true;
    isValue = special;
    SetSprite(normalBulletBg.get(), special ? normalImage : selectImage);
    SetSprite(specialBulletBg.get(), special ? selectImage : normalImage);
    SetSprite(arrow.get(), special ? spriteArrowActive : spriteArrowNormal);
    LeaveBehind(special ? Normal() : Special());
    Choose(special ? Special() : Normal());
}

void ChangeBullet::LeaveBehind(const Button& button) {
    if (button.group != nullptr) {
        platform::WidgetTween::Fade(*button.group, kDimmed, kMoveSeconds);
    }
    if (button.rect != nullptr) {
        platform::TransformTween::AnchorMoveY(button.rect->transform(), kLeftBehindY, kMoveSeconds)
            .SetEase(platform::Ease::OutCubic);
    }
    if (button.background != nullptr) {
        platform::TransformTween::Scale(button.background->transform(), kSmallScale, kScaleSeconds)
            .SetEase(platform::Ease::OutCubic);
    }
}

void ChangeBullet::Choose(const Button& button) {
    if (button.glow != nullptr) {
        platform::Image& glow = *button.glow;
        // The flash outlasts the switch, so an earlier one may still be fading although isAnim is
        // already false.
        platform::Tween::Kill(glow);
        // After 0.15 seconds the glow jumps to full alpha and fades for 1 second, 1.15 in all. The
        // target ties the sequence to the glow, so killing the glow's tweens finds it.
        platform::Sequence::Create()
            .AppendInterval(kGlowDelay)
            .AppendCallback([flash = platform::Ref<platform::Image>(glow)] {
                if (platform::Image* live = flash.get()) {
                    live->alpha(1.f);
                }
            })
            .Append(platform::WidgetTween::Fade(glow, 0.f, kGlowSeconds))
            .SetTarget(glow);
    }
    if (button.group != nullptr) {
        platform::WidgetTween::Fade(*button.group, 1.f, kMoveSeconds);
    }
    if (button.background != nullptr) {
        button.background->gameObject().SetAsLastSibling();
        platform::TransformTween::Scale(button.background->transform(), 1.f, kScaleSeconds)
            .SetEase(platform::Ease::InOutCubic);
    }
    if (button.rect == nullptr) {
        // The move below is what normally ends the switch; with no rect to move, the flag is
        // cleared here.
        isAnim = false;
        return;
    }
    // At 0.25 seconds no other tween of the switch except the glow runs longer, so its completion
    // marks the end.
    platform::TransformTween::AnchorMoveY(button.rect->transform(), 0.f, kMoveSeconds)
        .SetEase(platform::Ease::InOutCubic)
        .OnComplete([self = platform::Ref<ChangeBullet>(*this)] {
            if (ChangeBullet* live = self.get()) {
                live->isAnim = false;
            }
        });
}
