/*
 * One endless tween does the turning, so no Update is needed. Each loop is relative and covers 360
 * degrees, so the restart lands on the angle it left and no jump shows.
 */
#include "title_lobby/tutorial/HandFx.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float kFullTurn = 360.f;
}  // namespace

void HandFx::Start() {
    platform::TransformTween::LocalRotate(gameObject().transform(), kFullTurn, kTurnSeconds)
        .SetRelative()
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Restart);
}
