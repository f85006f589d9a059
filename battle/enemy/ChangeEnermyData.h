#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// The two looks of a two-form enemy: the standing first form and the flying second one.
class ChangeEnermyData : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> objType01;
    platform::Ref<platform::GameObject> objType02;
};
