#pragma once

#include <cstdint>

#include "camp/rules/ProgressionRules.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Slider.h"

namespace camp {

// A level's bar in the level-up blocks: how far the level stands through its band of 25.
class LevelBar {
public:
    static void Show(const platform::Ref<platform::Slider>& bar, int32_t level) {
        if (platform::Slider* live = bar.get()) {
            live->value(ProgressionRules::BandProgress(level));
        }
    }
};

}  // namespace camp
