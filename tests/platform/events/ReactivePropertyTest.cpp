/*
 * Tests a value that tells a new subscriber what it holds at once and later tells each change. The
 * handlers collect what they hear, so values that were left out or sent twice show up in the
 * comparison.
 */
#include "platform/events/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ReactiveProperty, SubscriberGetsCurrentValueAtOnceThenEachChange) {
    platform::ReactiveProperty<int> property(1);
    std::vector<int> seen;
    auto subscription = property.Subscribe([&](const int& v) { seen.push_back(v); });
    property.Value(2);
    property.Value(2);  // unchanged: nobody hears it
    property.SetValueAndForceNotify(2);
    property.Value(3);
    // The 1 comes from subscribing, the first 2 from the change and the second 2 from the forced
    // notice.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(property.Value(), 3);
}

TEST(ReactiveProperty, DroppedSubscriptionHearsNoMore) {
    platform::ReactiveProperty<std::string> property("a");
    std::vector<std::string> kept;
    std::vector<std::string> dropped;
    auto keep = property.Subscribe([&](const std::string& v) { kept.push_back(v); });
    {
        auto drop = property.Subscribe([&](const std::string& v) { dropped.push_back(v); });
        property.Value("b");
    }
    property.Value("c");
    EXPECT_EQ(kept, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(dropped, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(property.SubscriberCount(), 1u);
}

TEST(ReactiveProperty, HandlerThatResetsTheValueLeavesEveryoneOnTheFinalValue) {
    platform::ReactiveProperty<int> property(0);
    // Sets the property from within its own notice, so a second notice runs inside the first. It
    // stops there because 10 is not above 10.
    auto clamp = property.Subscribe([&](const int& v) {
        if (v > 10) {
            property.Value(10);
        }
    });
    std::vector<int> seen;
    auto watch = property.Subscribe([&](const int& v) { seen.push_back(v); });
    property.Value(50);
    EXPECT_EQ(property.Value(), 10);
    // back() of an empty vector is undefined, hence an assertion.
    ASSERT_FALSE(seen.empty());
    // Only the last value counts; whether the watcher also hears 50 on the way is left open.
    EXPECT_EQ(seen.back(), 10);
}

}  // namespace
