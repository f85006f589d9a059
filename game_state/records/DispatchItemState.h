#pragma once

#include <cstdint>

// Where a dispatch offer stands; the dispatch screens move it on. Saved as its number.
enum class DispatchItemState : int32_t {
    disable = 0,
    wait = 1,
    // Offered.
    ready = 2,
    // Survivors are away on it.
    active = 3,
    // The survivors are back.
    finish = 4,
    // Finished early for bullets.
    finishByBullet = 5,
};
