/*
 * Keeps the enabled colliders in one list and answers ray and overlap queries by scanning it in
 * order. The ray queries go through CastRay, which filters by Sees and reports each contact; the
 * public overlap forms build a Shape2D and hand it to OverlapFirst or OverlapAll. Remove only
 * empties a slot, so each scan must call CloseGaps first, or it would dereference null. The
 * physics step passes the same list to the trigger tracker.
 */
#include "platform/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/physics2d/Collider2D.h"

namespace platform {

Physics2D::Physics2D(Engine& engine) {
    engine.StepAt(FramePhase::Physics, *this);
}

Physics2D::~Physics2D() {
    // The loop below dereferences every entry, so emptied slots must go first.
    CloseGaps();
    for (Collider2D* collider : colliders_) {
        collider->registrationId_ = 0;
        collider->system_ = nullptr;
    }
}

Physics2D& Physics2D::Current() {
    return Engine::Current().System<Physics2D>();
}

void Physics2D::Step(FramePhase phase) {
    if (phase == FramePhase::Physics) {
        CloseGaps();
        triggers_.Step(colliders_, ignoredLayers_, removals_);
    }
}

void Physics2D::Add(Collider2D& collider) {
    if (collider.system_ != nullptr) {
        return;
    }
    // Incrementing before use makes the first id 1, which leaves 0 free to mean not registered.
    collider.registrationId_ = ++lastRegistrationId_;
    collider.system_ = this;
    collider.slot_ = colliders_.size();
    colliders_.push_back(&collider);
}

void Physics2D::Remove(Collider2D& collider) {
    if (collider.system_ != this) {
        return;
    }
    // The slot is emptied and the list closes up before its next use: the order is kept (it is the tie
    // order of every query), and a frame that removes many colliders pays for one pass.
    colliders_[collider.slot_] = nullptr;
    // gaps_ returns to 0 once the list is closed up, whereas removals_ keeps counting for the
    // trigger tracker.
    ++gaps_;
    ++removals_;
    collider.registrationId_ = 0;
    collider.system_ = nullptr;
}

const std::vector<Collider2D*>& Physics2D::colliders() const {
    CloseGaps();
    return colliders_;
}

void Physics2D::CloseGaps() const {
    if (gaps_ == 0) {
        return;
    }
    // Remove writes through slot_, so it must match the index again: after A, null, C closes up, C
    // moves from slot 2 to slot 1.
    std::erase(colliders_, nullptr);
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        colliders_[i]->slot_ = i;
    }
    gaps_ = 0;
}

bool Physics2D::Sees(const Collider2D& collider, LayerMask mask) const {
    return mask.Contains(collider.layer()) && (queriesHitTriggers || !collider.isTrigger);
}

template <class OnHit>
void Physics2D::CastRay(Vector2 origin, Vector2 direction, float distance, LayerMask mask, OnHit&& hit) {
    const Vector2 unit = direction.normalized();
    // Written as a negated comparison so that NaN is rejected too, since every ordered comparison
    // with NaN is false.
    if (unit == Vector2::zero() || !(distance >= 0.f)) {
        return;
    }
    CloseGaps();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D& collider = *colliders_[i];
        if (!Sees(collider, mask)) {
            continue;
        }
        if (const auto contact = collider.worldShape().Raycast(origin, unit, distance)) {
            // As the direction has unit length, the contact distance is in world units and gives
            // the hit point directly. The index goes along as the tie-breaker for sorting.
            hit(RaycastHit2D{&collider, origin + unit * contact->distance, contact->normal,
                             contact->distance},
                i);
        }
    }
}

std::optional<RaycastHit2D> Physics2D::RaycastNearest(Vector2 origin, Vector2 direction, float distance,
                                                      LayerMask mask) {
    std::optional<RaycastHit2D> nearest;
    CastRay(origin, direction, distance, mask, [&nearest](const RaycastHit2D& hit, std::size_t) {
        // Strictly less, so the collider enabled first wins a tie.
        if (!nearest || hit.distance < nearest->distance) {
            nearest = hit;
        }
    });
    return nearest;
}

