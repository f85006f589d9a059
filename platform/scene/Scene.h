#pragma once

#include <string>
#include <vector>

#include "platform/scene/SiblingList.h"

namespace platform {

class GameObject;

// A loaded scene: its name, build index and root objects, which it owns.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    std::size_t rootCount() const { return roots_.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class Engine;
    friend class GameObject;
    friend class Object;

    std::string name_;
    int buildIndex_;
    SiblingList roots_;
};

}  // namespace platform
