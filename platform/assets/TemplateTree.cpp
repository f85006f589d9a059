/*
 * Turns JSON into a tree of plain nodes, and such a tree into scene objects. Reading and building
 * are separate steps: a TreeReader walks the JSON depth first and gives either a whole tree or the
 * first reason it failed, and no scene object is made until Build runs. Build looks up each
 * component type in the registry and throws at an unknown one, when objects made earlier already
 * exist, so UnknownComponentType lets a caller find that out beforehand.
 */
#include "platform/assets/TemplateTree.h"

#include <cmath>
#include <stdexcept>

#include "platform/scene/ComponentTypeRegistry.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

// The members a node reads itself; components and children are walked by hand, to bound the depth.
struct NodeFields {
    std::string name;
    bool active = true;
    std::vector<float> position;
    float rotation = 0.f;
    std::vector<float> scale;
};
CAMPZ_JSON_RECORD(NodeFields, name, active, position, rotation, scale)

struct ComponentFields {
    std::string type;
};
CAMPZ_JSON_RECORD(ComponentFields, type)

bool ReadVector(const std::vector<float>& numbers, Vector3& out) {
    // An empty list, written or left out, keeps the value already in `out`, so a node's defaults
    // survive.
    if (numbers.empty()) {
        return true;
    }
    if (numbers.size() < 2 || numbers.size() > 3) {
        return false;
    }
    for (const float n : numbers) {
        if (!std::isfinite(n)) {
            return false;
        }
    }
    // Two numbers leave z alone: a scale of [2, 3] keeps the z of Vector3::one().
    out = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : out.z};
    return true;
}

// One reader serves one whole read: its node count runs on across every Node call, and the error
// string belongs to the caller, who must clear it first and keep it alive.
class TreeReader {
public:
    explicit TreeReader(std::string& error) : error_(error) {}

    std::optional<TemplateNode> Node(const Json& json, std::size_t depth) {
        if (!json.is_object()) {
            return Fail("a node is not an object");
        }
        // Tested before any descent, so hostile nesting cannot exhaust the stack. The root has
        // depth 1, so level 64 is read and level 65 is refused.
        if (depth > TemplateNode::kMaxDepth) {
            return Fail("the tree is deeper than " + std::to_string(TemplateNode::kMaxDepth) + " levels");
        }
        // Counts the node before testing: the 100,000th passes and the next one fails.
        if (++nodes_ > TemplateNode::kMaxNodes) {
            return Fail("the tree has more than " + std::to_string(TemplateNode::kMaxNodes) + " nodes");
        }
        const std::optional<NodeFields> fields = JsonDecode<NodeFields>(json);
        TemplateNode node;
        // ReadVector writes straight into the node, whose defaults stand in for missing numbers.
        // The test of `fields` must stay first, as the rest dereference it.
        if (!fields || !ReadVector(fields->position, node.localPosition) ||
            !ReadVector(fields->scale, node.localScale) || !std::isfinite(fields->rotation)) {
            return Fail("node \"" + (fields ? fields->name : std::string()) + "\" does not read");
        }
        node.name = fields->name;
        node.active = fields->active;
        node.localEulerZ = fields->rotation;
        // The name is set by now because the messages of both calls quote it.
        if (!Components(json, node) || !Children(json, node, depth)) {
            return std::nullopt;
        }
        return node;
    }

private:
    std::nullopt_t Fail(std::string reason) {
        // Only the first reason is kept, so an outer failure cannot cover the one that caused it.
        if (error_.empty()) {
            error_ = std::move(reason);
        }
        return std::nullopt;
    }

    // An array member, or null when it is absent; false when it is there but no array.
    static bool ArrayMember(const Json& json, const char* key, const Json*& out) {
        const auto it = json.find(key);
        out = it != json.end() ? &*it : nullptr;
        // A member that is present but null is not an array, so it is refused rather than taken as
        // absent.
        return out == nullptr || out->is_array();
    }

