/*
 * Parks the survivor card's three parts off to the left, slides them to the middle and later out
 * to the right. Awake must place them before Start slides them.
 */
#include "title_lobby/intro/PanelFindPlayerAnim.h"

#include <array>

#include "platform/scene/Transform.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"

void PanelFindPlayerAnim::Awake() {
    for (platform::GameObject* part : {title.get(), playerPanel.get(), button.get()}) {
        if (part != nullptr) {
            // Only x changes; each part keeps the height it was laid out at.
            const platform::Vector2 at = part->transform().anchoredPosition();
            part->transform().anchoredPosition({-kOffX, at.y});
        }
    }
}

void PanelFindPlayerAnim::Start() {
    SlideTo(0.f);
}

void PanelFindPlayerAnim::OutAnim() {
    SlideTo(kOffX);
}

// Part n waits n times 0.05 s: the third starts at 0.1 s and arrives at 0.25 s. A missing part
// leaves the others' delays as they are.
void PanelFindPlayerAnim::SlideTo(float x) {
    const std::array<platform::GameObject*, 3> parts = {title.get(), playerPanel.get(), button.get()};
    for (std::size_t n = 0; n < parts.size(); ++n) {
        if (parts[n] != nullptr) {
            platform::TransformTween::AnchorMoveX(parts[n]->transform(), x, kSlideSeconds)
                .SetEase(platform::Ease::OutCubic)
                .SetDelay(kStagger * static_cast<float>(n));
        }
    }
}
