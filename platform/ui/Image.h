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
    // Sizes the rectangle to its picture's own size. Pictures carry no size here (nothing is drawn), so
    // the image keeps the picture it was last sized to; empty when it never was.
    void SetNativeSize() { nativeSizeSprite_ = sprite_; }
    const std::string& nativeSizeSprite() const { return nativeSizeSprite_; }
    float fillAmount() const { return fillAmount_; }
    void fillAmount(float value) { fillAmount_ = std::clamp(value, 0.f, 1.f); }

private:
    std::string sprite_;
    std::string nativeSizeSprite_;
    float fillAmount_ = 1.f;
};

}  // namespace platform
