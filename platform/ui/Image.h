#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "platform/ui/Graphic.h"

namespace platform {

// A picture, named by its sprite (empty: none), with a fill amount for gauges. Takes touches by default.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    const std::string& sprite() const { return sprite_; }
    void sprite(std::string name) { sprite_ = std::move(name); }
    float fillAmount() const { return fillAmount_; }
    void fillAmount(float value) { fillAmount_ = std::clamp(value, 0.f, 1.f); }

private:
    std::string sprite_;
    float fillAmount_ = 1.f;
};

}  // namespace platform
