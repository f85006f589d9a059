#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "game_state/resources/SpriteAtlasEntry.h"
#include "platform/math/Vector3.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/TemplateRef.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
}

// The scene's index of ready-made templates and sprites by key: panels under "Panels/" + name, effects
// under "Effect/" + name, popups under "_UI/Popup/" + name, sprites under their own names. A key is also
// a path of the built-in resources, so every key works with or without a pool in the scene: the static
// look-ups fall back to the engine's templates and sprite catalogue under the same key.
//
// A scene component that its scene's content places and fills; it never makes itself. The newest pool
// is Instance while it lives. Empty slots in the lists are passed over.
class ResourcePool : public platform::Behaviour {
public:
    using Asset = std::variant<platform::TemplateRef, platform::Sprite>;

    static constexpr std::string_view kPanelPrefix = "Panels/";
    static constexpr std::string_view kEffectPrefix = "Effect/";
    static constexpr std::string_view kPopupPrefix = "_UI/Popup/";

    // The live pool, or null.
    static ResourcePool* Instance() { return instance_.get(); }

    std::vector<std::optional<platform::TemplateRef>> panelTemplates;
    std::vector<std::optional<platform::TemplateRef>> effectTemplates;
    std::vector<std::optional<platform::TemplateRef>> popupTemplates;
    std::vector<SpriteAtlasEntry> spriteAtlases;

    // The cached asset under the key when it is a T (a TemplateRef or a Sprite).
    template <class T>
    std::optional<T> Load(std::string_view key) const;
    // The pool's asset when there is a pool that has it, else the built-in resource of that kind at the
    // path key; none when neither has one.
    template <class T>
    static std::optional<T> LoadAsset(std::string_view key);

    // A live copy of the template under the key: at the root of the active scene as the template places
    // it; at a world position and rotation (degrees about z); or as a child of the parent. An unknown key
    // is logged as an error and gives null.
    static platform::GameObject* Instantiate(std::string_view key);
    static platform::GameObject* Instantiate(std::string_view key, platform::Vector3 position,
                                             float rotation);
    static platform::GameObject* Instantiate(std::string_view key, platform::GameObject& parent);

    // The sprites of the first group named atlasName that holds any, empty slots left out; when no group
    // does, every sprite of the built-in picture at that path.
    std::vector<platform::Sprite> LoadAllSprites(std::string_view atlasName) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Refills _assetCache from the lists; a later asset with a key already there replaces it.
    void _BuildCache();
    template <class T>
    static std::optional<T> LoadBuiltIn(std::string_view key);
    static std::optional<platform::TemplateRef> BuiltInTemplate(std::string_view key);
    static std::optional<platform::Sprite> BuiltInSprite(std::string_view key);

    std::map<std::string, Asset, std::less<>> _assetCache;

    static inline platform::Ref<ResourcePool> instance_;
};

template <class T>
std::optional<T> ResourcePool::Load(std::string_view key) const {
    auto it = _assetCache.find(key);
    if (it == _assetCache.end()) {
        return std::nullopt;
    }
    const T* asset = std::get_if<T>(&it->second);
    return asset != nullptr ? std::optional<T>(*asset) : std::nullopt;
}

template <class T>
std::optional<T> ResourcePool::LoadAsset(std::string_view key) {
    if (const ResourcePool* pool = Instance()) {
        if (std::optional<T> asset = pool->Load<T>(key)) {
            return asset;
        }
    }
    return LoadBuiltIn<T>(key);
}

template <class T>
std::optional<T> ResourcePool::LoadBuiltIn(std::string_view key) {
    if constexpr (std::is_same_v<T, platform::TemplateRef>) {
        return BuiltInTemplate(key);
    } else {
        static_assert(std::is_same_v<T, platform::Sprite>, "a pool holds templates and sprites");
        return BuiltInSprite(key);
    }
}
