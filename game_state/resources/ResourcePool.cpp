/*
 * Builds one key-to-asset cache from the scene's lists and makes live objects from the templates
 * found. Awake publishes the pool and fills the cache once, so list changes made after that do not
 * reach keyed look-ups. The static Instantiate calls go through LoadAsset, which asks the live
 * pool first and the engine's built-in resources second. LoadAllSprites reads the atlas lists
 * directly, not the cache.
 */
#include "game_state/resources/ResourcePool.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/scene/GameObject.h"

namespace {

void AddTemplates(std::map<std::string, ResourcePool::Asset, std::less<>>& cache, std::string_view prefix,
                  const std::vector<std::optional<platform::TemplateRef>>& templates) {
    for (const std::optional<platform::TemplateRef>& entry : templates) {
        if (entry) {
            // Only the key is built from prefix and name; the entry keeps its own path, which
            // Instantiate later uses.
            cache.insert_or_assign(std::string(prefix) + std::string(entry->name()), *entry);
        }
    }
}

// The template under the key, or none after the pool's error line.
std::optional<platform::TemplateRef> FindTemplate(std::string_view key) {
    std::optional<platform::TemplateRef> found = ResourcePool::LoadAsset<platform::TemplateRef>(key);
    if (!found) {
        platform::Log::Error("[ResourcePool] 에셋을 찾을 수 없음: " + std::string(key));
    }
    return found;
}

}  // namespace

void ResourcePool::Awake() {
    instance_ = this;
    _BuildCache();
}

void ResourcePool::OnDestroy() {
    // A newer pool may have taken the slot already; an older one being destroyed must not clear
    // it.
    if (instance_.get() == this) {
        instance_.reset();
    }
}

void ResourcePool::_BuildCache() {
    _assetCache.clear();
    AddTemplates(_assetCache, kPanelPrefix, panelTemplates);
    AddTemplates(_assetCache, kEffectPrefix, effectTemplates);
    AddTemplates(_assetCache, kPopupPrefix, popupTemplates);
    // Sprites share the map with the templates and go in last, so one whose name equals a
    // template's key replaces it. Load then finds the wrong kind under that key, and LoadAsset
    // goes on to the built-in resource.
    for (const SpriteAtlasEntry& atlas : spriteAtlases) {
        for (const std::optional<platform::Sprite>& sprite : atlas.sprites) {
            if (sprite) {
                _assetCache.insert_or_assign(sprite->name, *sprite);
            }
        }
    }
}

std::optional<platform::TemplateRef> ResourcePool::BuiltInTemplate(std::string_view key) {
    // The check lets an unknown key come back as none, where a bare TemplateRef would name a
    // template that does not exist.
    if (!platform::Engine::Current().templates().Contains(key)) {
        return std::nullopt;
    }
    return platform::TemplateRef{std::string(key)};
}

std::optional<platform::Sprite> ResourcePool::BuiltInSprite(std::string_view key) {
    return platform::Engine::Current().System<platform::SpriteCatalog>().Load(key);
}

platform::GameObject* ResourcePool::Instantiate(std::string_view key) {
    const std::optional<platform::TemplateRef> found = FindTemplate(key);
    return found ? platform::Object::Instantiate(found->path) : nullptr;
}

platform::GameObject* ResourcePool::Instantiate(std::string_view key, platform::Vector3 position,
                                                float rotation) {
    const std::optional<platform::TemplateRef> found = FindTemplate(key);
    return found ? platform::Object::Instantiate(found->path, position, rotation) : nullptr;
}

platform::GameObject* ResourcePool::Instantiate(std::string_view key, platform::GameObject& parent) {
    const std::optional<platform::TemplateRef> found = FindTemplate(key);
    return found ? platform::Object::Instantiate(found->path, &parent) : nullptr;
}

std::vector<platform::Sprite> ResourcePool::LoadAllSprites(std::string_view atlasName) const {
    for (const SpriteAtlasEntry& atlas : spriteAtlases) {
        if (atlas.atlasName != atlasName) {
            continue;
        }
        std::vector<platform::Sprite> sprites;
        for (const std::optional<platform::Sprite>& sprite : atlas.sprites) {
            if (sprite) {
                sprites.push_back(*sprite);
            }
        }
        // A group with only empty slots does not end the search: a later group of the same name
        // may still supply the sprites.
        if (!sprites.empty()) {
            return sprites;
        }
    }
    return platform::Engine::Current().System<platform::SpriteCatalog>().LoadAll(atlasName);
}
