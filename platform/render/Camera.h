#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace platform {

// An orthographic camera looking along +z from its object's position; nothing is drawn, it maps between
// world and viewport. The view is orthographicSize world units from its centre to its top edge and
// aspect times that to its side edge, turned with the object's z rotation. Viewport (0, 0) is the
// bottom-left corner and (1, 1) the top-right; a viewport z is the depth in front of the camera.
//
// A shake jolts the view (not the transform) by a random offset within `strength` in each frame that
// starts within `duration` seconds of game time from the frame that asked for it (so it holds while the
// time scale is 0). Offsets come from the engine's random source: a seeded run shakes the same way.
class Camera final : public Behaviour {
public:
    float orthographicSize = 5.f;
    float aspect = 16.f / 9.f;  // width over height

    // The active camera on an object tagged "MainCamera", else the first active camera; null if none.
    static Camera* main();

    // Where the view is: the object's world position plus the shake offset.
    Vector3 viewPosition() const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

    // A new shake replaces a running one.
    void Shake(float duration, float strength);
    bool isShaking() const;
    Vector2 shakeOffset() const { return shakeOffset_; }

protected:
    void LateUpdate() override;

private:
    Vector2 halfExtents() const;

    std::int64_t shakeEndNs_ = 0;  // on the scaled clock
    float shakeStrength_ = 0.f;
    Vector2 shakeOffset_;
};

}  // namespace platform