std::span<const std::pair<RaycastHit2D, std::size_t>> Physics2D::SortedHits(Vector2 origin, Vector2 direction,
                                                                            float distance, LayerMask mask) {
    // The returned span views this reused buffer, so it holds only until the next sorted ray cast;
    // callers copy out what they keep.
    hits_.clear();
    CastRay(origin, direction, distance, mask,
            [this](const RaycastHit2D& hit, std::size_t index) { hits_.emplace_back(hit, index); });
    std::sort(hits_.begin(), hits_.end(), [](const auto& l, const auto& r) {
        // std::sort is not stable, so the index restores enable order among equal distances:
        // distances 3, 1, 3 at indices 0, 1, 2 come out as indices 1, 0, 2.
        return l.first.distance != r.first.distance ? l.first.distance < r.first.distance
                                                    : l.second < r.second;
    });
    return hits_;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                LayerMask mask) {
    const auto sorted = SortedHits(origin, direction, distance, mask);
    std::vector<RaycastHit2D> hits;
    hits.reserve(std::min(sorted.size(), kMaxRaycastHits));
    // The cap applies after sorting, so the hits dropped are the farthest ones and not those
    // enabled last.
    for (std::size_t i = 0; i < sorted.size() && i < kMaxRaycastHits; ++i) {
        hits.push_back(sorted[i].first);
    }
    return hits;
}

std::size_t Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                                       float distance, LayerMask mask) {
    const auto sorted = SortedHits(origin, direction, distance, mask);
    // A short buffer receives the nearest hits; entries beyond the returned count keep their old
    // contents.
    const std::size_t count = std::min(sorted.size(), results.size());
    for (std::size_t i = 0; i < count; ++i) {
        results[i] = sorted[i].first;
    }
    return count;
}

Collider2D* Physics2D::OverlapFirst(const Shape2D& shape, LayerMask mask) {
    CloseGaps();
    for (Collider2D* collider : colliders_) {
        if (Sees(*collider, mask) && Shape2D::Overlap(shape, collider->worldShape())) {
            return collider;
        }
    }
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapAll(const Shape2D& shape, LayerMask mask) {
    CloseGaps();
    std::vector<Collider2D*> found;
    for (Collider2D* collider : colliders_) {
        if (Sees(*collider, mask) && Shape2D::Overlap(shape, collider->worldShape())) {
            found.push_back(collider);
        }
    }
    return found;
}

namespace {

Shape2D QueryBox(Vector2 center, Vector2 size, float angleDegrees) {
    const float radians = angleDegrees * std::numbers::pi_v<float> / 180.f;
    // The box takes its rotation as its x axis in world space: 0 degrees gives exactly (1, 0)
    // without trigonometry, 90 degrees gives about (0, 1).
    const Vector2 axis =
        angleDegrees == 0.f ? Vector2{1.f, 0.f} : Vector2{std::cos(radians), std::sin(radians)};
    return Shape2D::Box(center, size * 0.5f, axis);
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask mask) {
    // A circle of radius 0 stands for the point, so point tests share the overlap path.
    return OverlapFirst(Shape2D::Circle(point, 0.f), mask);
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask mask) {
    return OverlapAll(Shape2D::Circle(point, 0.f), mask);
}
Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, LayerMask mask) {
    return OverlapFirst(Shape2D::Circle(center, radius), mask);
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, LayerMask mask) {
    return OverlapAll(Shape2D::Circle(center, radius), mask);
}
Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, LayerMask mask) {
    return OverlapFirst(QueryBox(center, size, angleDegrees), mask);
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                  LayerMask mask) {
    return OverlapAll(QueryBox(center, size, angleDegrees), mask);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    ignoredLayers_.Ignore(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return ignoredLayers_.Ignores(layerA, layerB);
}

}  // namespace platform
