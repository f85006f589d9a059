/*
 * Turns scripted touch calls into pointer events and finds which receiver gets them. A ray-cast
 * walks the loaded scenes and then the persistent one, collects what takes touches at a point and
 * sorts it front first; ReceiverAt climbs from the frontmost hit to a receiver of the wanted kind.
 * Down fixes the press and drag targets, Move may turn the press into a drag, and Up ends either
 * one. Events go out synchronously through Send, so a hook may change the scene between two steps.
 */
#include "platform/ui/PointerInput.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/Engine.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRaycaster.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {

// What a subtree inherits during the ray-cast walk.
struct WalkState {
    UiGeometry::Placement placement;
    std::int32_t sortingOrder = 0;
    // Once false it stays false for the whole subtree: nothing in the walk sets it back, not even
    // a nested canvas.
    bool takesTouches = true;
};

// A graphic counts only as a raycast target, while a receiver counts by being enabled. A component
// that is both is judged as a graphic.
bool TakesTouchItself(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            if (graphic->raycastTarget() && graphic->isActiveAndEnabled()) {
                return true;
            }
        } else if (const auto* receiver = dynamic_cast<const PointerReceiver*>(component.get())) {
            if (receiver->isActiveAndEnabled()) {
                return true;
            }
        }
    }
    return false;
}

// One enabled group that does not block is enough, whatever other groups the object carries.
bool GroupsPassTouches(const GameObject& object) {
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->isActiveAndEnabled() && !group->blocksRaycasts()) {
            return true;
        }
    }
    return false;
}

class RaycastWalk {
public:
    RaycastWalk(Vector2 point, Vector2 screenSize) : point_(point), screenSize_(screenSize) {}

    void Visit(GameObject& object, const WalkState& inherited) {
        if (!object.activeInHierarchy()) {
            return;
        }
        WalkState state = inherited;
        // Numbered before the children are visited, so a child gets a higher index than its parent
        // and lies in front of it at equal sorting order. The counter runs on across roots and
        // scenes.
        const std::size_t index = next_++;
        const Canvas* canvas = object.GetComponent<Canvas>();
        if (canvas != nullptr) {
            if (!canvas->isActiveAndEnabled()) {
                // Leaves before the children are visited, so nested canvases vanish with this one;
                // a disabled raycaster only stops touches and the walk goes on.
                return;
            }
            state.sortingOrder = canvas->sortingOrder();
            const auto* raycaster = object.GetComponent<CanvasRaycaster>();
            if (raycaster != nullptr && !raycaster->isActiveAndEnabled()) {
                state.takesTouches = false;
            }
        }
        // A root canvas fills the screen whatever it inherited; other objects are placed within
        // their parent's placement, which is why the walk must go top down.
        state.placement = UiGeometry::IsRootCanvas(object)
                              ? UiGeometry::ScreenPlacement(screenSize_)
                              : UiGeometry::ChildPlacement(inherited.placement, object.transform());
        if (GroupsPassTouches(object)) {
            state.takesTouches = false;
        }
        if (state.takesTouches) {
            // A blocker is hit at every point, without a graphic or a rectangle test, but still
            // not where touches are switched off.
            const bool blocksScreen = canvas != nullptr && canvas->inputBlocker();
            if (blocksScreen || (TakesTouchItself(object) && state.placement.rect.Contains(point_))) {
                hits_.push_back({&object, state.sortingOrder, index});
            }
        }
        for (GameObject* child : object.children()) {
            Visit(*child, state);
        }
    }

    std::vector<PointerInput::Hit> TakeFrontFirst() {
        std::sort(hits_.begin(), hits_.end(), [](const PointerInput::Hit& a, const PointerInput::Hit& b) {
            // Descending on both keys: order 1, index 2 comes before order 0, index 9, which comes
            // before order 0, index 4.
            return std::tie(a.sortingOrder, a.hierarchyIndex) > std::tie(b.sortingOrder, b.hierarchyIndex);
        });
        return std::move(hits_);
    }

private:
    Vector2 point_;
    Vector2 screenSize_;
    std::size_t next_ = 0;
    std::vector<PointerInput::Hit> hits_;
};

}  // namespace

PointerInput& PointerInput::Current() {
    return Engine::Current().System<PointerInput>();
}

Vector2 PointerInput::screenSize() const {
    return engine_.System<Screen>().size();
}

// Between frames the count is still that of the finished frame. A Down after frame 7 is therefore
// stored as 8, and polls made during frame 8 see it.
std::int64_t PointerInput::CurrentFrame() const {
    const std::int64_t last = engine_.time().frameCount;
    return engine_.inFrame() ? last : last + 1;
}

std::vector<PointerInput::Hit> PointerInput::RaycastAll(Vector2 point) const {
    RaycastWalk walk(point, screenSize());
    std::vector<Scene*> scenes = engine_.loadedScenes();
    // Walked last, so persistent objects lie in front of scene objects with the same sorting
    // order.
    scenes.push_back(&engine_.persistentScene());
    for (const Scene* scene : scenes) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            walk.Visit(*root, WalkState{});
        }
    }
    return walk.TakeFrontFirst();
}

