#pragma once

#include <cstdint>
#include <functional>

#include "platform/events/Event.h"
#include "platform/events/ReactiveProperty.h"

// How the camp's counters follow a World mirror. The mirror may hold a stale value when it is joined
// (World's operations that write a field directly leave its mirror behind until the next setter), so
// the counter starts from the field and then shows every value the mirror publishes.
class WorldMirror {
public:
    [[nodiscard]] static platform::Subscription Follow(platform::ReactiveProperty<int32_t>& mirror,
                                                       int32_t field, std::function<void(int32_t)> write);
};
