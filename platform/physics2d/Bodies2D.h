#pragma once

#include <vector>

#include "platform/EngineSystem.h"
#include "platform/scene/Ref.h"

namespace platform {

class Engine;
class Rigidbody2D;

// The moving bodies of the engine, stepped in the physics phase of each frame: every body first moves
// by the frame's game time, then each reports what it has started to touch.
class Bodies2D final : public EngineSystem {
public:
    explicit Bodies2D(Engine& engine);
    static Bodies2D& Current();

    void Step(FramePhase phase) override;

    void Add(Rigidbody2D& body);
    void Remove(const Rigidbody2D& body);
    std::size_t count() const { return bodies_.size(); }

private:
    std::vector<Ref<Rigidbody2D>> bodies_;
};

}  // namespace platform
