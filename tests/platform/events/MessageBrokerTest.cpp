/*
 * Tests a broker that hands a message to the receivers of its C++ type, in the order they
 * subscribed, and the one broker shared through Default.
 */
#include "platform/events/MessageBroker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Needs no fields, since the type alone decides who receives it.
struct ListChanged {};
struct Scored {
    int points = 0;
};

TEST(MessageBroker, DeliversEachMessageToReceiversOfItsTypeOnly) {
    platform::MessageBroker broker;
    broker.Publish(Scored{1});  // no receiver yet: nothing happens
    std::vector<std::string> calls;
    auto first =
        broker.Receive<Scored>([&](const Scored& m) { calls.push_back("first" + std::to_string(m.points)); });
    auto second = broker.Receive<Scored>(
        [&](const Scored& m) { calls.push_back("second" + std::to_string(m.points)); });
    auto other = broker.Receive<ListChanged>([&](const ListChanged&) { calls.push_back("list"); });
    broker.Publish(Scored{5});
    broker.Publish(ListChanged{});
    second.Reset();
    broker.Publish(Scored{6});
    // The message with 1 point is missing: it was sent before anyone listened and is not kept for
    // later receivers.
    EXPECT_EQ(calls, (std::vector<std::string>{"first5", "second5", "list", "first6"}));
}

TEST(MessageBroker, DefaultIsOneSharedBroker) {
    int received = 0;
    {
        // The shared broker outlives this test, while the handler refers to a local counter, so
        // the subscription has to end first.
        auto subscription =
            platform::MessageBroker::Default().Receive<ListChanged>([&](const ListChanged&) { ++received; });
        platform::MessageBroker::Default().Publish(ListChanged{});
    }
    platform::MessageBroker::Default().Publish(ListChanged{});
    EXPECT_EQ(received, 1);
    EXPECT_EQ(&platform::MessageBroker::Default(), &platform::MessageBroker::Default());
}

}  // namespace
