/*
 * Flips through the rain pictures: Start launches one endless coroutine, which shows a frame,
 * waits and moves on.
 */
#include "battle/camera/CtrRain.h"

#include "platform/tasks/Wait.h"

void CtrRain::Start() {
    StartCoroutine(RainCo());
}

void CtrRain::Show(std::size_t frame) {
    // With a list of two, frame 2 matches neither and leaves a blank beat.
    for (std::size_t i = 0; i < kFrames && i < objRains.size(); ++i) {
        if (platform::GameObject* rain = objRains[i].get()) {
            rain->SetActive(i == frame);
        }
    }
}

platform::Routine CtrRain::RainCo() {
    for (;;) {
        for (std::size_t frame = 0; frame < kFrames; ++frame) {
            Show(frame);
            co_await platform::WaitForSeconds(kFrameSeconds);
        }
    }
}
