/*
 * Runs the hand from placement to tap. Place records the type, allows one tap and, for a scrolled
 * placement with a live list, waits for the list's tween before it calls PlaceNow. PlaceNow shows
 * the blocker and the hand, picks the side and starts the delayed move. Two coroutines share the
 * work: move_ waits and positions the hand, anim_ swaps the frames until it is stopped. ClickHand
 * hands the type to TutorialHandActions.
 */
#include "title_lobby/tutorial/TutotialHand.h"

#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/UiGeometry.h"
#include "title_lobby/neighbours/CtrMapPanel.h"
#include "title_lobby/tutorial/TutorialHandActions.h"
#include "title_lobby/tutorial/TutorialLayout.h"

namespace {

void ShowImage(const platform::Ref<platform::Image>& image, bool shown) {
    if (platform::Image* live = image.get()) {
        live->gameObject().SetActive(shown);
    }
}

// Puts the object under the parent where the anchor is: at the anchor's world position and, for the
// screen, at the centre of the anchor's rectangle.
void PutAt(platform::GameObject& object, platform::GameObject& parent, const platform::GameObject& anchor) {
    const platform::Vector2 screen = platform::PointerInput::Current().screenSize();
    const platform::Vector2 target = platform::UiGeometry::RectOf(anchor, screen).center();
    const platform::UiGeometry::Placement under = platform::UiGeometry::PlacementOf(parent, screen);
    object.SetParent(&parent, true);
    object.transform().position(anchor.transform().position());
    // The anchored position is in the parent's own units, so the screen offset is divided by the
    // parent's scale. A target of (900, 600) and a parent centre of (540, 960) at scale 1.5 give
    // an offset of (360, -360) and a position of (240, -240). A scale of zero counts as 1 to avoid
    // the division by zero.
    const platform::Vector2 offset = target - under.rect.center();
    const float sx = under.scale.x != 0.f ? under.scale.x : 1.f;
    const float sy = under.scale.y != 0.f ? under.scale.y : 1.f;
    object.transform().anchoredPosition({offset.x / sx, offset.y / sy});
}

}  // namespace

void TutotialHand::Awake() {
    myTransform = gameObject();
}

void TutotialHand::SetHand(bool right) {
    bRight = right;
    TutorialLayout::Show(objRightHand, right);
    TutorialLayout::Show(objLeftHand, !right);
    StartAnim();
}

void TutotialHand::MoveToPos(platform::GameObject& pos) {
    objPos = pos;
    TutorialLayout::Show(objLeftHand, false);
    TutorialLayout::Show(objRightHand, false);
    StopMove();
    move_ = StartCoroutine(MoveCo());
}

platform::Routine TutotialHand::MoveCo() {
    co_await platform::WaitForSeconds(kMoveDelay);
    // Both references are read after the wait, so an anchor destroyed meanwhile is noticed: the
    // hand then shows where it last stood.
    platform::GameObject* anchor = objPos.get();
    platform::GameObject* parent = tfParent.get();
    if (anchor != nullptr && parent != nullptr) {
        PutAt(gameObject(), *parent, *anchor);
    }
    gameObject().transform().localScale(platform::Vector3::one());
    ShowSide(true);
    // The routine is about to end, so its handle is dropped and a later StopMove has nothing to
    // stop.
    move_ = {};
    RestartFrames();
}

void TutotialHand::StartAnim() {
    StopMove();
    RestartFrames();
}

void TutotialHand::StopMove() {
    if (move_) {
        StopCoroutine(move_);
        move_ = {};
    }
}

void TutotialHand::RestartFrames() {
    // One frame loop at a time: two would switch the same pictures out of step.
    if (anim_) {
        StopCoroutine(anim_);
    }
    anim_ = StartCoroutine(AnimCo());
}

platform::Routine TutotialHand::AnimCo() {
    // The side is picked once, when the routine starts. A change of bRight therefore needs a
    // restart, which SetHand brings about through StartAnim.
    const platform::Ref<platform::Image>& first = bRight ? imgRightHand_01 : imgLeftHand_01;
    const platform::Ref<platform::Image>& second = bRight ? imgRightHand_02 : imgLeftHand_02;
    while (true) {
        ShowImage(first, true);
        ShowImage(second, false);
        co_await platform::WaitForSeconds(kFrameSeconds);
        ShowImage(first, false);
        ShowImage(second, true);
        co_await platform::WaitForSeconds(kFrameSeconds);
    }
}

void TutotialHand::ShowSide(bool shown) {
    TutorialLayout::Show(objRightHand, shown && bRight);
    TutorialLayout::Show(objLeftHand, shown && !bRight);
}

bool TutotialHand::IsShown() const {
    const auto shown = [](const platform::Ref<platform::GameObject>& side) {
        const platform::GameObject* live = side.get();
        // Tested in the hierarchy, so a side under an inactive hand or canvas does not count as
        // shown.
        return live != nullptr && live->activeInHierarchy();
    };
    return shown(objLeftHand) || shown(objRightHand);
}

void TutotialHand::Place(const HandPlacement& placement) {
    // The count and the tap flag change at once, even when the hand itself appears later. A
    // scrolled placement takes 0.1 s for the list and 0.5 s for the move, about 0.6 s in all.
    ++placements_;
    tapTaken_ = false;
    type = placement.type;
    CtrMapPanel* map = placement.scrolled ? CtrMapPanel::Instance() : nullptr;
    platform::GameObject* list = map != nullptr ? map->scrollPanel.get() : nullptr;
    if (list == nullptr) {
        PlaceNow(placement);
        return;
    }
    // Nothing shows until the list has come back: the anchor lies on it.
    StopMove();
    ShowSide(false);
    // The placement's raw pointers could dangle by the end of the scroll, so references travel
    // beside it and refill them; a destroyed object comes back as null, which PlaceNow skips. If
    // placements 1 and 2 both scroll, the first callback finds the count at 2, not 1, and does
    // nothing.
    platform::TransformTween::LocalMoveX(list->transform(), kScrollX, kScrollSeconds)
        .OnComplete([self = platform::Ref<TutotialHand>(*this), pending = placement,
                     blocker = platform::Ref(placement.blocker), canvas = platform::Ref(placement.canvas),
                     anchor = platform::Ref(placement.anchor), count = placements_]() mutable {
            TutotialHand* hand = self.get();
            if (hand == nullptr || hand->placements_ != count) {
                return;
            }
            pending.blocker = blocker.get();
            pending.canvas = canvas.get();
            pending.anchor = anchor.get();
            hand->PlaceNow(pending);
        });
}

void TutotialHand::PlaceNow(const HandPlacement& placement) {
    if (placement.blocker != nullptr) {
        placement.blocker->SetActive(true);
    }
    if (placement.canvas != nullptr) {
        tfParent = *placement.canvas;
    }
    gameObject().SetActive(true);
    SetHand(placement.right);
    // Has to follow SetHand, whose StartAnim cancels a pending move. Without an anchor the hand
    // shows at once where it stands.
    if (placement.anchor != nullptr) {
        MoveToPos(*placement.anchor);
    }
    type = placement.type;
}

void TutotialHand::ClickHand() {
    if (tapTaken_) {
        return;
    }
    // Set before the action runs, because the action may clear the step and so place the hand
    // again, which resets the flag. Setting it afterwards would block the tap of that new
    // placement.
    tapTaken_ = true;
    TutorialHandActions::Perform(type);
}
