/*
 * Formats resource numbers as display text, marking worrying ones in red. Survivors and Stock put
 * colour tags inside the string itself, while Total and CounterColour hand back a separate colour.
 * Nothing is kept between calls.
 */
#include "camp/rules/ResourceSummaryText.h"

#include <string_view>

#include "platform/text/NumberText.h"

namespace {

constexpr std::string_view kRedOpen = "<color=#CB0018>";
constexpr std::string_view kRedClose = "</color>";
constexpr int32_t kShortDays = 3;

constexpr platform::Color Bytes(int r, int g, int b) {
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f};
}

std::string Red(const std::string& text) {
    return std::string(kRedOpen) + text + std::string(kRedClose);
}

}  // namespace

// Exactly half is still red: 5 of 10 is marked and 6 of 10 is not. Doubling happens in 64 bits so
// that a large count cannot overflow.
std::string ResourceSummaryText::Survivors(int32_t healthy, int32_t total) {
    // Compared as whole numbers, so no survivors divides by nothing and counts as not more than half.
    const bool mostlyHealthy = total > 0 && 2 * static_cast<int64_t>(healthy) > total;
    const std::string shown = std::to_string(healthy);
    return (mostlyHealthy ? shown : Red(shown)) + "/" + std::to_string(total);
}

std::string ResourceSummaryText::Stock(int32_t count, int32_t daysLeft) {
    const std::string shown = Count(count);
    // A negative daysLeft leaves the stock unmarked, as does anything from 4 days up.
    return daysLeft >= 0 && daysLeft <= kShortDays ? Red(shown) : shown;
}

std::string ResourceSummaryText::Count(int32_t count) {
    return platform::NumberText::Format(count, platform::NumberText::Pattern::N0);
}

ResourceSummaryText::Balance ResourceSummaryText::Total(int32_t add, int32_t waste) {
    // The difference of two int32_t values may need 64 bits. 30 added and 45 wasted gives "-15"
    // with the sign from to_string; a balance of zero shows as "+0" in green.
    const int64_t total = static_cast<int64_t>(add) - waste;
    if (total < 0) {
        return {std::to_string(total), Bytes(207, 4, 39)};
    }
    return {"+" + std::to_string(total), Bytes(82, 174, 60)};
}

platform::Color ResourceSummaryText::CounterColour(int32_t value) {
    return value == 0 ? platform::Color{1.f, 0.f, 0.f} : platform::Color::white();
}
