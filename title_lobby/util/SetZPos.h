#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

// Sorts a 2D sprite by its height: its depth becomes its y, so what stands lower on the screen is in front.
class SetZPos : public platform::Behaviour {
public:
    platform::Vector3 tempPos;

    void CalculateZPos();

protected:
    void Start() override { CalculateZPos(); }
};
