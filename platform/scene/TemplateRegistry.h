#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class GameObject;

// Object templates by resource path. A template is a function that fills a fresh root object (its
// components, children and fields); Object::Instantiate runs it and wakes the new objects afterwards,
// so their Awake sees the filled-in fields.
class TemplateRegistry {
public:
    using Factory = std::function<void(GameObject& root)>;

    void Register(std::string path, Factory factory) { factories_[std::move(path)] = std::move(factory); }
    // Registers the template unless the path has one already, which is kept (a built-in template the app
    // has replaced with its own, say). True when this one was registered.
    bool RegisterMissing(std::string path, Factory factory) {
        return factories_.try_emplace(std::move(path), std::move(factory)).second;
    }
    bool Contains(std::string_view path) const { return factories_.find(path) != factories_.end(); }
    const Factory* Find(std::string_view path) const {
        auto it = factories_.find(path);
        return it != factories_.end() ? &it->second : nullptr;
    }

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace platform
