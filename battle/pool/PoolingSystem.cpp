/*
 * Two parallel lists carry the pool: poolingItems holds the templates and pooledItems, at the same
 * index, the copies made from each. Start and AddPoolingItem fill them through FillCopies and
 * MakeCopy, and the InstantiateAPS forms take from them through GetPooledItem. No separate record
 * of use is kept: a copy's active state alone says whether it is taken. Activating it is therefore
 * what reserves it, and DestroyAPS frees it without touching the lists.
 */
#include "battle/pool/PoolingSystem.h"

#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"

void PoolingSystem::Start() {
    // The lists are rebuilt from empty so that index i in pooledItems matches index i in
    // poolingItems.
    pooledItems.clear();
    for (std::size_t i = 0; i < poolingItems.size(); ++i) {
        pooledItems.emplace_back();
        FillCopies(i);
    }
}

void PoolingSystem::AddPoolingItem(PoolingItems _item) {
    poolingItems.push_back(std::move(_item));
    // The empty list has to exist before FillCopies runs, because MakeCopy appends to pooledItems
    // at this index.
    pooledItems.emplace_back();
    FillCopies(poolingItems.size() - 1);
}

void PoolingSystem::FillCopies(std::size_t index) {
    // An amount of 3 gives three copies; 0 or -1 falls back to defaultPoolAmount, 10 unless it is
    // changed.
    const int32_t amount = poolingItems[index].amount >= 1 ? poolingItems[index].amount : defaultPoolAmount;
    for (int32_t n = 0; n < amount; ++n) {
        // One failure ends the filling, so a template that can't be made logs a single error here
        // rather than one per copy.
        if (MakeCopy(index) == nullptr) {
            return;
        }
    }
}

platform::GameObject* PoolingSystem::MakeCopy(std::size_t index) {
    const platform::TemplateRef& source = poolingItems[index].template_;
    platform::GameObject* copy = platform::Object::Instantiate(source.path);
    if (copy == nullptr) {
        platform::Log::Error("[PoolingSystem] No copy of \"" + source.path + "\" can be made");
        return nullptr;
    }
    // An active copy would count as taken, so it is switched off before it joins the list.
    copy->SetActive(false);
    pooledItems[index].emplace_back(copy);
    copy->SetParent(&gameObject(), true);
    return copy;
}

platform::GameObject* PoolingSystem::GetPooledItem(std::string_view itemType) {
    // The second bound covers templates whose copy lists don't exist yet, as before Start: the
    // search then finds nothing and returns null.
    for (std::size_t i = 0; i < poolingItems.size() && i < pooledItems.size(); ++i) {
        if (poolingItems[i].template_.name() != itemType) {
            continue;
        }
        for (const platform::Ref<platform::GameObject>& copy : pooledItems[i]) {
            // References to destroyed copies stay in the list and are skipped. The copy is handed
            // out still inactive, so a second call before it is activated returns the same one.
            if (copy.alive() && !copy->activeInHierarchy()) {
                return copy.get();
            }
        }
        // The search ends at the first template with this name, even when it has no free copy; a
        // later one with the same name is not tried.
        return poolExpand ? MakeCopy(i) : nullptr;
    }
    return nullptr;
}

platform::GameObject* PoolingSystem::InstantiateAPS(std::string_view itemType) {
    platform::GameObject* copy = GetPooledItem(itemType);
    if (copy != nullptr) {
        copy->SetActive(true);
    }
    return copy;
}

platform::GameObject* PoolingSystem::InstantiateAPS(std::string_view itemType,
                                                    platform::Vector3 itemPosition) {
    platform::GameObject* copy = GetPooledItem(itemType);
    if (copy != nullptr) {
        // Only the position is set: the rotation is whatever the copy's last use left.
        copy->transform().position(itemPosition);
        copy->SetActive(true);
    }
    return copy;
}

platform::GameObject* PoolingSystem::InstantiateAPS(std::string_view itemType, platform::Vector3 itemPosition,
                                                    float itemRotation) {
    platform::GameObject* copy = GetPooledItem(itemType);
    if (copy != nullptr) {
        copy->transform().position(itemPosition);
        copy->transform().eulerZ(itemRotation);
        copy->SetActive(true);
    }
    return copy;
}

platform::GameObject* PoolingSystem::InstantiateAPS(std::string_view itemType, platform::Vector3 itemPosition,
                                                    float itemRotation, platform::GameObject* myParent) {
    platform::GameObject* copy = GetPooledItem(itemType);
    if (copy == nullptr) {
        return nullptr;
    }
    copy->transform().position(itemPosition);
    copy->transform().eulerZ(itemRotation);
    copy->SetParent(myParent, true);
    copy->SetActive(true);
    return copy;
}

void PoolingSystem::DestroyAPS(platform::GameObject& myObject) {
    // Position, rotation and parent stay as they are, so a copy placed under another parent
    // remains there after its release.
    myObject.SetActive(false);
}

void PoolingSystem::PlayEffect(platform::GameObject& particleEffect, int32_t particlesAmount) {
    if (platform::ParticleSystem* particles = particleEffect.GetComponent<platform::ParticleSystem>()) {
        particles->Emit(particlesAmount);
    }
}

void PoolingSystem::PlaySound(platform::GameObject& soundSource) {
    platform::AudioSource* source = soundSource.GetComponent<platform::AudioSource>();
    // The clip is checked because it is dereferenced for the call; a source without one stays
    // silent.
    if (source != nullptr && source->clip()) {
        source->PlayOneShot(*source->clip());
    }
}
