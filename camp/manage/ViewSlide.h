#pragma once

#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"

// The camp panel's views slide in from the right each time they are shown and are put back out of
// sight at once when hidden, so the next showing slides again.
class ViewSlide {
public:
    static constexpr float kShowSeconds = 0.2f;
    static constexpr float kHiddenX = 1500.f;

    static void In(platform::Transform& view) {
        platform::Tween::Kill(view);
        platform::TransformTween::LocalMoveX(view, 0.f, kShowSeconds).SetEase(platform::Ease::InOutCubic);
    }
    static void Out(platform::Transform& view) {
        platform::Tween::Kill(view);
        platform::Vector3 place = view.localPosition();
        place.x = kHiddenX;
        view.localPosition(place);
    }
};
