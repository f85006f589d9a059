#include "game_state/records/TicketClock.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game_state/util/StoredDate.h"
#include "platform/Log.h"

namespace {

// The refill start the text stands for; the earliest date for "null" or a text that does not read
// (StoredDate logs that one).
platform::DateTime StartOf(std::string_view text) {
    if (text == TicketClock::kNull) {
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

int32_t Clamped(int64_t count) {
    return static_cast<int32_t>(std::clamp<int64_t>(count, 0, TicketClock::kMaxTickets));
}

}  // namespace

TicketClock::Refill TicketClock::Apply(int32_t countTicket, std::string_view storedText,
                                       const platform::DateTime& now) {
    if (countTicket >= kMaxTickets) {
        return {countTicket, std::string(storedText)};
    }
    const platform::DateTime start = StartOf(storedText);
    const double hours = std::trunc((now - start).TotalHours());
    if (hours == 0.0) {
        return {countTicket, std::string(storedText)};
    }
    if (hours < 0.0) {
        // A clock set back would take tickets away; the refill starts again from now instead.
        return {Clamped(countTicket), StoredDate::LocalText(now)};
    }
    const int64_t count = static_cast<int64_t>(countTicket) + static_cast<int64_t>(std::min(hours, 1e9));
    if (count >= kMaxTickets) {
        return {kMaxTickets, std::string(kNull)};
    }
    return {Clamped(count), StoredDate::LocalText(start.AddHours(hours))};
}
