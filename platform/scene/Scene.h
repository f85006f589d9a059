#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

// A loaded scene: its name, build index (-1 for a scene that is not among the registered ones), the
// engine's handle of it and its root objects, which it owns.
class Scene {
public:
    Scene(std::string name, int buildIndex, std::int32_t handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    std::int32_t handle() const { return handle_; }
    std::size_t rootCount() const { return roots_.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class Engine;
    friend class GameObject;
    friend class Object;

    std::string name_;
    int buildIndex_;
    std::int32_t handle_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform
