/*
 * Keeps the lists of enabled agents and areas and advances the agents once per navigation phase.
 * An agent or area enters its list through Add, which sets its system_ pointer, and leaves through
 * Remove, which clears it, so that pointer tells whether it is listed. Step hands each agent this
 * system, and AreaFor answers which rectangle bounds a point.
 */
#include "platform/navigation/Navigation2D.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/navigation/NavAgent2D.h"
#include "platform/navigation/WalkableArea2D.h"

namespace platform {

Navigation2D::Navigation2D(Engine& engine) : engine_(engine) {
    engine.StepAt(FramePhase::Navigation, *this);
}

Navigation2D::~Navigation2D() {
    // Agents and areas may outlive the system; with the pointer cleared, a later disable or
    // destructor does not call into it.
    for (NavAgent2D* agent : agents_) {
        agent->system_ = nullptr;
    }
    for (WalkableArea2D* area : areas_) {
        area->system_ = nullptr;
    }
}

Navigation2D& Navigation2D::Current() {
    return Engine::Current().System<Navigation2D>();
}

void Navigation2D::Step(FramePhase phase) {
    if (phase != FramePhase::Navigation) {
        return;
    }
    // Callbacks may switch agents on or off; those switched off during the step stand still.
    stepping_ = agents_;
    const float deltaTime = engine_.time().deltaTime;
    for (NavAgent2D* agent : stepping_) {
        // An agent switched on during the step is missing from the copy and first moves in the
        // next one.
        if (agent->system_ == this) {
            agent->Advance(deltaTime, *this);
        }
    }
}

std::optional<Aabb2D> Navigation2D::AreaFor(Vector2 point) const {
    std::optional<Aabb2D> nearest;
    float nearestDistance = 0.f;
    for (const WalkableArea2D* area : areas_) {
        const Aabb2D rect = area->rect();
        if (rect.Contains(point)) {
            return rect;
        }
        const float distance = rect.SqrDistance(point);
        // The strict comparison keeps the earlier area on a tie. With areas spanning x 0..2 and
        // 6..10 and a point at x 5 level with both, the squared distances are 9 and 1, so the
        // second wins.
        if (!nearest || distance < nearestDistance) {
            nearest = rect;
            nearestDistance = distance;
        }
    }
    return nearest ? nearest : defaultArea;
}

// Agents and areas take part while switched on; each knows the system it is listed in.
template <class T>
void Navigation2D::Enlist(std::vector<T*>& list, T& item) {
    // A second Add changes nothing, so no item is listed twice.
    if (item.system_ == nullptr) {
        item.system_ = this;
        list.push_back(&item);
    }
}

template <class T>
void Navigation2D::Delist(std::vector<T*>& list, T& item) {
    if (item.system_ == this) {
        std::erase(list, &item);
        item.system_ = nullptr;
    }
}

void Navigation2D::Add(NavAgent2D& agent) {
    Enlist(agents_, agent);
}
void Navigation2D::Remove(NavAgent2D& agent) {
    Delist(agents_, agent);
}
void Navigation2D::Add(WalkableArea2D& area) {
    Enlist(areas_, area);
}
void Navigation2D::Remove(WalkableArea2D& area) {
    Delist(areas_, area);
}

}  // namespace platform
