#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

// The rain overlay as a flip-book of its first three frames, 0.1 s of game time each, for as long as
// its object stays active.
class CtrRain : public platform::Behaviour {
public:
    static constexpr std::size_t kFrames = 3;
    static constexpr float kFrameSeconds = 0.1f;

    std::vector<platform::Ref<platform::GameObject>> objRains;

protected:
    void Start() override;

private:
    platform::Routine RainCo();
    void Show(std::size_t frame);
};
