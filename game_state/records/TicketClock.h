#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

// The arcade tickets' hourly refill: one ticket for each whole hour since the stored refill start, up to
// five. The start is kept in the preferences under "ArcadeLobbyTicketTime" as a stored date (local form),
// or "null" while the tickets are full; "null", a missing key and a text that does not read (logged) all
// stand for the earliest date, so such tickets fill up at once. The count is kept within 0 to 5 by every
// step, whatever a loaded save held.
class TicketClock {
public:
    static constexpr int32_t kMaxTickets = 5;
    static constexpr double kTicketSeconds = 3600.0;
    static constexpr std::string_view kKey = "ArcadeLobbyTicketTime";
    static constexpr std::string_view kNull = "null";

    struct Refill {
        int32_t countTicket = 0;
        std::string storedText;
        // Seconds to the next ticket, at most an hour; 0 when the tickets are full.
        double secondsLeft = 0.0;
    };

    // One step of the countdown while the lobby shows it.
    struct Step {
        int32_t countTicket = 0;
        platform::DateTime start;
        double secondsLeft = 0.0;
        // A ticket came back: the start moved by an hour, or the tickets are full and "null" is stored.
        bool gained = false;
        bool full = false;
    };

    // The tickets and the stored text after the refill at now. Full tickets (five or more) become five
    // with "null". Less than a whole hour changes nothing. Otherwise the hours are added: reaching five
    // stores "null", else the start moves forward by the hours granted. A clock set back (the start
    // ahead of now) gains nothing and keeps the start.
    static Refill Refresh(int32_t countTicket, std::string_view storedText, const platform::DateTime& now);
    // The countdown at now from the start: at zero one ticket comes back and the next hour begins, or
    // the tickets are full.
    static Step Tick(int32_t countTicket, const platform::DateTime& start, const platform::DateTime& now);
    // The refill start a stored text stands for; the earliest date for "null" or a text that does not
    // read.
    static platform::DateTime StartOf(std::string_view storedText);
    // "mm:ss", each at least two digits; a full hour reads 60:00.
    static std::string CountdownText(double seconds);
};
