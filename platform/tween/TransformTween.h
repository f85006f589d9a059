#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace platform {

class Transform;

// Tweens of a transform, aimed at its object: Tween::Kill(transform) or Tween::Kill(object) ends them, and
// they end silently when the object is destroyed. Rotations drive the z angle in degrees as a plain
// number, so a turn to -360 or by +360 (SetRelative) spins fully rather than taking the short way.
class TransformTween {
public:
    // World position.
    static Tween Move(Transform& transform, Vector3 end, float duration);
    static Tween LocalMove(Transform& transform, Vector3 end, float duration);
    static Tween LocalMoveX(Transform& transform, float end, float duration);
    static Tween LocalMoveY(Transform& transform, float end, float duration);
    // The UI rectangle's anchored position.
    static Tween AnchorMove(Transform& transform, Vector2 end, float duration);
    static Tween AnchorMoveX(Transform& transform, float end, float duration);
    static Tween AnchorMoveY(Transform& transform, float end, float duration);
    // Local scale.
    static Tween Scale(Transform& transform, Vector3 end, float duration);
    static Tween Scale(Transform& transform, float end, float duration);
    static Tween ScaleX(Transform& transform, float end, float duration);
    static Tween ScaleY(Transform& transform, float end, float duration);
    // Z angle in degrees: world and local.
    static Tween Rotate(Transform& transform, float endDegrees, float duration);
    static Tween LocalRotate(Transform& transform, float endDegrees, float duration);
    // Punches of the local scale and the local position; see PunchShape.
    static Tween PunchScale(Transform& transform, Vector3 strength, float duration, int vibrato = 10,
                            float elasticity = 1.f);
    static Tween PunchPosition(Transform& transform, Vector3 strength, float duration, int vibrato = 10,
                               float elasticity = 1.f);
};

}  // namespace platform