    bool Components(const Json& json, TemplateNode& node) {
        const Json* list = nullptr;
        if (!ArrayMember(json, "components", list)) {
            Fail("the components of \"" + node.name + "\" are not a list");
            return false;
        }
        // An absent list becomes an empty temporary array, which the range-for keeps alive while
        // it runs.
        for (const Json& entry : list != nullptr ? *list : Json::array()) {
            const std::optional<ComponentFields> component = JsonDecode<ComponentFields>(entry);
            // The end iterator stands for "no fields", both for an object without the member and
            // for an entry that is no object; find is called on objects alone.
            const auto fields = entry.is_object() ? entry.find("fields") : entry.end();
            if (!component || component->type.empty() || (fields != entry.end() && !fields->is_object())) {
                Fail("a component of \"" + node.name + "\" does not read");
                return false;
            }
            // The adder gets an empty object when the fields were left out.
            node.components.push_back({component->type, fields != entry.end() ? *fields : Json::object()});
        }
        return true;
    }

    bool Children(const Json& json, TemplateNode& node, std::size_t depth) {
        const Json* list = nullptr;
        if (!ArrayMember(json, "children", list)) {
            Fail("the children of \"" + node.name + "\" are not a list");
            return false;
        }
        for (const Json& entry : list != nullptr ? *list : Json::array()) {
            std::optional<TemplateNode> child = Node(entry, depth + 1);
            // The nested Node call has already recorded the reason, so the failure is just passed
            // up.
            if (!child) {
                return false;
            }
            node.children.push_back(std::move(*child));
        }
        return true;
    }

    std::string& error_;
    std::size_t nodes_ = 0;
};

}  // namespace

std::optional<TemplateNode> TemplateNode::Read(const Json& json, std::string& error) {
    // Fail writes only into an empty string, so text left from an earlier read would hide the new
    // reason.
    error.clear();
    return TreeReader(error).Node(json, 1);
}

// Looks at the node's own components before its children, the order in which Build would meet
// them.
std::optional<std::string> TemplateNode::UnknownComponentType(const ComponentTypeRegistry& types) const {
    for (const TemplateComponent& component : components) {
        if (types.Find(component.type) == nullptr) {
            return component.type;
        }
    }
    for (const TemplateNode& child : children) {
        if (std::optional<std::string> unknown = child.UnknownComponentType(types)) {
            return unknown;
        }
    }
    return std::nullopt;
}

void TemplateNode::Build(GameObject& object, const ComponentTypeRegistry& types) const {
    if (!name.empty()) {
        object.name(name);
    }
    Transform& transform = object.transform();
    transform.localPosition(localPosition);
    transform.localEulerZ(localEulerZ);
    transform.localScale(localScale);
    for (const TemplateComponent& component : components) {
        const ComponentTypeRegistry::Adder* add = types.Find(component.type);
        if (add == nullptr) {
            throw std::runtime_error("no component type \"" + component.type + "\" is registered");
        }
        (*add)(object, component.fields);
    }
    for (const TemplateNode& child : children) {
        child.Build(GameObject::Create(child.name.empty() ? "GameObject" : child.name, &object), types);
    }
    // Deactivation comes last, after the node's components are added and its children are built.
    // An inactive child is therefore switched off before its next sibling is created.
    if (!active) {
        object.SetActive(false);
    }
}

std::optional<SceneTree> SceneTree::Read(const Json& json, std::string& error) {
    error.clear();
    const auto roots = json.is_object() ? json.find("roots") : json.end();
    if (roots == json.end() || !roots->is_array()) {
        error = "a scene is an object with a list of roots";
        return std::nullopt;
    }
    SceneTree scene;
    // The roots share this reader, so kMaxNodes bounds the scene as a whole, while the depth
    // starts again at 1 for each root. One bad root refuses the entire scene.
    TreeReader reader(error);
    for (const Json& root : *roots) {
        std::optional<TemplateNode> node = reader.Node(root, 1);
        if (!node) {
            return std::nullopt;
        }
        scene.roots.push_back(std::move(*node));
    }
    return scene;
}

std::optional<std::string> SceneTree::UnknownComponentType(const ComponentTypeRegistry& types) const {
    for (const TemplateNode& root : roots) {
        if (std::optional<std::string> unknown = root.UnknownComponentType(types)) {
            return unknown;
        }
    }
    return std::nullopt;
}

void SceneTree::Build(const ComponentTypeRegistry& types) const {
    for (const TemplateNode& root : roots) {
        root.Build(GameObject::Create(root.name.empty() ? "GameObject" : root.name), types);
    }
}

}  // namespace platform
