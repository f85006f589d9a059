/*
 * Turns each animatable part of a transform into a pair of small functions, one reading and one
 * writing, and hands them to Tween with the owning game object as target. Moves, scales and turns
 * go through On, which ends in Tween::To; the punches call Tween::Punch themselves, since they
 * take a strength instead of an end value. Nothing is stored here: the returned handle is the only
 * result, and the tween reads its start value later, when its delay is over.
 */
#include "platform/tween/TransformTween.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform {

namespace {

// Each reads and writes one part of the object's transform; the tween hands them the live object.
template <class Read, class Write, class V>
Tween On(Transform& transform, Read read, Write write, V end, float duration) {
    // The functions reach the transform through the live object on every call and never keep the
    // reference passed in. Aiming at the game object is also what lets Kill and IsTweening find
    // these tweens, as both look a transform up by its object.
    return Tween::To(
        transform.gameObject(), [read](GameObject& o) { return read(o.transform()); },
        [write](GameObject& o, V value) { write(o.transform(), value); }, end, duration);
}

// Replaces one component and keeps the rest: (1, 2, 3) with x 5 becomes (5, 2, 3).
Vector3 WithX(Vector3 v, float x) {
    return {x, v.y, v.z};
}
Vector3 WithY(Vector3 v, float y) {
    return {v.x, y, v.z};
}

}  // namespace

// Each step writes an absolute world position, so a parent that moves meanwhile does not carry the
// object along; LocalMove is the one that rides with its parent.
Tween TransformTween::Move(Transform& transform, Vector3 end, float duration) {
    return On(
        transform, [](const Transform& t) { return t.position(); },
        [](Transform& t, Vector3 v) { t.position(v); }, end, duration);
}

Tween TransformTween::LocalMove(Transform& transform, Vector3 end, float duration) {
    return On(
        transform, [](const Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 v) { t.localPosition(v); }, end, duration);
}

// The tweened value is a single float. The other components are read afresh at each write, so
// LocalMoveX and LocalMoveY can run on one transform together, while a LocalMove beside them would
// write all three components and compete with both.
Tween TransformTween::LocalMoveX(Transform& transform, float end, float duration) {
    return On(
        transform, [](const Transform& t) { return t.localPosition().x; },
        [](Transform& t, float x) { t.localPosition(WithX(t.localPosition(), x)); }, end, duration);
}

Tween TransformTween::LocalMoveY(Transform& transform, float end, float duration) {
    return On(
        transform, [](const Transform& t) { return t.localPosition().y; },
        [](Transform& t, float y) { t.localPosition(WithY(t.localPosition(), y)); }, end, duration);
}

Tween TransformTween::AnchorMove(Transform& transform, Vector2 end, float duration) {
    return On(
        transform, [](const Transform& t) { return t.anchoredPosition(); },
        [](Transform& t, Vector2 v) { t.anchoredPosition(v); }, end, duration);
}

Tween TransformTween::AnchorMoveX(Transform& transform, float end, float duration) {
    return On(
        transform, [](const Transform& t) { return t.anchoredPosition().x; },
        [](Transform& t, float x) {
            // The y is taken at the moment of the write, not at the start, so an AnchorMoveY
            // running at the same time keeps its progress.
            t.anchoredPosition({x, t.anchoredPosition().y});
        },
        end, duration);
}

Tween TransformTween::AnchorMoveY(Transform& transform, float end, float duration) {
    return On(
        transform, [](const Transform& t) { return t.anchoredPosition().y; },
        [](Transform& t, float y) {
            // The same in the other direction: x is whatever the transform holds now.
            t.anchoredPosition({t.anchoredPosition().x, y});
        },
        end, duration);
}

Tween TransformTween::Scale(Transform& transform, Vector3 end, float duration) {
    return On(
        transform, [](const Transform& t) { return t.localScale(); },
        [](Transform& t, Vector3 v) { t.localScale(v); }, end, duration);
}

// Every axis goes from its own start to the same end: (1, 2, 1) with an end of 2 grows in x and z
// and leaves y as it is. With SetRelative the number is added to each axis instead.
Tween TransformTween::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}

// Changes only x of the scale and keeps the live y and z, so it can run beside ScaleY.
Tween TransformTween::ScaleX(Transform& transform, float end, float duration) {
    return On(
        transform, [](const Transform& t) { return t.localScale().x; },
        [](Transform& t, float x) { t.localScale(WithX(t.localScale(), x)); }, end, duration);
}

Tween TransformTween::ScaleY(Transform& transform, float end, float duration) {
    return On(
        transform, [](const Transform& t) { return t.localScale().y; },
        [](Transform& t, float y) { t.localScale(WithY(t.localScale(), y)); }, end, duration);
}

// The path runs through the plain numbers between the angle read at the start and the end: from
// 350 to 10 it turns back through 340 degrees, not on through 20.
Tween TransformTween::Rotate(Transform& transform, float endDegrees, float duration) {
    return On(
        transform, [](const Transform& t) { return t.eulerZ(); }, [](Transform& t, float z) { t.eulerZ(z); },
        endDegrees, duration);
}

// Works on the angle relative to the parent, so a turning parent still turns the object during the
// tween.
Tween TransformTween::LocalRotate(Transform& transform, float endDegrees, float duration) {
    return On(
        transform, [](const Transform& t) { return t.localEulerZ(); },
        [](Transform& t, float z) { t.localEulerZ(z); }, endDegrees, duration);
}

// The strength is an offset from the scale found at the start, not a scale to reach: from (1, 1,
// 1), a strength of (0.2, 0.2, 0) swings x and y around 1 and leaves z alone. A punch that starts
// while another is in mid-swing takes the displaced scale as its resting value and settles there.
Tween TransformTween::PunchScale(Transform& transform, Vector3 strength, float duration, int vibrato,
                                 float elasticity) {
    return Tween::Punch(
        transform.gameObject(), [](GameObject& o) { return o.transform().localScale(); },
        [](GameObject& o, Vector3 v) { o.transform().localScale(v); }, strength, duration, vibrato,
        elasticity);
}

// Uses the local position, so the swing follows a moving parent. The resting position is read
// once, at the start, and a move of the same object during the punch is overwritten by the next
// step.
Tween TransformTween::PunchPosition(Transform& transform, Vector3 strength, float duration, int vibrato,
                                    float elasticity) {
    return Tween::Punch(
        transform.gameObject(), [](GameObject& o) { return o.transform().localPosition(); },
        [](GameObject& o, Vector3 v) { o.transform().localPosition(v); }, strength, duration, vibrato,
        elasticity);
}

}  // namespace platform
