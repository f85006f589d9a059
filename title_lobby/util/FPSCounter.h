#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {
class Text;
}

// A frame-rate overlay: every `frequency` seconds it measures the frames per second of real time, shows
// it with the lowest and average of the last `frameRange` measures and the living enemies, and records
// it. The record starts as `frameRange` zeros, which count, so the lowest reads 0 until it has filled.
class FPSCounter : public platform::Behaviour {
public:
    platform::Ref<platform::Text> textFPS;
    float frequency = 0.5f;
    std::int32_t frameRange = 60;
    std::vector<std::int32_t> fpsBuffer;
    std::int32_t fpsBufferIndex = 0;
    std::int32_t AverageFPS = 0;
    std::int32_t HighestFPS = 0;
    std::int32_t LowestFPS = 0;

    std::int32_t FramesPerSec() const { return framesPerSec_; }
    void FramesPerSec(std::int32_t value) { framesPerSec_ = value; }

    // Lowest, highest and average over the whole record.
    void CalculateFPS();
    // Frames over seconds, to the nearest whole number with halves to the even one; 0 over no time.
    static std::int32_t Rate(std::int64_t frames, double seconds);
    std::string Caption() const;

protected:
    void Start() override;

private:
    platform::Routine FPS();
    void Record();

    std::int32_t framesPerSec_ = 0;
};
