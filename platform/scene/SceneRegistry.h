#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Scene;

// The scenes the game can load: each is a named builder function that creates the scene's objects.
// A scene's build index is its registration order.
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;

    // Registers (or replaces) a scene; returns its build index.
    int Register(std::string name, Builder builder);

    std::optional<int> IndexOf(std::string_view name) const;
    const std::string* NameAt(int buildIndex) const;
    const Builder* BuilderAt(int buildIndex) const;
    int count() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    std::vector<Entry> entries_;
};

}  // namespace platform
