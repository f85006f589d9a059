/*
 * Swaps the reward layout on show for this closing panel with short overlapping tweens. Awake
 * parks the rows off to the left, and the first OnEnable starts ShowCo, which brings them back by
 * the same distance, so the two offsets must stay equal.
 */
#include "battle/result/ObjRewardInfoEnd.h"

#include "battle/result/PanelSearchVictory.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"

namespace {

constexpr float kSeconds = 0.15f;
constexpr float kLayoutShift = 100.f;
constexpr float kRowGap = 0.05f;

}  // namespace

void ObjRewardInfoEnd::Awake() {
    for (const platform::Ref<platform::GameObject>& row : myObject) {
        if (platform::GameObject* live = row.get()) {
            platform::Vector2 at = live->transform().anchoredPosition();
            at.x -= PanelSearchVictory::kSlide;
            live->transform().anchoredPosition(at);
        }
    }
}

// Runs once per object: the slides are relative, so a second run would push the rows past their
// resting place.
void ObjRewardInfoEnd::OnEnable() {
    if (shown_) {
        return;
    }
    shown_ = true;
    StartCoroutine(ShowCo());
}

platform::Routine ObjRewardInfoEnd::ShowCo() {
    const PanelSearchVictory* panel = _PanelSearchVictory.get();
    const bool gift = panel != nullptr && panel->isRewardInfoGift;
    if (platform::CanvasGroup* layout = (gift ? canvasGroupRewardGift : canvasGroupRewardNormal).get()) {
        platform::WidgetTween::Fade(*layout, 0.f, kSeconds).SetEase(platform::Ease::OutCubic);
        platform::TransformTween::AnchorMoveX(layout->transform(), kLayoutShift, kSeconds)
            .SetRelative()
            .SetEase(platform::Ease::OutCubic)
            .OnComplete([object = platform::Ref<platform::GameObject>(layout->gameObject())] {
                if (platform::GameObject* live = object.get()) {
                    live->SetActive(false);
                }
            });
    }
    if (platform::CanvasGroup* own = myCanvasGroup.get()) {
        platform::WidgetTween::Fade(*own, 1.f, kSeconds).SetEase(platform::Ease::OutCubic);
    }
    for (const platform::Ref<platform::GameObject>& row : myObject) {
        if (platform::GameObject* live = row.get()) {
            platform::TransformTween::AnchorMoveX(live->transform(), PanelSearchVictory::kSlide, kSeconds)
                .SetRelative()
                .SetEase(platform::Ease::OutCubic);
        }
        // The gap is shorter than a slide, so rows overlap: the third starts 0.1 s after the
        // first. An empty slot in the list still costs its gap.
        co_await platform::WaitForSeconds(kRowGap);
    }
}
