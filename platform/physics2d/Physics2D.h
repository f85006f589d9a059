#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/EngineSystem.h"
#include "platform/math/Vector2.h"
#include "platform/physics2d/LayerCollisionMatrix.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/RaycastHit2D.h"
#include "platform/physics2d/Shape2D.h"
#include "platform/physics2d/TriggerTracker.h"

namespace platform {

class Collider2D;
class Engine;

// The engine's 2D queries: ray casts and overlap tests against the colliders that are enabled on active
// objects, and the trigger checks of each frame. Nothing is simulated: colliders are where their objects'
// transforms put them at the moment of the query (or of the step).
//
// It steps in the physics phase of the frame, which follows the navigation phase, so triggers see where
// agents walked to in the same frame. Results name colliders in the order they were enabled where distances
// tie. Queries see triggers too unless queriesHitTriggers is cleared.
class Physics2D final : public EngineSystem {
public:
    static constexpr std::size_t kMaxRaycastHits = 20;
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    explicit Physics2D(Engine& engine);
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // The current engine's system.
    static Physics2D& Current();

    void Step(FramePhase phase) override;

    // Ray casts from origin along direction (its length does not matter) up to distance. A collider that
    // holds the origin is met at distance 0. A zero direction, a negative or NaN distance meet nothing.
    std::optional<RaycastHit2D> RaycastNearest(Vector2 origin, Vector2 direction, float distance = kUnlimited,
                                               LayerMask mask = LayerMask::Everything());
    // The nearest kMaxRaycastHits hits, nearest first.
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kUnlimited,
                                         LayerMask mask = LayerMask::Everything());
    // The nearest hits, nearest first, into the caller's buffer; returns how many were written.
    std::size_t RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                                float distance = kUnlimited, LayerMask mask = LayerMask::Everything());

    // Overlap tests (edges count). The single forms give the first collider in enable order.
    Collider2D* OverlapPoint(Vector2 point, LayerMask mask = LayerMask::Everything());
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask mask = LayerMask::Everything());
    Collider2D* OverlapCircle(Vector2 center, float radius, LayerMask mask = LayerMask::Everything());
    std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                              LayerMask mask = LayerMask::Everything());
    Collider2D* OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                           LayerMask mask = LayerMask::Everything());
    std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                           LayerMask mask = LayerMask::Everything());

    // Trigger pairs between the two layers never form (queries are not affected).
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    bool queriesHitTriggers = true;

    // The colliders taking part, in the order they were enabled.
    const std::vector<Collider2D*>& colliders() const;
    // Trigger pairs overlapping as of the last step.
    std::size_t triggerOverlapCount() const { return triggers_.overlapCount(); }

private:
    friend class Collider2D;

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    // Drops the slots that removals emptied.
    void CloseGaps() const;
    bool Sees(const Collider2D& collider, LayerMask mask) const;
    // Calls hit(collider, contact) for every collider the ray meets, in enable order.
    template <class OnHit>
    void CastRay(Vector2 origin, Vector2 direction, float distance, LayerMask mask, OnHit&& hit);
    std::span<const std::pair<RaycastHit2D, std::size_t>> SortedHits(Vector2 origin, Vector2 direction,
                                                                     float distance, LayerMask mask);
    Collider2D* OverlapFirst(const Shape2D& shape, LayerMask mask);
    std::vector<Collider2D*> OverlapAll(const Shape2D& shape, LayerMask mask);

    // In enable order, with an emptied slot for each collider removed since the last CloseGaps; a
    // collider knows its slot.
    mutable std::vector<Collider2D*> colliders_;
    mutable std::size_t gaps_ = 0;
    std::uint64_t removals_ = 0;
    std::uint64_t lastRegistrationId_ = 0;
    LayerCollisionMatrix ignoredLayers_;
    TriggerTracker triggers_;
    std::vector<std::pair<RaycastHit2D, std::size_t>> hits_;  // scratch: hit and enable-order index
};

}  // namespace platform
