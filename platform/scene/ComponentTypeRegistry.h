#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class GameObject;

// The component types that templates and scenes read from data may name, registered by the app under
// their type names. Data names only these: nothing else can be made from it.
class ComponentTypeRegistry {
public:
    // Adds a component of the type to the object and reads the data's fields into it; throws when the
    // fields do not read.
    using Adder = std::function<void(GameObject& object, const nlohmann::ordered_json& fields)>;

    // Registers (or replaces) a type.
    void Register(std::string typeName, Adder adder) { adders_[std::move(typeName)] = std::move(adder); }
    const Adder* Find(std::string_view typeName) const {
        const auto it = adders_.find(typeName);
        return it != adders_.end() ? &it->second : nullptr;
    }

private:
    std::map<std::string, Adder, std::less<>> adders_;
};

}  // namespace platform
