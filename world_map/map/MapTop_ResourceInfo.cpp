/*
 * Copies the camp's food and water stock from World into the bar when SetData is called, each as a
 * plain count and a slider share; later stock changes show only after another call.
 */
#include "world_map/map/MapTop_ResourceInfo.h"

#include <string>

#include "game_state/world/World.h"

namespace {

// A capacity of zero or less gives an empty bar instead of a division by zero; 30 of 120 gives
// 0.25.
float Share(int32_t count, int32_t total) {
    return total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0.f;
}

void Fill(const platform::Ref<platform::Text>& text, const platform::Ref<platform::Slider>& slider,
          int32_t count, int32_t total) {
    if (platform::Text* live = text.get()) {
        live->text(std::to_string(count));
    }
    if (platform::Slider* live = slider.get()) {
        live->value(Share(count, total));
    }
}

}  // namespace

void MapTop_ResourceInfo::SetData() {
    const World& world = *World::Instance();
    Fill(textCountFood, sliderFood, world.CountFood(), world.TotalCountFood());
    Fill(textCountWater, sliderWater, world.CountWater(), world.TotalCountWater());
}
