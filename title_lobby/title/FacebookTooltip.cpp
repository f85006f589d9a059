#include "title_lobby/title/FacebookTooltip.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"

void FacebookTooltip::OnEnable() {
    platform::Transform& rect = gameObject().transform();
    // A second show would otherwise stack a second bounce on the first.
    platform::Tween::Kill(rect);
    platform::TransformTween::AnchorMoveY(rect, kTopY, kHalfPeriodSeconds)
        .SetEase(platform::Ease::InOutFlash)
        .SetLoops(-1, platform::LoopType::Yoyo);
}
