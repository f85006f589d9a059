#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/time/DateTime.h"

// The result screens' timed gift: offered at most once per wait on the device clock, drawn from six
// rows (the experience buff only while none is stored) and paid with its toast.
class TimedGift {
public:
    static constexpr std::string_view kTimeKey = "startTime_gift";
    static constexpr int32_t kWaitMinutes = 7;
    static constexpr int32_t kExpBuffRate = 2;
    static constexpr int32_t kExpBuffMinutes = 20;

    struct Row {
        // The last draw of the row's range; the range starts after the row before.
        int32_t upTo;
        std::string_view labelTerm;
        std::string_view labelCount;
        std::string_view toastTerm;
        std::string_view toastValue;
    };
    static const std::array<Row, 6>& Rows();
    static constexpr int32_t kBulletsGift = 0;

    // The stored time is empty, unreadable or passed.
    static bool IsDue();
    // Stores now plus the wait as the next time a gift may be offered, and gives it.
    static platform::DateTime StartWait();
    // Draws the gift's index: 1..875 while an experience buff is stored, else 1..1000.
    static int32_t Draw();
    // Pays the gift and shows its toast; an index outside the rows pays nothing. No save.
    static void Pay(int32_t index);
};
