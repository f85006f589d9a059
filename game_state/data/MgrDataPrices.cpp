#include <cstdint>
#include <limits>

#include "game_state/data/MgrData.h"
#include "game_state/world/World.h"
#include "platform/math/Mathf.h"

namespace {

// The camp buildings' curve in single precision: ((L + 1)^exponent - 1) x 20 + 10, rounded up.
int32_t BuildingPrice(int32_t level, float exponent) {
    const auto base = static_cast<float>(int64_t{level} + 1);
    return platform::Mathf::CeilToInt((platform::Mathf::Pow(base, exponent) - 1.f) * 20.f + 10.f);
}

// step x L + step, wrapping like the 32-bit arithmetic for levels no screen reaches.
int32_t LinearPrice(int32_t level, int32_t step) {
    return static_cast<int32_t>(int64_t{step} * level + step);
}

// A value of World; 0 without one.
template <class Getter>
int32_t FromWorld(Getter read) {
    const World* world = World::Instance();
    return world != nullptr ? read(*world) : 0;
}

}  // namespace

int32_t MgrData::GetPrice_Farm() const {
    return BuildingPrice(FromWorld([](const World& w) { return w.LevelFarm(); }), 1.92f);
}

int32_t MgrData::GetPrice_Well() const {
    return BuildingPrice(FromWorld([](const World& w) { return w.LevelWell(); }), 1.92f);
}

int32_t MgrData::GetPrice_FoodInven() const {
    return BuildingPrice(FromWorld([](const World& w) { return w.LevelFoodInven(); }), 1.5f);
}

int32_t MgrData::GetPrice_WaterInven() const {
    return BuildingPrice(FromWorld([](const World& w) { return w.LevelWaterInven(); }), 1.5f);
}

int32_t MgrData::GetPrice_DefenceWall() const {
    return BuildingPrice(FromWorld([](const World& w) { return w.LevelDefenceWall(); }), 1.8f);
}

int32_t MgrData::GetPrice_Fence() const {
    const auto base =
        static_cast<float>(int64_t{FromWorld([](const World& w) { return w.LevelFence(); })} + 1);
    const float tens = ((platform::Mathf::Pow(base, 1.749f) - 1.f) * 5.f + 3.f) * 0.1f;
    // A price past the 32-bit range is the lowest integer, as an unrepresentable curve value is.
    const int64_t price = int64_t{platform::Mathf::CeilToInt(tens)} * 10;
    const bool fits =
        price >= std::numeric_limits<int32_t>::min() && price <= std::numeric_limits<int32_t>::max();
    return fits ? static_cast<int32_t>(price) : std::numeric_limits<int32_t>::min();
}

int32_t MgrData::GetPrice_FindFood() const {
    return LinearPrice(FromWorld([](const World& w) { return w.LevelFindFood(); }), 5);
}

int32_t MgrData::GetPrice_FindWater() const {
    return LinearPrice(FromWorld([](const World& w) { return w.LevelFindWater(); }), 5);
}

int32_t MgrData::GetPrice_FindWood() const {
    return LinearPrice(FromWorld([](const World& w) { return w.LevelFindWood(); }), 7);
}

int32_t MgrData::GetPrice_FindParts() const {
    return LinearPrice(FromWorld([](const World& w) { return w.LevelFindParts(); }), 10);
}

int32_t MgrData::GetPrice_BattleBook() const {
    return LinearPrice(FromWorld([](const World& w) { return w.CountBattleBook(); }), 5);
}