GameObject* PointerInput::FrontmostAt(Vector2 point) const {
    const std::vector<Hit> hits = RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

PointerReceiver* PointerInput::ReceiverAt(Vector2 point, PointerEventKind kind) const {
    // Only the frontmost hit is a starting point. If neither it nor an ancestor takes the kind,
    // elements behind it are not tried.
    for (const GameObject* object = FrontmostAt(point); object != nullptr; object = object->parent()) {
        for (PointerReceiver* receiver : object->GetComponents<PointerReceiver>()) {
            if (receiver->isActiveAndEnabled() && receiver->Handles(kind)) {
                return receiver;
            }
        }
    }
    return nullptr;
}

void PointerInput::Send(const Ref<PointerReceiver>& target, PointerEventKind kind, Vector2 delta) {
    PointerReceiver* receiver = target.get();
    // Checked again at each delivery, because an earlier hook may have destroyed or disabled the
    // target since it was chosen.
    if (receiver == nullptr || !receiver->isActiveAndEnabled() || !receiver->Handles(kind)) {
        return;
    }
    receiver->Receive({kind, position_, pressPosition_, delta, dragging_});
}

void PointerInput::UpdateHover() {
    // Without a touch nothing is hovered, so the call at the end of Up is what sends the last
    // Exit.
    const Ref<PointerReceiver> now = held_ ? ReceiverAt(position_, PointerEventKind::Enter) : nullptr;
    if (now == hovered_) {
        return;
    }
    const Ref<PointerReceiver> left = hovered_;
    // Stored before the hooks run, so a hook that calls back in finds the new state.
    hovered_ = now;
    Send(left, PointerEventKind::Exit);
    Send(now, PointerEventKind::Enter);
}

void PointerInput::Down(Vector2 position) {
    if (held_) {
        // A second Down first finishes the open press where it was, so each press gets its
        // release.
        Up(position_);
    }
    held_ = true;
    dragging_ = false;
    position_ = position;
    pressPosition_ = position;
    pressedFrame_ = CurrentFrame();
    UpdateHover();
    PointerReceiver* pressed = ReceiverAt(position, PointerEventKind::Down);
    // A receiver that takes only clicks is remembered too: the Down sent to it is dropped, but Up
    // needs it to deliver the click.
    pressed_ = pressed != nullptr ? pressed : ReceiverAt(position, PointerEventKind::Click);
    dragTarget_ = ReceiverAt(position, PointerEventKind::Drag);
    Send(pressed_, PointerEventKind::Down);
}

void PointerInput::Move(Vector2 position) {
    // Taken before position_ is overwritten, or it would be zero.
    const Vector2 delta = position - position_;
    position_ = position;
    UpdateHover();
    if (!held_ || !dragTarget_.alive()) {
        return;
    }
    // Measured from the press point, not per move. With threshold 10, a press at x 0 and moves to
    // 6 and 12 start the drag on the second move; BeginDrag and the first Drag both carry delta 6,
    // and the earlier 6 pixels are not reported.
    if (!dragging_ && Vector2::Distance(position, pressPosition_) >= dragThreshold_) {
        dragging_ = true;
        Send(dragTarget_, PointerEventKind::BeginDrag, delta);
        // A drag owned by someone else ends the press: the pressed control is released, with no click.
        if (pressed_ != dragTarget_) {
            Send(pressed_, PointerEventKind::Up, delta);
            pressed_.reset();
        }
    }
    if (dragging_) {
        Send(dragTarget_, PointerEventKind::Drag, delta);
    }
}

void PointerInput::Up(Vector2 position) {
    if (!held_) {
        return;
    }
    if (position != position_) {
        // The final stretch counts as a move while the touch is still held, so a release far from
        // the press can start a drag and thereby cancel the click.
        Move(position);
    }
    held_ = false;
    releasedFrame_ = CurrentFrame();
    const Ref<PointerReceiver> pressed = std::exchange(pressed_, nullptr);
    Send(pressed, PointerEventKind::Up);
    // Tested after the Up hook ran, since that hook may have destroyed the receiver or covered it.
    if (!dragging_ && pressed.alive() && ReceiverAt(position_, PointerEventKind::Click) == pressed.get()) {
        Send(pressed, PointerEventKind::Click);
    }
    if (dragging_) {
        Send(dragTarget_, PointerEventKind::EndDrag);
    }
    dragging_ = false;
    dragTarget_.reset();
    UpdateHover();
}

void PointerInput::Tap(Vector2 position) {
    Down(position);
    Up(position);
}

void PointerInput::Drag(Vector2 from, Vector2 to, int steps) {
    // Zero or negative counts become one move.
    steps = std::max(steps, 1);
    Down(from);
    for (int i = 1; i <= steps; ++i) {
        Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    Up(to);
}

}  // namespace platform
