/*
 * Runs an endless coroutine that counts the frames passing during each wait, turns them into a
 * rate and shows it as text. Each rate then goes into a ring buffer, from which the lowest,
 * highest and average are worked out afresh. Start must size the buffer before the coroutine
 * begins, because recording skips an empty one.
 */
#include "title_lobby/util/FPSCounter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "battle/enemy/MgrEnermy.h"
#include "platform/tasks/Wait.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

void FPSCounter::Start() {
    // A negative frameRange is taken as 0, since the cast to an unsigned size would otherwise ask
    // for a huge buffer.
    fpsBuffer.assign(static_cast<std::size_t>(std::max(frameRange, 0)), 0);
    fpsBufferIndex = 0;
    StartCoroutine(FPS());
}

platform::Routine FPSCounter::FPS() {
    while (true) {
        const std::int64_t firstFrame = platform::Time::frameCount();
        const double firstTime = platform::Time::realtimeSinceStartup();
        co_await platform::WaitForSeconds(frequency);
        // Divides by the real time measured, not by `frequency`, because the wait ends on a frame
        // and so runs a little over.
        FramesPerSec(Rate(platform::Time::frameCount() - firstFrame,
                          platform::Time::realtimeSinceStartup() - firstTime));
        // The caption is built before this measure is recorded, so its lowest and average cover
        // the earlier measures only.
        if (platform::Text* text = textFPS.get()) {
            text->text(Caption());
        }
        Record();
        CalculateFPS();
    }
}

std::int32_t FPSCounter::Rate(std::int64_t frames, double seconds) {
    // Written as a negation so that a NaN also gives 0.
    if (!(seconds > 0.0)) {
        return 0;
    }
    const float rate = static_cast<float>(frames) / static_cast<float>(seconds);
    // As a float this limit rounds up to 2^31, so the `>=` below keeps every value that does not
    // fit away from the cast. In the ordinary case, 31 frames in 0.5 s give 62.
    constexpr auto kMax = static_cast<float>(std::numeric_limits<std::int32_t>::max());
    // The default rounding mode sends halves to the even neighbour.
    return rate >= kMax ? std::numeric_limits<std::int32_t>::max()
                        : static_cast<std::int32_t>(std::nearbyint(rate));
}

std::string FPSCounter::Caption() const {
    const MgrEnermy* enemies = MgrEnermy::Instance();
    const std::int32_t living = enemies != nullptr ? enemies->GetCurrentEnermyCount() : 0;
    return " FPS : " + std::to_string(FramesPerSec()) + "\n LOWEST : " + std::to_string(LowestFPS) +
           "\n AVERAGE : " + std::to_string(AverageFPS) + "\n ENERMY COUNT : " + std::to_string(living);
}

void FPSCounter::Record() {
    if (fpsBuffer.empty()) {
        return;
    }
    // The index is a public field, so it is brought back into range before it is used.
    if (fpsBufferIndex < 0 || static_cast<std::size_t>(fpsBufferIndex) >= fpsBuffer.size()) {
        fpsBufferIndex = 0;
    }
    // Once the buffer has gone round, this overwrites the oldest measure.
    fpsBuffer[static_cast<std::size_t>(fpsBufferIndex)] = FramesPerSec();
    if (++fpsBufferIndex >= static_cast<std::int32_t>(fpsBuffer.size())) {
        fpsBufferIndex = 0;
    }
}

void FPSCounter::CalculateFPS() {
    // frameRange can change after Start sized the buffer; the smaller of the two keeps the reads
    // inside it.
    const std::size_t range = std::min(fpsBuffer.size(), static_cast<std::size_t>(std::max(frameRange, 0)));
    const auto first = fpsBuffer.begin();
    const auto last = first + static_cast<std::ptrdiff_t>(range);
    LowestFPS = range == 0 ? std::numeric_limits<std::int32_t>::max() : *std::min_element(first, last);
    HighestFPS = range == 0 ? 0 : *std::max_element(first, last);
    // Summed in 64 bits, as clamped rates could overflow 32.
    const std::int64_t sum = std::accumulate(first, last, std::int64_t{0});
    AverageFPS = range == 0 ? 0 : static_cast<std::int32_t>(sum / static_cast<std::int64_t>(frameRange));
}
