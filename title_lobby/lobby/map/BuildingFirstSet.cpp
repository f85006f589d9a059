/*
 * Chooses a building's sprite name from its kind and its level in World, then looks that name up
 * in the atlas. SetLevel stores the prefix and the capped level, and ChangeSprite joins them, so
 * SetLevel has to run first. InitData and SetData both keep that order, and SetData also restarts
 * the effects.
 */
#include "title_lobby/lobby/map/BuildingFirstSet.h"

#include <algorithm>
#include <vector>

#include "game_state/resources/ResourcePool.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/ui/Image.h"

namespace {

// The farm and the well have 30 pictures, the stores 50.
constexpr int32_t kLastFieldPicture = 29;
constexpr int32_t kLastStorePicture = 49;

// Goes through the resource pool when there is one and otherwise straight to the engine's sprite
// catalog.
std::vector<platform::Sprite> AtlasSprites() {
    if (const ResourcePool* pool = ResourcePool::Instance()) {
        return pool->LoadAllSprites(BuildingFirstSet::kAtlas);
    }
    return platform::Engine::Current().System<platform::SpriteCatalog>().LoadAll(BuildingFirstSet::kAtlas);
}

}  // namespace

void BuildingFirstSet::Start() {
    InitData();
}

void BuildingFirstSet::OnDisable() {
    // SetData leaves the effects active; switching them off here keeps them from being active when
    // the object is next enabled.
    if (fx1.alive() && fx1->activeSelf()) {
        fx1->SetActive(false);
        if (fx2.alive()) {
            fx2->SetActive(false);
        }
    }
}

// The upper bounds are inclusive: group level 18 gives 0, 19 gives 1, 88 gives 3 and 89 gives 4.
int32_t BuildingFirstSet::HomeLevel(int32_t groupLevel) {
    if (groupLevel <= 18) {
        return 0;
    }
    if (groupLevel <= 48) {
        return 1;
    }
    if (groupLevel <= 68) {
        return 2;
    }
    return groupLevel <= 88 ? 3 : 4;
}

// Levels past the last picture keep using it: a farm at level 35 is capped to 29 and becomes
// food_29. For none, the prefix and level stay as they were.
bool BuildingFirstSet::SetLevel() {
    const World& world = *World::Instance();
    switch (build) {
        case BuildingState::food:
            upgrade = "food_";
            level = std::min(world.LevelFarm(), kLastFieldPicture);
            return true;
        case BuildingState::foodstorage:
            upgrade = "food_storage_";
            level = std::min(world.LevelFoodInven(), kLastStorePicture);
            return true;
        case BuildingState::water:
            upgrade = "water_";
            level = std::min(world.LevelWell(), kLastFieldPicture);
            return true;
        case BuildingState::waterstorage:
            upgrade = "water_storage_";
            level = std::min(world.LevelWaterInven(), kLastStorePicture);
            return true;
        case BuildingState::home:
            upgrade = "home_";
            level = HomeLevel(world.groupInfo.Level());
            return true;
        case BuildingState::none:
            return false;
    }
    // Reached only when build holds a number outside the enumerators.
    return false;
}

void BuildingFirstSet::InitData() {
    if (SetLevel()) {
        ChangeSprite();
    }
}

void BuildingFirstSet::SetData() {
    if (!SetLevel()) {
        return;
    }
    for (const platform::Ref<platform::GameObject>* fx : {&fx1, &fx2}) {
        if (platform::GameObject* effect = fx->get()) {
            // Switching off first makes an effect that is still active start again.
            effect->SetActive(false);
            effect->SetActive(true);
        }
    }
    ChangeSprite();
}

void BuildingFirstSet::ChangeSprite() {
    platform::Image* image = gameObject().GetComponent<platform::Image>();
    if (image == nullptr) {
        return;
    }
    const std::string name = upgrade + std::to_string(level);
    // The name must match exactly, as in water_storage_7, and the search ends at the first hit.
    for (const platform::Sprite& sprite : AtlasSprites()) {
        if (sprite.name == name) {
            image->sprite(sprite.name);
            return;
        }
    }
}
