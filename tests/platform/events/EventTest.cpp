/*
 * Tests the order in which an event calls its handlers and how the returned handle rules a
 * handler's life: dropped at the end of a scope, reset by another handler, or kept longer than the
 * event.
 */
#include "platform/events/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Event, HandlersRunInOrderAndDroppedHandleUnsubscribes) {
    platform::Event<int> event;
    std::vector<std::string> calls;
    auto a = event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    {
        // This handle ends with the block, so the second Invoke reaches only the first handler.
        auto b = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
        event.Invoke(1);
    }
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2"}));
}

TEST(Event, HandlerMayUnsubscribeAnotherDuringInvoke) {
    platform::Event<> event;
    int secondCalls = 0;
    // Declared before the first handler, which refers to it, and filled only after that handler is
    // subscribed.
    platform::Subscription second;
    auto first = event.Subscribe([&] { second.Reset(); });
    second = event.Subscribe([&] { ++secondCalls; });
    event.Invoke();
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(event.count(), 1u);
}

TEST(Event, SubscriptionOutlivingEventIsHarmless) {
    platform::Subscription handle;
    {
        platform::Event<> event;
        handle = event.Subscribe([] {});
    }
    handle.Reset();
    EXPECT_FALSE(handle.active());
}

}  // namespace
