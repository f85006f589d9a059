#pragma once

#include <functional>

#include "platform/tasks/Task.h"

// A rewarded advert as the screens that pay for one show it. Without the advert facade, when no
// advert could be shown or when the advert service fails (logged), it counts as not watched.
class AdvertReward {
public:
    using Grant = std::function<void()>;
    using Outcome = std::function<void(bool earned)>;

    // Completes with whether the advert was watched to the end.
    static platform::Task<bool> Show();

    // Goods that do not depend on the entry that asked for them: starts the advert and returns at once;
    // the goods are granted once when the advert is watched to the end, also when the entry went
    // meanwhile; the entry hears the outcome through its own callback, which checks that it still exists.
    static void Start(Grant grant, Outcome outcome);

private:
    static platform::Task<void> Run(Grant grant, Outcome outcome);
};
