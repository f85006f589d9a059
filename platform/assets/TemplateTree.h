#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/text/Json.h"

namespace platform {

class ComponentTypeRegistry;
class GameObject;

// One component of a template node: a registered type name and the fields it reads.
struct TemplateComponent {
    std::string type;
    Json fields = Json::object();
};

// A scene object as data, with its children: how templates and scenes are kept in bundles.
//   {"name": "Button", "active": true, "position": [0, 1, 0], "rotation": 90, "scale": [1, 1, 1],
//    "components": [{"type": "Label", "fields": {"text": "Go"}}], "children": [ … ]}
// Every member may be left out; the position and scale take two or three numbers, the rotation is degrees
// about z. Outside input: a tree deeper than kMaxDepth or larger than kMaxNodes is refused.
struct TemplateNode {
    static constexpr std::size_t kMaxDepth = 64;
    static constexpr std::size_t kMaxNodes = 100'000;

    std::string name;
    bool active = true;
    Vector3 localPosition;
    float localEulerZ = 0.f;
    Vector3 localScale = Vector3::one();
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;

    // Nothing (and why, in `error`) when the JSON is not such a tree.
    static std::optional<TemplateNode> Read(const Json& json, std::string& error);
    // The first component type of the tree that the registry does not know; nothing when it knows all.
    std::optional<std::string> UnknownComponentType(const ComponentTypeRegistry& types) const;
    // Fills the object (named after the node when the node has a name) and makes its children. Throws
    // std::runtime_error for a type the registry does not know; an adder's own failure passes through.
    void Build(GameObject& object, const ComponentTypeRegistry& types) const;
};

// A scene as data: {"roots": [node, …]}, the scene's root objects in order.
struct SceneTree {
    std::vector<TemplateNode> roots;

    static std::optional<SceneTree> Read(const Json& json, std::string& error);
    std::optional<std::string> UnknownComponentType(const ComponentTypeRegistry& types) const;
    // Makes the root objects in the scene being built.
    void Build(const ComponentTypeRegistry& types) const;
};

}  // namespace platform
