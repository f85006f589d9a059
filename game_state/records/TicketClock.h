#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

// The arcade tickets' hourly refill: one ticket for each whole hour since the stored refill start, up to
// five. The start is kept in the preferences under "ArcadeLobbyTicketTime" as a stored date (local form),
// or "null" while the tickets are full; "null", a missing key and a text that does not read (logged) all
// stand for the earliest date, so such tickets fill up at once.
class TicketClock {
public:
    static constexpr int32_t kMaxTickets = 5;
    static constexpr std::string_view kKey = "ArcadeLobbyTicketTime";
    static constexpr std::string_view kNull = "null";

    struct Refill {
        int32_t countTicket = 0;
        std::string storedText;
    };

    // The tickets and the stored text after the refill at now. Full tickets (five or more) change
    // nothing. Less than a whole hour changes nothing either. Otherwise the hours are added: reaching
    // five stores "null", else the start moves forward by the hours granted. When the clock was set back
    // (whole hours negative) the tickets stay and now becomes the start; the count stays within 0 to 5.
    static Refill Apply(int32_t countTicket, std::string_view storedText, const platform::DateTime& now);
};
