#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"

namespace OrvaneAsset {

// The steps a popup stack takes, the runtime's and the application's alike, over any popup type with a
// manager singleton (Instance, RemovePopup) and a close animation (CloseAnimation with an action).

// The end of a popup's close: the close animation, when there is one, then the popup leaves its manager's
// list and its object goes (a popup already gone is left alone).
template <class Manager, class Popup, class Animation>
void FinishPopupClose(Popup& popup, Animation* animation) {
    std::function<void()> completion = [self = platform::Ref<Popup>(popup)] {
        Popup* closed = self.get();
        if (closed == nullptr) {
            return;
        }
        if (Manager* manager = Manager::Instance()) {
            manager->RemovePopup(*closed);
        }
        platform::Object::Destroy(closed->gameObject());
    };
    if (animation != nullptr) {
        animation->CloseAnimation(std::move(completion));
    } else {
        completion();
    }
}

// Closes every popup of each list in turn, in list order, whose isMoveToClose is set. Each pass goes over
// the list as it stands when the pass begins, so popups leaving it meanwhile do not disturb it.
template <class... Lists>
void CloseMovingPopups(const Lists&... lists) {
    const auto pass = [](const auto& list) {
        for (const auto& entry : list.Snapshot()) {
            auto* popup = entry.get();
            if (popup != nullptr && popup->isMoveToClose) {
                popup->Close();
            }
        }
    };
    (pass(lists), ...);
}

// A popup canvas one above the order given.
inline void SetPopupCanvasOrder(const platform::Ref<platform::Canvas>& canvas, std::int32_t currentOrder) {
    if (platform::Canvas* live = canvas.get()) {
        live->sortingOrder(currentOrder + 1);
    }
}

}  // namespace OrvaneAsset
