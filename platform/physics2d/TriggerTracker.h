#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics2d/Aabb2D.h"
#include "platform/physics2d/LayerCollisionMatrix.h"
#include "platform/physics2d/Shape2D.h"
#include "platform/physics2d/UniformGrid2D.h"
#include "platform/scene/Ref.h"

namespace platform {

class Collider2D;
class Component;
class GameObject;
class TriggerReceiver2D;

// Finds, at each physics step, the pairs of colliders that overlap where at least one is a trigger, and
// tells the receivers on both objects which pairs began, went on and ended since the last step.
//
// A pair is known by the registration numbers of its two colliders, so a collider that was disabled and
// enabled again (or whose object was switched off and on) between two steps forms new pairs: they enter
// again even if nothing moved. Pairs of two colliders on the same object, and pairs of layers set to
// ignore each other, never form. The receivers of a pair are looked up when it enters.
class TriggerTracker {
public:
    // Colliders in registration order (ascending registration numbers). `removals` counts the colliders
    // that stopped taking part (disabled, switched off or freed); the receivers' calls may change it.
    void Step(const std::vector<Collider2D*>& colliders, const LayerCollisionMatrix& ignored,
              const std::uint64_t& removals);
    std::size_t overlapCount() const { return contacts_.size(); }

private:
    struct Proxy {
        Collider2D* collider;
        std::uint64_t id;
        const GameObject* object;
        Shape2D shape;
        int layer;
        bool trigger;
    };
    struct Pair {
        std::uint64_t low;
        std::uint64_t high;
        Collider2D* a;  // the one with the lower number
        Collider2D* b;
    };
    struct Receiver {
        Ref<Component> component;
        TriggerReceiver2D* receiver;
    };
    struct Contact {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        std::vector<Receiver> onA;  // hear about b
        std::vector<Receiver> onB;  // hear about a
        bool delivered = false;
    };
    enum class Phase { Enter, Stay, Exit };

    void BuildProxies(const std::vector<Collider2D*>& colliders);
    void FindPairs(const LayerCollisionMatrix& ignored);
    void Merge();
    void Dispatch(const std::uint64_t& removals);
    void KeepCurrentContacts();
    static Contact Begin(const Pair& pair);
    static std::vector<Receiver> ReceiversOn(const GameObject& object);
    static bool StillCurrent(const Contact& contact);
    static void Deliver(Contact& contact, Phase phase);

    std::vector<Proxy> proxies_;
    std::vector<Aabb2D> boxes_;  // the proxies' bounds, which the grid reads
    UniformGrid2D grid_;
    std::vector<Pair> pairs_;
    std::vector<Contact> contacts_;     // the overlaps of the last step, by (low, high)
    std::vector<Contact> entered_;      // this step's new overlaps, by (low, high)
    std::vector<std::size_t> ended_;    // indices into contacts_, ascending
    std::vector<std::size_t> staying_;  // indices into contacts_, ascending
    std::vector<Contact> next_;
};

}  // namespace platform
