#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TemplateRef.h"

// The battle scene's pool of ready-made copies of templates, keyed by the template's name (the last part
// of its path, which is also its copies' root name). Nothing short-lived is made or destroyed while a
// battle runs: a copy is taken by name, placed and activated, and given back by deactivating it. Every
// copy is made a child of the pool's object and dies with the scene. One per scene.
class PoolingSystem : public platform::Behaviour {
public:
    // One template and the copies made of it up front.
    struct PoolingItems {
        // The template (`template` itself is a keyword).
        platform::TemplateRef template_;
        // 0 or less: defaultPoolAmount.
        int32_t amount = 0;
    };

    // The scene's pool, or null.
    static PoolingSystem* Instance() { return instance_.get(); }

    // A free copy, activated; null when the name is not registered or no copy can be had. The placing
    // forms set the world position (and rotation about z, and the parent keeping the world placement)
    // before the copy is activated, so its enabling code already sees its place.
    platform::GameObject* InstantiateAPS(std::string_view itemType);
    platform::GameObject* InstantiateAPS(std::string_view itemType, platform::Vector3 itemPosition);
    platform::GameObject* InstantiateAPS(std::string_view itemType, platform::Vector3 itemPosition,
                                         float itemRotation);
    platform::GameObject* InstantiateAPS(std::string_view itemType, platform::Vector3 itemPosition,
                                         float itemRotation, platform::GameObject* myParent);
    // The first free copy of the first template of that name, inactive; with none free one more is made
    // when poolExpand allows. Null when the name is not registered or no copy can be had.
    platform::GameObject* GetPooledItem(std::string_view itemType);
    // Registers one more template once the pool has started, and makes its copies at once.
    void AddPoolingItem(PoolingItems _item);

    // Gives the object back by deactivating it.
    static void DestroyAPS(platform::GameObject& myObject);
    // Emits the particles at once when the object has a particle system.
    static void PlayEffect(platform::GameObject& particleEffect, int32_t particlesAmount);
    // Plays the object's audio source's own clip once, over whatever it plays already.
    static void PlaySound(platform::GameObject& soundSource);

    std::vector<PoolingItems> poolingItems;
    // One list of copies per template, at the template's index.
    std::vector<std::vector<platform::Ref<platform::GameObject>>> pooledItems;
    int32_t defaultPoolAmount = 10;
    bool poolExpand = true;

protected:
    void Awake() override { instance_ = this; }
    // Makes the copies of the templates set so far.
    void Start() override;

private:
    void FillCopies(std::size_t index);
    // A new inactive copy of the template at index appended to its list; null when the template fails.
    platform::GameObject* MakeCopy(std::size_t index);

    static inline platform::Ref<PoolingSystem> instance_;
};
