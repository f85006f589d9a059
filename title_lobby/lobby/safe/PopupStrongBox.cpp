/*
 * Turns one number wheel of the safe as an endless column of digit slots. Dragging moves the
 * column, and when the centre digit leaves the band between botPosY and topPosY, StepUp or
 * StepDown carries a slot from one end to the other, so the child at kCentreChild is again the
 * selected one. Child order therefore has to match the order on screen, from top to bottom.
 * Letting go slides the column to centerPosY, the resting height the steps have built up. With no
 * safe running the wheel only gives a little and springs back.
 */
#include "title_lobby/lobby/safe/PopupStrongBox.h"

#include "game_state/sound/SoundManager.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"
#include "title_lobby/lobby/safe/CtrStrongBox.h"
#include "title_lobby/lobby/safe/PopupStrongBoxNumSlot.h"

namespace {

constexpr float kLightInSeconds = 0.15f;
constexpr float kLightOutSeconds = 0.1f;
constexpr float kSnapSeconds = 0.3f;
constexpr float kSpringSeconds = 0.15f;
constexpr float kSelectVolume = 0.5f;
// From the top of the column: the digit 0 comes fifth, at the centre.
constexpr int32_t kResetOrder[] = {6, 7, 8, 9, 0, 1, 2, 3, 4, 5};

void SetLocalY(platform::GameObject& object, float y) {
    platform::Vector3 at = object.transform().localPosition();
    at.y = y;
    object.transform().localPosition(at);
}

PopupStrongBoxNumSlot* SlotOf(platform::GameObject& child) {
    return child.GetComponent<PopupStrongBoxNumSlot>();
}

}  // namespace

// A wheel without its safe screen counts as blocked, and Empty likewise answers true, so callers
// need no null check of their own.
bool PopupStrongBox::Blocked() const {
    const CtrStrongBox* box = _CtrStrongBox.get();
    return box == nullptr || box->isBlock;
}

bool PopupStrongBox::Empty() const {
    const CtrStrongBox* box = _CtrStrongBox.get();
    return box == nullptr || box->isEmpty;
}

// A result other than null guarantees that GetChild(kCentreChild) is in range.
platform::GameObject* PopupStrongBox::Column() const {
    platform::GameObject* column = myslotScroll.get();
    return column != nullptr && column->childCount() > kCentreChild ? column : nullptr;
}

void PopupStrongBox::SetScrollEnabled(bool enabled) {
    if (platform::ScrollView* scroll = scrollRect.get()) {
        scroll->enabled(enabled);
    }
}

// ---- resetting and selecting ----------------------------------------------------------------------------

void PopupStrongBox::ResetScrollPanel() {
    if (PopupStrongBoxNumSlot* previous = selectSlot.get()) {
        previous->ResetColor();
    }
    SetScrollEnabled(true);
    platform::GameObject* column = myslotScroll.get();
    if (column == nullptr) {
        return;
    }
    // A snap still running would go on moving the column after it is put back to 0.
    platform::Tween::Kill(column->transform());
    SetLocalY(*column, 0.f);
    centerPosY = 0.f;
    float y = kTopY;
    for (const int32_t digit : kResetOrder) {
        if (static_cast<std::size_t>(digit) >= slots.size()) {
            // A digit without an entry in slots takes no room in the column, while a dead slot
            // leaves its gap.
            continue;
        }
        if (PopupStrongBoxNumSlot* slot = slots[static_cast<std::size_t>(digit)].get()) {
            SetLocalY(slot->gameObject(), y);
            // Going last one after another leaves the children in the order of kResetOrder, which
            // the steps rely on to find the top and bottom slot.
            slot->gameObject().SetAsLastSibling();
        }
        y -= distance;
    }
    if (Empty()) {
        PaintCentre(false);
        selectNum = 0;
    } else {
        PaintCentre(true);
        GetSelectNum();
    }
}

void PopupStrongBox::PaintCentre(bool active) {
    platform::GameObject* column = Column();
    PopupStrongBoxNumSlot* centre = column != nullptr ? SlotOf(column->GetChild(kCentreChild)) : nullptr;
    if (centre == nullptr) {
        return;
    }
    if (active) {
        centre->AciveColor();
    } else {
        centre->ResetColor();
    }
}

void PopupStrongBox::GetSelectNum() {
    if (PopupStrongBoxNumSlot* previous = selectSlot.get()) {
        previous->ResetColor();
    }
    platform::GameObject* column = Column();
    PopupStrongBoxNumSlot* centre = column != nullptr ? SlotOf(column->GetChild(kCentreChild)) : nullptr;
    if (centre == nullptr) {
        return;
    }
    selectSlot = *centre;
    selectNum = centre->numValue;
    centre->AciveColor();
}

// ---- turning ---------------------------------------------------------------------------------------------

void PopupStrongBox::OnPointerDown(const platform::PointerEventData& data) {
    if (Blocked()) {
        return;
    }
    pressPosition_ = data.pressPosition;
    if (Empty()) {
        return;
    }
    if (platform::Image* light = imageLighting.get()) {
        light->gameObject().SetActive(true);
        // Stops a fade-out left from the last release, whose end would switch the light off again.
        platform::Tween::Kill(*light);
        platform::WidgetTween::Fade(*light, 1.f, kLightInSeconds).SetEase(platform::Ease::OutCubic);
    }
}

