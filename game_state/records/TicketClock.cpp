#include "game_state/records/TicketClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "game_state/util/StoredDate.h"
#include "platform/Log.h"

namespace {

int32_t Clamped(int64_t count) {
    return static_cast<int32_t>(std::clamp<int64_t>(count, 0, TicketClock::kMaxTickets));
}

// Seconds to the next ticket when elapsed seconds have run since the hour began; a start ahead of now
// still shows at most an hour.
double LeftOf(double elapsed) {
    return std::min(TicketClock::kTicketSeconds, TicketClock::kTicketSeconds - elapsed);
}

}  // namespace

platform::DateTime TicketClock::StartOf(std::string_view text) {
    if (text == kNull) {
        return platform::DateTime::MinValue;
    }
    if (text == StoredDate::kEmpty) {
        // The timers' word for no date, which the stored-date reader takes without a word.
        platform::Log::Warning("[TicketClock] the refill start is \"empty\"; read as \"null\"");
        return platform::DateTime::MinValue;
    }
    const std::optional<platform::DateTime> start = StoredDate::ParseLocal(text);
    return start ? *start : platform::DateTime::MinValue;
}

TicketClock::Refill TicketClock::Refresh(int32_t countTicket, std::string_view storedText,
                                         const platform::DateTime& now) {
    if (countTicket >= kMaxTickets) {
        return {kMaxTickets, std::string(kNull), 0.0};
    }
    const platform::DateTime start = StartOf(storedText);
    const double elapsed = (now - start).TotalSeconds();
    const double hours = std::trunc(elapsed / kTicketSeconds);
    if (hours <= 0.0) {
        // Below an hour, or a clock set back: no ticket, and the start stays.
        return {Clamped(countTicket), std::string(storedText), LeftOf(elapsed)};
    }
    const int64_t count = static_cast<int64_t>(countTicket) + static_cast<int64_t>(std::min(hours, 1e9));
    if (count >= kMaxTickets) {
        return {kMaxTickets, std::string(kNull), 0.0};
    }
    return {Clamped(count), StoredDate::LocalText(start.AddHours(hours)),
            LeftOf(elapsed - hours * kTicketSeconds)};
}

TicketClock::Step TicketClock::Tick(int32_t countTicket, const platform::DateTime& start,
                                    const platform::DateTime& now) {
    const double left = LeftOf((now - start).TotalSeconds());
    if (left > 0.0) {
        return {Clamped(countTicket), start, left, false, countTicket >= kMaxTickets};
    }
    const int32_t count = Clamped(static_cast<int64_t>(countTicket) + 1);
    if (count < kMaxTickets) {
        return {count, start.AddHours(1.0), kTicketSeconds, true, false};
    }
    return {count, start, 0.0, true, true};
}

std::string TicketClock::CountdownText(double seconds) {
    // Single precision, as the countdown has always been drawn.
    const float time = std::max(0.f, static_cast<float>(seconds));
    const int minutes = static_cast<int>(std::floor(time / 60.f));
    const int rest = static_cast<int>(std::floor(std::fmod(time, 60.f)));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    return text;
}
