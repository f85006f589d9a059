/*
 * Shows the stage's running count and animates its rises. OnEnable stores the current count and
 * subscribes to changes; OnCount compares each new value with the stored one and picks the
 * animation by the difference. Both animations begin with KillAnimation, so they start from the
 * label at rest.
 */
#include "battle/hud/UIVelkrastCounter.h"

#include <algorithm>
#include <string>
#include "platform/scene/Transform.h"

#include "game_state/data/MgrData.h"
#include "game_state/world/World.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/WidgetTween.h"

namespace UI::UISystem {

namespace {

constexpr float kElasticity = 0.5f;

platform::Vector3 Even(float value) {
    return {value, value, value};
}

}  // namespace

void UIVelkrastCounter::OnEnable() {
    const bool stage = World::Instance()->battleType == BattleMode_Type::StageMode;
    if (platform::GameObject* counter = objCounter.get()) {
        counter->SetActive(stage);
    }
    if (!stage) {
        return;
    }
    if (const platform::Text* label = textCount.get()) {
        originColor_ = label->color();
    }
    MgrData& data = *MgrData::Instance();
    // Read before subscribing, so the first value delivered is compared with the count as it
    // stood, and an equal one animates nothing.
    _prevCount = data.stageMode_VeelkrastCount();
    _subscription = data.StageMode_VelkrastCount().Subscribe([this](int32_t value) { OnCount(value); });
}

void UIVelkrastCounter::OnDisable() {
    _subscription = {};
    KillAnimation();
}

void UIVelkrastCounter::OnCount(int32_t value) {
    if (platform::Text* label = textCount.get()) {
        label->text(std::to_string(value));
    }
    // From 5 to 6 plays the single punch, from 5 to 8 the multiple one with 3. A fall or an equal
    // value changes the text alone.
    const int32_t more = value - _prevCount;
    if (more == 1) {
        PlaySingleVelkrastAnimation();
    } else if (more > 1) {
        PlayMultiVelkrastAnimation(more);
    }
    _prevCount = value;
}

void UIVelkrastCounter::KillAnimation() {
    _animSequence.Kill();
    _animSequence = {};
    if (platform::Text* label = textCount.get()) {
        // A sequence stopped halfway leaves the label scaled and tinted, so both are put back
        // here; otherwise the next punch would start from a distorted size.
        label->transform().localScale(platform::Vector3::one());
        label->color(originColor_);
    }
}

void UIVelkrastCounter::PlaySingleVelkrastAnimation() {
    KillAnimation();
    platform::Text* label = textCount.get();
    if (label == nullptr) {
        return;
    }
    _animSequence = platform::Sequence::Create();
    _animSequence.Append(platform::TransformTween::PunchScale(label->transform(), Even(punchScale),
                                                              animDuration, 1, kElasticity)
                             .SetEase(platform::Ease::OutBack));
}

void UIVelkrastCounter::PlayMultiVelkrastAnimation(int32_t count) {
    KillAnimation();
    platform::Text* label = textCount.get();
    if (label == nullptr) {
        return;
    }
    // Grows by a fifth for each hit above two and stops at double: with the default 0.5, two hits
    // give 0.5, four give 0.7, and seven or more give 1.0.
    const float strength = multiPunchScale * std::min(1.f + 0.2f * static_cast<float>(count - 2), 2.f);
    // Two more shakes per extra hit, without a cap: with the default 10, two hits give 10 and five
    // give 16.
    const int32_t vibrato = shakeVibrato + 2 * count - 4;
    _animSequence = platform::Sequence::Create();
    _animSequence.Append(platform::WidgetTween::Colour(*label, multiVelkrastColor, 0.3f * multiAnimDuration))
        .Join(platform::TransformTween::PunchScale(label->transform(), Even(strength), multiAnimDuration,
                                                   vibrato, kElasticity)
                  .SetEase(platform::Ease::OutElastic))
        .Append(platform::WidgetTween::Colour(*label, originColor_, 0.5f * multiAnimDuration));
}

}  // namespace UI::UISystem
