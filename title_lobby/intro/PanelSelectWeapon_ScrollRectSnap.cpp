/*
 * Snaps a dragged weapon list onto the item nearest the centre marker. The scroll view's drag
 * events only set flags and grey the items; Update measures the distances each frame and, once no
 * drag runs and no snap is made yet, moves the list and tells the owning panel which item won.
 * Both flags start false, so the first Update with a marker and items snaps without any drag.
 */
#include "title_lobby/intro/PanelSelectWeapon_ScrollRectSnap.h"

#include <cmath>

#include "platform/scene/Transform.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/ScrollView.h"
#include "title_lobby/intro/PanelSelectWeapon.h"
#include "title_lobby/intro/PanelSelectWeapon_Item.h"

namespace {

float SceneX(const platform::GameObject& object) {
    return platform::PointerInput::Current().RectOf(object).center().x;
}

}  // namespace

void PanelSelectWeapon_ScrollRectSnap::Awake() {
    if (platform::ScrollView* view = scroll.get()) {
        beginLink_ = view->onBeginDrag.Subscribe([this](const platform::PointerEventData&) { StartDrag(); });
        endLink_ = view->onEndDrag.Subscribe([this](const platform::PointerEventData&) { EndDrag(); });
    }
}

void PanelSelectWeapon_ScrollRectSnap::Start() {
    if (bttn.size() >= 2 && bttn[0] && bttn[1]) {
        const float apart =
            std::abs(bttn[1]->transform().anchoredPosition().x - bttn[0]->transform().anchoredPosition().x);
        bttnDistance = static_cast<int32_t>(apart);
        // Half the item spacing shifts the snap target: items 400 apart give an offset of 200, so
        // item 2 puts the list at -400 * 2 - 200 = -1000.
        offsetSize = static_cast<int32_t>(static_cast<float>(bttnDistance) / 2.f);
    }
    distance.assign(bttn.size(), 0.f);
}

void PanelSelectWeapon_ScrollRectSnap::Update() {
    const platform::GameObject* marker = center.get();
    if (marker == nullptr || bttn.empty()) {
        return;
    }
    distance.resize(bttn.size());
    const float centreX = SceneX(*marker);
    float nearest = 0.f;
    for (std::size_t n = 0; n < bttn.size(); ++n) {
        // An unset item counts as infinitely far, so it cannot win against a live one.
        distance[n] = bttn[n] ? std::abs(centreX - SceneX(*bttn[n])) : INFINITY;
        // A tie goes to the later item.
        if (n == 0 || distance[n] <= nearest) {
            nearest = distance[n];
            minButtonNum = static_cast<int32_t>(n);
        }
    }
    if (dragging || targetNearestButton) {
        return;
    }
    LerpToBttn(static_cast<float>(-bttnDistance * minButtonNum - offsetSize));
    // Set so that later frames leave the list alone until StartDrag clears it.
    targetNearestButton = true;
    SelectItem(minButtonNum);
}

void PanelSelectWeapon_ScrollRectSnap::SelectItem(int32_t index) {
    if (PanelSelectWeapon* owner = panelSelectWeapon.get()) {
        owner->SelectItem(index);
    }
}

void PanelSelectWeapon_ScrollRectSnap::LerpToBttn(float position) {
    if (platform::GameObject* list = panel.get()) {
        const platform::Vector2 at = list->transform().anchoredPosition();
        list->transform().anchoredPosition({position, at.y});
    }
}

void PanelSelectWeapon_ScrollRectSnap::StartDrag() {
    targetNearestButton = false;
    dragging = true;
    if (const PanelSelectWeapon* owner = panelSelectWeapon.get()) {
        for (const platform::Ref<PanelSelectWeapon_Item>& item : owner->listItem) {
            if (item) {
                item->SetEable(false);
            }
        }
    }
}

void PanelSelectWeapon_ScrollRectSnap::EndDrag() {
    dragging = false;
}
