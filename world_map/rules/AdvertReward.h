#pragma once

#include <functional>

#include "platform/tasks/Task.h"

// A rewarded advert whose goods do not depend on the entry that asked for it: the goods are granted once
// when the advert is watched to the end, also when the entry went meanwhile; the entry hears the outcome
// through its own callback, which checks that it still exists.
class AdvertReward {
public:
    using Grant = std::function<void()>;
    using Outcome = std::function<void(bool earned)>;

    // Starts the advert and returns at once. Without the advert facade, when no advert could be shown or
    // when the advert service fails, nothing is granted and the outcome is false.
    static void Start(Grant grant, Outcome outcome);

private:
    static platform::Task<void> Run(Grant grant, Outcome outcome);
};
