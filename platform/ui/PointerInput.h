#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/EngineSystem.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerReceiver.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/UiGeometry.h"

namespace platform {

class Engine;
class GameObject;

// The primary touch and the UI ray-cast, one per engine (engine.System<PointerInput>()).
//
// Tests script the touch with Down, Move and Up (or Tap and Drag); each call delivers its pointer
// events at once, touch-style: the pointer enters what it lands on, leaves it as it slides off or
// lifts, a click follows a release over the receiver that was pressed, and a move of dragThreshold()
// pixels (kDragThreshold until set) or more from the press point starts a drag, which cancels the click. The
// polled state
// ("pressed this frame", "held") belongs to the frame being run, or, between frames, to the next one.
//
// The ray-cast finds what is under a screen point, front first. Elements are stacked by the sorting
// order of their nearest canvas, then by hierarchy order (later in a depth-first walk is in front).
// What takes touches: images and other graphics that are raycast targets, every pointer receiver's own
// rectangle, and input-blocker canvases (the whole screen). Nothing is hit on an inactive object, on a
// disabled component, below a disabled canvas or a disabled canvas raycaster, or below an enabled
// canvas group that does not block raycasts.
class PointerInput final : public EngineSystem {
public:
    static constexpr float kDragThreshold = 10.f;

    struct Hit {
        GameObject* gameObject;      // valid until the hierarchy changes
        std::int32_t sortingOrder;   // of the element's canvas
        std::size_t hierarchyIndex;  // position in the depth-first walk
    };

    explicit PointerInput(Engine& engine) : engine_(engine) {}
    static PointerInput& Current();
    void Step(FramePhase /*phase*/) override {}

    // The screen's size (platform::Screen owns it).
    Vector2 screenSize() const;
    ScreenRect RectOf(const GameObject& object) const { return UiGeometry::RectOf(object, screenSize()); }

    // How far, in pixels, a touch moves from its press point before it drags; negative counts as 0.
    float dragThreshold() const { return dragThreshold_; }
    void dragThreshold(float pixels) { dragThreshold_ = pixels > 0.f ? pixels : 0.f; }

    // Scripted touch.
    void Down(Vector2 position);
    void Move(Vector2 position);
    // Moves to the position first when the touch is elsewhere. Does nothing without a touch.
    void Up(Vector2 position);
    void Tap(Vector2 position);
    // Down at `from`, `steps` even moves to `to`, up at `to`.
    void Drag(Vector2 from, Vector2 to, int steps = 4);

    // Polled state.
    bool primaryPressedThisFrame() const { return pressedFrame_ == CurrentFrame(); }
    bool primaryReleasedThisFrame() const { return releasedFrame_ == CurrentFrame(); }
    bool primaryHeld() const { return held_; }
    Vector2 primaryPosition() const { return position_; }

    // Ray-cast.
    std::vector<Hit> RaycastAll(Vector2 point) const;
    // The frontmost element under the point, or null.
    GameObject* FrontmostAt(Vector2 point) const;
    // Who would get an event of this kind for a touch at the point: the nearest active and enabled
    // receiver of the kind at or above the frontmost element. Null when there is none: the touch lands
    // on something that ignores it, which is how a cover swallows touches.
    PointerReceiver* ReceiverAt(Vector2 point, PointerEventKind kind) const;

private:
    std::int64_t CurrentFrame() const;
    void Send(const Ref<PointerReceiver>& target, PointerEventKind kind, Vector2 delta = {});
    void UpdateHover();

    Engine& engine_;
    float dragThreshold_ = kDragThreshold;
    Vector2 position_;
    Vector2 pressPosition_;
    bool held_ = false;
    bool dragging_ = false;
    std::int64_t pressedFrame_ = -1;
    std::int64_t releasedFrame_ = -1;
    Ref<PointerReceiver> pressed_;
    Ref<PointerReceiver> dragTarget_;
    Ref<PointerReceiver> hovered_;
};

}  // namespace platform
