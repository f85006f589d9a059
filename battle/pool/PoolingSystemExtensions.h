#pragma once

#include <cstdint>

#include "battle/pool/PoolingSystem.h"

// The pool's release, particle and sound calls as operations on any scene object.
class PoolingSystemExtensions {
public:
    static void DestroyAPS(platform::GameObject& myobject) { PoolingSystem::DestroyAPS(myobject); }
    static void PlayEffect(platform::GameObject& particleEffect, int32_t particlesAmount) {
        PoolingSystem::PlayEffect(particleEffect, particlesAmount);
    }
    static void PlaySound(platform::GameObject& soundSource) { PoolingSystem::PlaySound(soundSource); }
};
