#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/Engine.h"
#include "platform/time/Time.h"

namespace campz::test {

// What the UI runtime's animations should show, frame by frame, from the frame rule and the curve: the
// value after the routine's first step (which runs as it starts) and after each later frame, the end value
// once the elapsed unscaled time has reached the duration. Frames last as long as the last one did.
inline std::vector<float> ExpectedSteps(float from, float to, float duration, float (*ease)(float),
                                        bool clampBlend, int frames) {
    const float dt = platform::Time::unscaledDeltaTime();
    std::vector<float> values;
    float elapsed = 0.f;
    for (int i = 0; i < frames; ++i) {
        if (elapsed >= duration) {
            values.push_back(to);
            continue;
        }
        elapsed += dt;
        float blend = ease(std::clamp(elapsed / duration, 0.f, 1.f));
        if (clampBlend) {
            blend = std::clamp(blend, 0.f, 1.f);
        }
        values.push_back(from + (to - from) * blend);
    }
    return values;
}

// Reads a value now (after a routine's first step) and after each of the next frames.
inline std::vector<float> SampleFrames(platform::Engine& engine, const std::function<float()>& read,
                                       int frames) {
    std::vector<float> values{read()};
    for (int i = 1; i < frames; ++i) {
        engine.Step();
        values.push_back(read());
    }
    return values;
}

inline void ExpectSteps(const std::vector<float>& actual, const std::vector<float>& expected,
                        const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " at frame " << i;
    }
}

}  // namespace campz::test
