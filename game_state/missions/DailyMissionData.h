#pragma once

#include <cstdint>

// The running state of one of today's daily missions: its progress is the counter's total minus
// startCount.
class DailyMissionData {
public:
    // Claimed.
    bool bComplete = false;
    // The notice of its target has been shown.
    bool bShowNotice = false;
    // Kind 0 to 9.
    int32_t id = 0;
    // The counter's total when it was drawn.
    int32_t startCount = 0;
    // The progress it needs.
    int32_t totalCount = 10;
};
