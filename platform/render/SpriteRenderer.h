#pragma once

#include <string>
#include <utility>

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

namespace platform {

// A sprite drawn in the world (not in a UI rectangle): its sprite name, tint, flips and draw order.
class SpriteRenderer : public Behaviour {
public:
    const std::string& sprite() const { return sprite_; }
    void sprite(std::string name) { sprite_ = std::move(name); }
    Color color() const { return color_; }
    void color(Color value) { color_ = value; }
    float alpha() const { return color_.a; }
    void alpha(float value) { color_.a = value; }
    bool flipX() const { return flipX_; }
    void flipX(bool value) { flipX_ = value; }
    bool flipY() const { return flipY_; }
    void flipY(bool value) { flipY_ = value; }
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int value) { sortingOrder_ = value; }

private:
    std::string sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    int sortingOrder_ = 0;
};

}  // namespace platform
