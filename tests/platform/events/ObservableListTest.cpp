/*
 * Tests a list that reports additions, removals and its new count as separate streams, and the
 * joining of such streams into one. A helper writes all three streams of a list into one log,
 * which makes the order between them visible. Reports arrive during the call that changes the
 * list, so a handler can change it again.
 */
#include "platform/events/ObservableList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/events/Observable.h"

namespace {

using platform::CollectionChange;
using platform::ObservableList;

// What a list reported, in order, as "+index:item", "-index:item" and "#count".
struct Reports {
    // The handlers hold this object's address, so it must stay where it was built; a copy's
    // handlers would go on writing to the first one's log.
    explicit Reports(const ObservableList<std::string>& list)
        : added(list.ObserveAdd().Subscribe([this](const CollectionChange<std::string>& c) {
              log.push_back("+" + std::to_string(c.Index) + ":" + c.Value);
          })),
          removed(list.ObserveRemove().Subscribe([this](const CollectionChange<std::string>& c) {
              log.push_back("-" + std::to_string(c.Index) + ":" + c.Value);
          })),
          counted(list.ObserveCountChanged().Subscribe(
              [this](std::int32_t n) { log.push_back("#" + std::to_string(n)); })) {}

    // Stands before the subscriptions, so it is built before them and destroyed after them, and no
    // report finds it gone.
    std::vector<std::string> log;
    platform::Subscription added, removed, counted;
};

TEST(ObservableListTest, ReportsAdditionsRemovalsAndTheCountAfterEach) {
    ObservableList<std::string> list;
    Reports reports(list);
    list.Add("a");
    list.Add("b");
    list.Add("a");
    EXPECT_TRUE(list.Remove("a"));
    EXPECT_FALSE(list.Remove("z"));
    list.RemoveAt(1);

    // Remove takes the first of the two "a" at index 0, which leaves "b", "a"; so RemoveAt(1) then
    // reports the other "a" at index 1. The item is reported before the count each time.
    EXPECT_EQ(reports.log, (std::vector<std::string>{"+0:a", "#1", "+1:b", "#2", "+2:a", "#3", "-0:a", "#2",
                                                     "-1:a", "#1"}));
    ASSERT_EQ(list.Count(), 1u);
    EXPECT_EQ(list[0], "b");
    EXPECT_THROW(list.RemoveAt(1), std::out_of_range);
    EXPECT_EQ(reports.log.size(), 10u) << "a refused removal reports nothing";
}

TEST(ObservableListTest, AHandlerSeesTheListAsItNowStandsAndMayChangeIt) {
    ObservableList<int> list;
    std::vector<std::size_t> countsSeen;
    const platform::Subscription drain = list.ObserveRemove().Subscribe([&](const CollectionChange<int>&) {
        countsSeen.push_back(list.Count());
        // Removing here calls this same handler again from within. Of three items the outer call
        // leaves 2, the nested ones 1 and 0, and this check ends the chain before it removes from
        // an empty list.
        if (!list.Empty()) {
            list.RemoveAt(0);
        }
    });
    list.Add(1);
    list.Add(2);
    list.Add(3);
    list.RemoveAt(2);
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(countsSeen, (std::vector<std::size_t>{2, 1, 0}));
}

TEST(ObservableTest, MergeJoinsTheSourcesGivenAndLeavesThemTogether) {
    ObservableList<int> first;
    ObservableList<int> second;
    const platform::Observable<std::int32_t> merged = platform::Observable<std::int32_t>::Merge(
        {first.ObserveCountChanged(), second.ObserveCountChanged()});
    std::vector<std::int32_t> counts;
    platform::Subscription watch = merged.Subscribe([&counts](std::int32_t n) { counts.push_back(n); });
    first.Add(1);
    second.Add(1);
    second.Add(2);
    // One handle stands for both sources, so this reset silences both.
    watch.Reset();
    first.Add(2);

    // Each list reports its own count, not a sum: 1 from the first, then 1 and 2 from the second.
    EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 1, 2}));
    EXPECT_FALSE(platform::Observable<int>().Subscribe([](int) {}).active()) << "an empty stream";
}

}  // namespace
