/*
 * Finds an event system when the object wakes and sets its drag threshold from a length in
 * centimetres and the screen's dots per inch. Calling SetDragThreshold again applies a changed
 * length or density.
 */
#include "title_lobby/util/SetEventSystem.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/Engine.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"

void SetEventSystem::Awake() {
    eventSystem = gameObject().GetComponent<platform::EventSystem>();
    // The object's own event system wins; the tagged object is searched for only without one.
    if (!eventSystem.alive()) {
        if (const platform::GameObject* tagged = platform::GameObject::FindWithTag(kEventTag)) {
            eventSystem = tagged->GetComponent<platform::EventSystem>();
        }
    }
    SetDragThreshold();
}

void SetEventSystem::SetDragThreshold() {
    platform::EventSystem* system = eventSystem.get();
    if (system == nullptr) {
        return;
    }
    const float dpi = platform::Engine::Current().System<platform::Screen>().dpi();
    // At 160 dpi, 0.5 cm is 0.5 * 160 / 2.54 = 31.5 pixels, which is cut to 31 below.
    const float pixels = dragThresholdCM * dpi / kCentimetresPerInch;
    constexpr auto kMax = static_cast<float>(std::numeric_limits<std::int32_t>::max());
    // A density that is not a number, or none, gives no threshold rather than an undefined one.
    system->pixelDragThreshold(!(pixels > 0.f)  ? 0
                               : pixels >= kMax ? std::numeric_limits<std::int32_t>::max()
                                                : static_cast<std::int32_t>(std::trunc(pixels)));
}
