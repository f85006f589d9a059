/*
 * Holds references to the enabled bodies and steps them in the physics phase. Add and Remove edit
 * the list, while Step works on a copy and checks again, before each call, that the body is alive
 * and active.
 */
#include "platform/physics2d/Bodies2D.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace platform {

Bodies2D::Bodies2D(Engine& engine) {
    engine.StepAt(FramePhase::Physics, *this);
}

Bodies2D& Bodies2D::Current() {
    return Engine::Current().System<Bodies2D>();
}

void Bodies2D::Step(FramePhase /*phase*/) {
    const float deltaTime = Engine::Current().time().deltaTime;
    // A receiver may switch bodies off (or on) while it hears of a contact: walk a copy.
    const std::vector<Ref<Rigidbody2D>> bodies = bodies_;
    // Two passes, so that contacts are tested with every body already at its new place, whatever
    // the list order.
    for (const Ref<Rigidbody2D>& body : bodies) {
        if (body.alive() && body->isActiveAndEnabled()) {
            body->Integrate(deltaTime);
        }
    }
    for (const Ref<Rigidbody2D>& body : bodies) {
        if (body.alive() && body->isActiveAndEnabled()) {
            body->ReportContacts();
        }
    }
}

void Bodies2D::Add(Rigidbody2D& body) {
    if (std::none_of(bodies_.begin(), bodies_.end(),
                     [&body](const Ref<Rigidbody2D>& b) { return b == &body; })) {
        bodies_.emplace_back(body);
    }
}

void Bodies2D::Remove(const Rigidbody2D& body) {
    // References to destroyed bodies are dropped along the way.
    std::erase_if(bodies_, [&body](const Ref<Rigidbody2D>& b) { return !b.alive() || b.get() == &body; });
}

}  // namespace platform
