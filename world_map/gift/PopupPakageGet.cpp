/*
 * Slides the received items' rows in over a dim and removes the popup on the button press. Awake
 * sets the starting picture, Start runs ShowCo to animate it, and ClickDone destroys the popup.
 * popupObjects and items are parallel lists: the same position means the same row.
 */
#include "world_map/gift/PopupPakageGet.h"

#include "platform/scene/Object.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "world_map/gift/PopupPakageGetItem.h"

void PopupPakageGet::Awake() {
    for (const platform::Ref<platform::GameObject>& row : popupObjects) {
        if (platform::GameObject* live = row.get()) {
            platform::Vector3 place = live->transform().localPosition();
            // Only x changes, so the rows keep the heights the layout gave them.
            place.x = kOffScreenX;
            live->transform().localPosition(place);
        }
    }
    if (platform::Image* dim = blackDim.get()) {
        dim->alpha(0.f);
    }
}

void PopupPakageGet::Start() {
    StartCoroutine(ShowCo());
}

platform::Routine PopupPakageGet::ShowCo() {
    if (platform::Image* dim = blackDim.get()) {
        platform::WidgetTween::Fade(*dim, 1.f, kDimSeconds).SetEase(platform::Ease::OutFlash);
    }
    co_await platform::WaitForSeconds(kDimSeconds);
    for (const platform::Ref<platform::GameObject>& row : popupObjects) {
        if (platform::GameObject* live = row.get()) {
            platform::TransformTween::LocalMoveX(live->transform(), 0.f, kRowSeconds)
                .SetEase(platform::Ease::InOutFlash);
        }
        // Rows start 0.1 s apart but slide for 0.15 s, so neighbours overlap; with eight rows the
        // last starts at 0.85 s and ends at 1.0 s.
        co_await platform::WaitForSeconds(kRowGapSeconds);
    }
}

void PopupPakageGet::GetItem(int32_t id, int32_t count) {
    // Stops at the shorter list; a pair with a dead item or row is passed over unchanged.
    for (std::size_t i = 0; i < items.size() && i < popupObjects.size(); ++i) {
        PopupPakageGetItem* item = items[i].get();
        platform::GameObject* row = popupObjects[i].get();
        if (item == nullptr || row == nullptr) {
            continue;
        }
        const bool shown = item->itemId == id;
        row->SetActive(shown);
        if (shown) {
            item->ItemSetting(count);
        }
    }
}

void PopupPakageGet::ClickDone() {
    platform::Tween::Kill(gameObject());
    // The slides are tied to the rows' transforms, so they are stopped before the popup goes; the
    // button can be pressed while rows still move.
    for (const platform::Ref<platform::GameObject>& row : popupObjects) {
        if (platform::GameObject* live = row.get()) {
            platform::Tween::Kill(live->transform());
        }
    }
    platform::Object::Destroy(gameObject());
}
