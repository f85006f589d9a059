#include "platform/physics2d/TriggerTracker.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "platform/GuardedCall.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/TriggerReceiver2D.h"
#include "platform/scene/GameObject.h"

namespace platform {

void TriggerTracker::Step(const std::vector<Collider2D*>& colliders, const LayerCollisionMatrix& ignored,
                          const std::uint64_t& removals) {
    BuildProxies(colliders);
    FindPairs(ignored);
    Merge();
    Dispatch(removals);
}

void TriggerTracker::BuildProxies(const std::vector<Collider2D*>& colliders) {
    proxies_.clear();
    boxes_.clear();
    for (Collider2D* collider : colliders) {
        assert(proxies_.empty() || proxies_.back().id < collider->registrationId());
        const Shape2D shape = collider->worldShape();
        proxies_.push_back({collider, collider->registrationId(), &collider->gameObject(), shape,
                            collider->layer(), collider->isTrigger});
        boxes_.push_back(shape.bounds());
    }
}

// The grid gives, for each collider, the later ones whose boxes meet its box. Colliders come in
// registration order, so the pairs come out ordered by (low, high) without sorting them.
void TriggerTracker::FindPairs(const LayerCollisionMatrix& ignored) {
    grid_.Build(boxes_);
    pairs_.clear();
    for (std::uint32_t i = 0; i < proxies_.size(); ++i) {
        const Proxy& p = proxies_[i];
        for (const std::uint32_t j : grid_.OverlapsAfter(i)) {
            const Proxy& q = proxies_[j];
            if ((!p.trigger && !q.trigger) || p.object == q.object || ignored.Ignores(p.layer, q.layer) ||
                !Shape2D::Overlap(p.shape, q.shape)) {
                continue;
            }
            pairs_.push_back({p.id, q.id, p.collider, q.collider});
        }
    }
}

namespace {

template <class L, class R>
bool Before(const L& l, const R& r) {
    return l.low != r.low ? l.low < r.low : l.high < r.high;
}

}  // namespace

// Sorts the pairs against the overlaps of the last step: those that ended, began and went on. The
// overlaps that go on stay where they are.
void TriggerTracker::Merge() {
    ended_.clear();
    entered_.clear();
    staying_.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < contacts_.size() || j < pairs_.size()) {
        if (j == pairs_.size() || (i < contacts_.size() && Before(contacts_[i], pairs_[j]))) {
            ended_.push_back(i++);
        } else if (i == contacts_.size() || Before(pairs_[j], contacts_[i])) {
            entered_.push_back(Begin(pairs_[j++]));
        } else {
            staying_.push_back(i++);
            ++j;
        }
    }
}

// Exits first, then enters, then stays, each in pair order. A callback may disable colliders or switch
// objects off: a pair that is no longer current by its turn is skipped (and one that never entered is
// forgotten, so it cannot exit either). Every pair found this step was current when the step began, and
// stays so until a collider is removed: only then are the pairs checked one by one.
void TriggerTracker::Dispatch(const std::uint64_t& removals) {
    const std::uint64_t removalsAtStart = removals;
    for (const std::size_t index : ended_) {
        Contact& contact = contacts_[index];
        if (contact.a.alive() && contact.b.alive()) {
            Deliver(contact, Phase::Exit);
        }
    }
    for (Contact& contact : entered_) {
        if (removals == removalsAtStart || StillCurrent(contact)) {
            contact.onA = ReceiversOn(contact.a->gameObject());
            contact.onB = ReceiversOn(contact.b->gameObject());
            contact.delivered = true;
            Deliver(contact, Phase::Enter);
        }
    }
    for (const std::size_t index : staying_) {
        Contact& contact = contacts_[index];
        if (removals == removalsAtStart || StillCurrent(contact)) {
            Deliver(contact, Phase::Stay);
        }
    }
    KeepCurrentContacts();
}

// The overlaps that go on and those that entered, in pair order; a step in which nothing began or ended
// keeps the list as it is.
void TriggerTracker::KeepCurrentContacts() {
    if (ended_.empty() && entered_.empty()) {
        return;
    }
    next_.clear();
    next_.reserve(staying_.size() + entered_.size());
    auto entered = entered_.begin();
    for (const std::size_t index : staying_) {
        for (; entered != entered_.end() && Before(*entered, contacts_[index]); ++entered) {
            if (entered->delivered) {
                next_.push_back(std::move(*entered));
            }
        }
        next_.push_back(std::move(contacts_[index]));
    }
    for (; entered != entered_.end(); ++entered) {
        if (entered->delivered) {
            next_.push_back(std::move(*entered));
        }
    }
    contacts_.swap(next_);
    next_.clear();
}

TriggerTracker::Contact TriggerTracker::Begin(const Pair& pair) {
    Contact contact;
    contact.low = pair.low;
    contact.high = pair.high;
    contact.a = pair.a;
    contact.b = pair.b;
    return contact;
}

bool TriggerTracker::StillCurrent(const Contact& contact) {
    const Collider2D* a = contact.a.get();
    const Collider2D* b = contact.b.get();
    return a != nullptr && b != nullptr && a->registrationId() == contact.low &&
           b->registrationId() == contact.high;
}

void TriggerTracker::Deliver(Contact& contact, Phase phase) {
    static constexpr const char* kHooks[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
    const char* hook = kHooks[static_cast<int>(phase)];
    auto tell = [phase, hook](std::vector<Receiver>& receivers, const Ref<Collider2D>& other) {
        for (Receiver& r : receivers) {
            Component* component = r.component.get();
            Collider2D* about = other.get();
            if (component == nullptr || about == nullptr) {
                continue;
            }
            const auto what = [hook, component] {
                return std::string("[Physics2D] ") + hook + " of \"" + component->gameObject().name() + "\"";
            };
            GuardedCall(what, [&] {
                switch (phase) {
                    case Phase::Enter:
                        r.receiver->OnTriggerEnter2D(*about);
                        break;
                    case Phase::Stay:
                        r.receiver->OnTriggerStay2D(*about);
                        break;
                    case Phase::Exit:
                        r.receiver->OnTriggerExit2D(*about);
                        break;
                }
            });
        }
    };
    tell(contact.onA, contact.b);
    tell(contact.onB, contact.a);
}

std::vector<TriggerTracker::Receiver> TriggerTracker::ReceiversOn(const GameObject& object) {
    std::vector<TriggerTracker::Receiver> receivers;
    for (const auto& component : object.components()) {
        if (auto* receiver = dynamic_cast<TriggerReceiver2D*>(component.get())) {
            receivers.push_back({Ref<Component>(component.get()), receiver});
        }
    }
    return receivers;
}

}  // namespace platform
