/*
 * Scrolls the title's background in layers and spawns objects and cars. Each layer is a pair of
 * tiles: Update moves both left by the layer's speed, then puts a tile that has gone too far
 * behind its partner, so the strip never ends. Start launches two routines that wait a random time
 * and then spawn, over and over, until the object is disabled.
 */
#include "title_lobby/title/IntroMapControl.h"

#include "platform/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Wait.h"
#include "platform/time/SmoothedFrameTime.h"

void IntroMapControl::Start() {
    _isRunning = true;
    StartCoroutine(SpawnObjects());
    StartCoroutine(SpawnCars());
}

void IntroMapControl::OnDisable() {
    _isRunning = false;
    StopAllCoroutines();
}

// k must be from 0 to kLayers - 1; Update uses the same number to pick the layer's entry in
// mapSpeed. Either pointer is null when its tile is not there.
std::pair<platform::GameObject*, platform::GameObject*> IntroMapControl::Layer(int k) const {
    const std::array<
        std::pair<const platform::Ref<platform::GameObject>*, const platform::Ref<platform::GameObject>*>,
        kLayers>
        tiles{{{&Map_01_A, &Map_01_B},
               {&Map_02_A, &Map_02_B},
               {&Map_03_A, &Map_03_B},
               {&Map_04_A, &Map_04_B},
               {&Map_05_A, &Map_05_B},
               {&Map_06_A, &Map_06_B}}};
    const auto& [a, b] = tiles[static_cast<std::size_t>(k)];
    return {a->get(), b->get()};
}

void IntroMapControl::Update() {
    const float step = platform::SmoothedFrameTime::smoothDeltaTime();
    // Every tile moves before any wraps, so a wrapped tile lines up with where its partner is now.
    for (int k = 0; k < kLayers; ++k) {
        const auto [a, b] = Layer(k);
        for (platform::GameObject* tile : {a, b}) {
            if (tile != nullptr) {
                tile->transform().Translate({-mapSpeed[static_cast<std::size_t>(k)] * step, 0.f, 0.f});
            }
        }
    }
    for (int k = 0; k < kLayers; ++k) {
        const auto [a, b] = Layer(k);
        if (a == nullptr || b == nullptr) {
            continue;
        }
        Wrap(*a, *b);
        Wrap(*b, *a);
    }
}

// Moves a tile that has gone more than one width left to one width right of its partner. With a
// width of 20, a tile at -20.5 whose partner is at -0.5 goes to 19.5, which keeps the overshoot so
// that no gap opens.
void IntroMapControl::Wrap(platform::GameObject& tile, const platform::GameObject& partner) {
    const platform::Vector3 place = tile.transform().position();
    if (place.x < -kTileWidth) {
        tile.transform().position({partner.transform().position().x + kTileWidth, place.y, place.z});
    }
}

platform::Routine IntroMapControl::SpawnObjects() {
    platform::RandomSource& random = platform::Engine::Current().random();
    while (_isRunning) {
        // The wait comes before the empty-list test, so a round that spawns nothing still gives up
        // control instead of spinning.
        co_await platform::WaitForSeconds(random.RangeFloat(kObjectWaitMin, kObjectWaitMax));
        const bool nearKerb = random.RangeInt(0, 2) == 0;
        const std::int32_t n = random.RangeInt(0, static_cast<std::int32_t>(objects.size()));
        if (objects.empty()) {
            continue;
        }
        const float y = nearKerb ? random.RangeFloat(kNearKerbYMin, kNearKerbYMax)
                                 : random.RangeFloat(kFarKerbYMin, kFarKerbYMax);
        Spawn(objects[static_cast<std::size_t>(n)], y, nearKerb ? kFrontZ : kBackZ);
    }
}

platform::Routine IntroMapControl::SpawnCars() {
    platform::RandomSource& random = platform::Engine::Current().random();
    while (_isRunning) {
        const std::int32_t n = random.RangeInt(0, static_cast<std::int32_t>(objectCar.size()));
        co_await platform::WaitForSeconds(random.RangeFloat(kCarWaitMin, kCarWaitMax));
        if (!objectCar.empty()) {
            // The first entry of objectCar goes to the back and the others to the front, so the
            // order of the list matters.
            Spawn(objectCar[static_cast<std::size_t>(n)], 0.f, n == 0 ? kBackZ : kFrontZ);
        }
    }
}

void IntroMapControl::Spawn(const std::string& path, float y, float z) {
    platform::Object::Instantiate(path, platform::Vector3{kSpawnX, y, z}, 0.f);
}
