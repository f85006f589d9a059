#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

// The battle scene's enemy manager, one per scene. Here only the kill count the scene controller reads;
// the set-up, spawning and waves fill in the rest.
class MgrEnermy : public platform::Behaviour {
public:
    // The scene's manager, or null.
    static MgrEnermy* Instance() { return instance_.get(); }

    // Enemies killed in this battle.
    int32_t countEnermyKill = 0;

protected:
    void Awake() override { instance_ = this; }

private:
    static inline platform::Ref<MgrEnermy> instance_;
};
