#pragma once

#include <cstdint>
#include <string>

namespace platform {

class Scene;

// A loaded scene as a value: the engine's 32-bit handle of it. Handles are never reused, so a value kept
// after its scene was unloaded stays invalid, whatever is loaded later. The default value names no scene.
class SceneHandle {
public:
    SceneHandle() = default;
    explicit SceneHandle(std::int32_t handle) : handle_(handle) {}

    std::int32_t handle() const { return handle_; }
    // True while the scene is loaded.
    bool IsValid() const;
    // The loaded scene, or null.
    Scene* get() const;
    // The scene's name; empty when it is not loaded.
    std::string name() const;

    friend bool operator==(SceneHandle a, SceneHandle b) { return a.handle_ == b.handle_; }

private:
    std::int32_t handle_ = 0;
};

}  // namespace platform
