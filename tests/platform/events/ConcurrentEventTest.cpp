#include "platform/events/ConcurrentEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::ConcurrentEvent;
using platform::Subscription;

TEST(ConcurrentEvent, HandlersRunOnTheRaisingThreadAndMayUnsubscribeThemselvesMidway) {
    ConcurrentEvent<int> event;
    std::vector<std::string> calls;
    Subscription second;
    const Subscription first = event.Subscribe([&](int value) {
        calls.push_back("first " + std::to_string(value));
        second.Reset();  // the next handler is skipped from now on
    });
    second = event.Subscribe([&](int value) { calls.push_back("second " + std::to_string(value)); });
    std::thread::id raisedOn;
    const Subscription third = event.Subscribe([&](int) { raisedOn = std::this_thread::get_id(); });

    std::thread raiser([&event] { event.Invoke(7); });
    const std::thread::id raiserId = raiser.get_id();
    raiser.join();
    EXPECT_EQ(calls, std::vector<std::string>{"first 7"});
    EXPECT_EQ(raisedOn, raiserId);
    EXPECT_EQ(event.count(), 2u);
}

// Kept alive by a handler, and itself holding a subscription of the same event: as a show's state is
// kept by its close handler and holds the links of both its handlers.
struct Owner {
    Subscription other;
};

TEST(ConcurrentEvent, DroppingAHandlerMayDropSubscriptionsOfTheSameEvent) {
    ConcurrentEvent<> event;
    for (const bool byClear : {true, false}) {
        auto owner = std::make_shared<Owner>();
        const std::weak_ptr<Owner> watch = owner;
        owner->other = event.Subscribe([] {});
        Subscription keeper = event.Subscribe([owner] {});
        owner.reset();
        if (byClear) {
            event.Clear();
        } else {
            keeper.Reset();
        }
        EXPECT_TRUE(watch.expired());
        EXPECT_EQ(event.count(), 0u);
    }
}

}  // namespace