void PopupStrongBox::OnDrag(const platform::PointerEventData& data) {
    platform::GameObject* column = Column();
    if (Blocked() || column == nullptr) {
        return;
    }
    const platform::ScrollView* scroll = scrollRect.get();
    // The scroll view's enabled flag doubles as the switch for this manual drag, so
    // SetScrollEnabled(false) also holds the column still here.
    const bool scrolling = scroll != nullptr && scroll->enabled();
    if (scrolling) {
        SetLocalY(*column, column->transform().localPosition().y + data.delta.y);
    }
    if (Empty()) {
        const float pulled = column->transform().localPosition().y;
        // SpringBack turns scrolling off, so the rest of this drag cannot pull against the spring;
        // OnPointerUp turns it on again.
        if (scrolling && (pulled > kEmptyPull || pulled < -kEmptyPull)) {
            SpringBack(*column);
        }
        return;
    }
    const float centreY = column->GetChild(kCentreChild).transform().position().y;
    if (centreY >= topPosY) {
        StepUp(*column);
    } else if (centreY <= botPosY) {
        StepDown(*column);
    }
}

void PopupStrongBox::StepUp(platform::GameObject& column) {
    if (CtrStrongBox* box = _CtrStrongBox.get()) {
        box->PlayerScrollUpDownSound();
    }
    // One step up raises the resting height by one slot. The top slot goes one distance below the
    // bottom one and becomes the last child: 6 7 8 9 0 1 2 3 4 5 turns into 7 8 9 0 1 2 3 4 5 6,
    // and the fifth child changes from 0 to 1.
    centerPosY += distance;
    platform::GameObject& first = column.GetChild(0);
    SetLocalY(first, column.GetChild(column.childCount() - 1).transform().localPosition().y - distance);
    first.SetAsLastSibling();
    GetSelectNum();
}

void PopupStrongBox::StepDown(platform::GameObject& column) {
    if (CtrStrongBox* box = _CtrStrongBox.get()) {
        box->PlayerScrollUpDownSound();
    }
    // The mirror case: the bottom slot moves above the top one, so from the reset order the fifth
    // child changes from 0 to 9.
    centerPosY -= distance;
    platform::GameObject& last = column.GetChild(column.childCount() - 1);
    SetLocalY(last, column.GetChild(0).transform().localPosition().y + distance);
    last.SetAsFirstSibling();
    GetSelectNum();
}

void PopupStrongBox::SpringBack(platform::GameObject& column) {
    SetScrollEnabled(false);
    platform::Tween::Kill(column.transform());
    platform::TransformTween::LocalMoveY(column.transform(), 0.f, kSpringSeconds)
        .SetEase(platform::Ease::OutElastic);
}

void PopupStrongBox::OnPointerUp(const platform::PointerEventData& /*data*/) {
    if (Blocked()) {
        return;
    }
    if (Empty()) {
        SetScrollEnabled(true);
    }
    SoundManager::Instance()->PlayEffect("strongbox_select", kSelectVolume);
    if (platform::GameObject* column = myslotScroll.get()) {
        platform::Tween::Kill(column->transform());
        // centerPosY is 0 after a reset and moves by one distance per step, so the selected digit
        // comes to rest at the centre. An empty wheel has made no steps and goes back to 0.
        platform::TransformTween::LocalMoveY(column->transform(), centerPosY, kSnapSeconds)
            .SetEase(platform::Ease::OutBack);
    }
    if (platform::Image* light = imageLighting.get()) {
        platform::Tween::Kill(*light);
        platform::WidgetTween::Fade(*light, 0.f, kLightOutSeconds)
            .SetEase(platform::Ease::OutCubic)
            .OnComplete([ref = platform::Ref<platform::Image>(*light)] {
                if (platform::Image* live = ref.get()) {
                    live->gameObject().SetActive(false);
                }
            });
    }
}

// ---- the wrong-code flash --------------------------------------------------------------------------------

void PopupStrongBox::TextFailEffect() {
    SetScrollEnabled(false);
    StartCoroutine(FailEffectCo());
}

// Scrolling, turned off by TextFailEffect, has to come back on however this ends: at once on both
// early exits, otherwise when the fade back is done.
platform::Routine PopupStrongBox::FailEffectCo() {
    // Copied, so that the flash and the fade back hit the same slot even if the selection moves
    // meanwhile.
    const platform::Ref<PopupStrongBoxNumSlot> flashed = selectSlot;
    platform::Image* image = flashed.alive() ? flashed->imageNum.get() : nullptr;
    if (image == nullptr) {
        SetScrollEnabled(true);
        co_return;
    }
    platform::Tween::Kill(*image);
    image->color(kFailColor);
    co_await platform::WaitForSeconds(kFailHoldSeconds);
    // Looked up again because the slot or its image may be destroyed during the wait.
    platform::Image* live = flashed.alive() ? flashed->imageNum.get() : nullptr;
    if (live == nullptr) {
        SetScrollEnabled(true);
        co_return;
    }
    platform::WidgetTween::Colour(*live, activeColor, kFailBackSeconds)
        .SetEase(platform::Ease::OutCubic)
        .OnComplete([self = platform::Ref<PopupStrongBox>(*this)] {
            if (PopupStrongBox* wheel = self.get()) {
                wheel->SetScrollEnabled(true);
            }
        });
}
