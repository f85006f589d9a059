#include "platform/physics2d/TriggerTracker.h"

#include <algorithm>
#include <string>

#include "platform/GuardedCall.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/TriggerReceiver2D.h"
#include "platform/scene/GameObject.h"

namespace platform {

void TriggerTracker::Step(const std::vector<Collider2D*>& colliders, const LayerCollisionMatrix& ignored) {
    BuildProxies(colliders);
    FindPairs(ignored);
    Merge();
    Dispatch();
}

void TriggerTracker::BuildProxies(const std::vector<Collider2D*>& colliders) {
    proxies_.clear();
    for (Collider2D* collider : colliders) {
        const Shape2D shape = collider->worldShape();
        proxies_.push_back({collider, collider->registrationId(), &collider->gameObject(), shape,
                            shape.bounds(), collider->layer(), collider->isTrigger});
    }
}

// Sweep and prune along x: only boxes whose x ranges meet are tested further.
void TriggerTracker::FindPairs(const LayerCollisionMatrix& ignored) {
    sweepOrder_.resize(proxies_.size());
    for (std::uint32_t i = 0; i < sweepOrder_.size(); ++i) {
        sweepOrder_[i] = i;
    }
    std::sort(sweepOrder_.begin(), sweepOrder_.end(), [this](std::uint32_t l, std::uint32_t r) {
        return proxies_[l].box.min.x < proxies_[r].box.min.x;
    });
    pairs_.clear();
    for (std::size_t i = 0; i < sweepOrder_.size(); ++i) {
        const Proxy& p = proxies_[sweepOrder_[i]];
        for (std::size_t j = i + 1; j < sweepOrder_.size(); ++j) {
            const Proxy& q = proxies_[sweepOrder_[j]];
            if (q.box.min.x > p.box.max.x) {
                break;
            }
            if ((!p.trigger && !q.trigger) || p.object == q.object || !p.box.Overlaps(q.box) ||
                ignored.Ignores(p.layer, q.layer) || !Shape2D::Overlap(p.shape, q.shape)) {
                continue;
            }
            const bool pFirst = p.id < q.id;
            const Proxy& a = pFirst ? p : q;
            const Proxy& b = pFirst ? q : p;
            pairs_.push_back({a.id, b.id, a.collider, b.collider});
        }
    }
    std::sort(pairs_.begin(), pairs_.end(),
              [](const Pair& l, const Pair& r) { return l.low != r.low ? l.low < r.low : l.high < r.high; });
}

void TriggerTracker::Merge() {
    next_.clear();
    ended_.clear();
    entered_.clear();
    staying_.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < contacts_.size() || j < pairs_.size()) {
        const bool haveContact = i < contacts_.size();
        const bool havePair = j < pairs_.size();
        const bool contactFirst =
            haveContact && (!havePair || contacts_[i].low < pairs_[j].low ||
                            (contacts_[i].low == pairs_[j].low && contacts_[i].high < pairs_[j].high));
        const bool pairFirst =
            havePair && (!haveContact || pairs_[j].low < contacts_[i].low ||
                         (pairs_[j].low == contacts_[i].low && pairs_[j].high < contacts_[i].high));
        if (contactFirst) {
            ended_.push_back(std::move(contacts_[i++]));
        } else if (pairFirst) {
            entered_.push_back(next_.size());
            next_.push_back(Begin(pairs_[j++]));
        } else {
            staying_.push_back(next_.size());
            next_.push_back(std::move(contacts_[i++]));
            ++j;
        }
    }
}

// Exits first, then enters, then stays, each in pair order. A callback may disable colliders or switch
// objects off: a pair that is no longer current by its turn is skipped (and one that never entered is
// forgotten, so it cannot exit either).
void TriggerTracker::Dispatch() {
    for (Contact& contact : ended_) {
        if (contact.a.alive() && contact.b.alive()) {
            Deliver(contact, Phase::Exit);
        }
    }
    for (const std::size_t index : entered_) {
        Contact& contact = next_[index];
        if (StillCurrent(contact)) {
            contact.onA = ReceiversOn(contact.a->gameObject());
            contact.onB = ReceiversOn(contact.b->gameObject());
            contact.delivered = true;
            Deliver(contact, Phase::Enter);
        }
    }
    for (const std::size_t index : staying_) {
        Contact& contact = next_[index];
        if (StillCurrent(contact)) {
            Deliver(contact, Phase::Stay);
        }
    }
    std::erase_if(next_, [](const Contact& c) { return !c.delivered; });
    contacts_.swap(next_);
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
