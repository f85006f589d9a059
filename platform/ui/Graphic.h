#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"

namespace platform {

// Something drawn in a UI rectangle: a colour (its alpha is the graphic's own transparency) and whether
// it takes touches. A graphic that takes touches covers whatever lies behind it.
class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void color(Color value) { color_ = value; }
    float alpha() const { return color_.a; }
    void alpha(float value) { color_.a = value; }
    bool raycastTarget() const { return raycastTarget_; }
    void raycastTarget(bool value) { raycastTarget_ = value; }

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

private:
    Color color_ = Color::white();
    bool raycastTarget_;
};

}  // namespace platform
