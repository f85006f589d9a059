/*
 * Formats the seconds left on a boost. Minutes gives a fixed clock form, while Bullet picks a band
 * by size and pairs its text with the wait before the next refresh.
 */
#include "camp/rules/BoostCountdown.h"

#include <cmath>
#include <cstdint>

#include "platform/text/NumberText.h"

namespace {

constexpr double kMinute = 60.;
constexpr double kHour = 3600.;
constexpr double kDay = 86'400.;
constexpr int64_t kHourWhole = 3600;
constexpr int64_t kDayWhole = 86'400;
// Each tick is no longer than the smallest unit its band shows, so a text is never stale by more
// than that unit.
constexpr float kSecondsTick = 0.1f;
constexpr float kMinutesTick = 0.5f;
constexpr float kHoursTick = 30.f;
constexpr float kDaysTick = 3600.f;

std::string Whole(double value) {
    return std::to_string(static_cast<int64_t>(std::floor(value)));
}

std::string TwoDigits(double value) {
    return platform::NumberText::Format(std::floor(value), platform::NumberText::Pattern::TwoDigits);
}

}  // namespace

std::string BoostCountdown::Minutes(double left) {
    return TwoDigits(left / kMinute) + ":" + TwoDigits(std::fmod(left, kMinute));
}

BoostCountdown::Band BoostCountdown::Bullet(double left) {
    const auto seconds = static_cast<int64_t>(std::floor(left));
    if (left < kMinute) {
        return {Whole(left) + "초", kSecondsTick};
    }
    if (left < kHour) {
        return {Whole(left / kMinute) + "분", kMinutesTick};
    }
    if (left < kDay) {
        // The remainder is taken on whole seconds: 5400 gives 1 hour and 5400 % 3600 / 60 = 30
        // minutes.
        return {Whole(left / kHour) + "시간" + std::to_string(seconds % kHourWhole / 60) + "분", kHoursTick};
    }
    return {Whole(left / kDay) + "일" + std::to_string(seconds % kDayWhole / kHourWhole) + "시간", kDaysTick};
}
