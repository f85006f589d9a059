/*
 * Builds and combines tick counts so that a result past the 64-bit range sticks at the nearer end
 * instead of wrapping. The component constructors and the double factories both work out a
 * millisecond total and check it before multiplying into ticks, while the operators detect
 * overflow on the ticks themselves.
 */
#include "platform/time/TimeSpan.h"

#include <cmath>

namespace platform {

namespace {

// The division rounds down, so this is the largest millisecond count whose product with the tick
// factor still fits.
constexpr int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;

TimeSpan Saturated(bool positive) {
    return positive ? TimeSpan::MaxValue : TimeSpan::MinValue;
}

TimeSpan FromMillisecondsTotal(int64_t milliseconds) {
    if (milliseconds > kMaxMilliseconds || milliseconds < -kMaxMilliseconds) {
        return Saturated(milliseconds > 0);
    }
    return TimeSpan(milliseconds * TimeSpan::TicksPerMillisecond);
}

// value × scale milliseconds, rounded to the nearest whole millisecond.
TimeSpan Interval(double value, double scale) {
    if (std::isnan(value)) {
        return TimeSpan::Zero;
    }
    // The cast below truncates towards zero, so half is added away from zero first: 1.4 becomes
    // 1.9 and gives 1, and -1.5 becomes -2.0 and gives -2.
    const double milliseconds = value * scale + (value >= 0 ? 0.5 : -0.5);
    // Must come before the cast, which is undefined for a double outside the integer's range;
    // infinities are caught here too.
    if (milliseconds > static_cast<double>(kMaxMilliseconds) ||
        milliseconds < -static_cast<double>(kMaxMilliseconds)) {
        return Saturated(milliseconds > 0);
    }
    return TimeSpan(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds) : TimeSpan(0, hours, minutes, seconds) {}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds) {
    // Every product fits: |days| × 86 400 000 stays below 2^58.
    const int64_t total = int64_t{days} * 86'400'000 + int64_t{hours} * 3'600'000 +
                          int64_t{minutes} * 60'000 + int64_t{seconds} * 1'000 + milliseconds;
    ticks_ = FromMillisecondsTotal(total).ticks_;
}

TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, 86'400'000.0);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, 3'600'000.0);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, 60'000.0);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, 1'000.0);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, 1.0);
}

TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? -*this : *this;
}

TimeSpan TimeSpan::operator-() const {
    // INT64_MIN has no positive counterpart, so its negation is cut to MaxValue; Duration relies
    // on this.
    return ticks_ == INT64_MIN ? MaxValue : TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) {
        // A sum overflows only when both operands have the same sign, so either one tells which
        // end was passed.
        return Saturated(other.ticks_ > 0);
    }
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) {
        // Subtracting a negative span can only overflow upwards, and subtracting a positive one
        // only downwards.
        return Saturated(other.ticks_ < 0);
    }
    return TimeSpan(difference);
}

}  // namespace platform
