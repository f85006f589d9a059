/*
 * Cycles an image through a list of sprites on a repeating timer that runs from enable to disable.
 */
#include "camp/dispatch/IconAni_Dispatch.h"

namespace camp {

void IconAni_Dispatch::OnEnable() {
    Show(0);
    InvokeRepeating(
        [this] {
            // Keeps the modulo from dividing by zero; with three sprites the index goes 0, 1, 2,
            // 0.
            if (!spriteIcons.empty()) {
                Show((shown_ + 1) % spriteIcons.size());
            }
        },
        kStepSeconds, kStepSeconds);
}

void IconAni_Dispatch::OnDisable() {
    CancelInvoke();
}

void IconAni_Dispatch::Show(std::size_t index) {
    shown_ = index;
    platform::Image* icon = imgIcon.get();
    if (icon != nullptr && index < spriteIcons.size()) {
        icon->sprite(spriteIcons[index].name);
    }
}

}  // namespace camp
