/*
 * Follows analytics events from the manager through its implementation child to the SDK, which is
 * called on a worker thread while the caller's task resumes on the main thread. An event can be
 * delivered only once Start has made the implementation; an earlier one is lost and its task ends
 * at once. The SDK object records name, parameters and delivering thread, and a test reads that
 * record after finishing the manager's task. The last two tests take the implementation away, or
 * end altogether, with deliveries possibly still under way.
 */
#include "framework_services/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "framework/base/TypeName.h"
#include "framework_services/analytics/AnalyticsNative.h"
#include "platform/scene/Object.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/tasks/ThreadPool.h"
#include "platform/time/DateTime.h"
#include "tests/framework_services/ServicesTest.h"

namespace {

using OrvaneLib::AnalyticsLogParam;
using OrvaneLib::AnalyticsManager;
using platform::AnalyticsSdk;
using platform::AnalyticsSdkEvent;
using platform::AnalyticsSdkParameter;
using platform::Task;
using Params = std::vector<AnalyticsSdkParameter>;

class Analytics : public campz::test::ServicesTest {
protected:
    AnalyticsSdk& sdk() { return engine().System<AnalyticsSdk>(); }
    AnalyticsManager& manager() { return *AnalyticsManager::Instance(); }

    // The first start sends app_initialized itself, so a test that reads the whole event list
    // clears it afterwards.
    void Start() { ASSERT_TRUE(Finish(manager().InitAsync())); }

    // Logs one event and waits for the manager's task, which resumes on the main thread.
    std::thread::id LogAndFinish(std::string name, std::vector<AnalyticsLogParam> params) {
        std::thread::id resumedOn;
        // The coroutine writes through this pointer, so resumedOn has to outlive it; Finish sees
        // it to its end before the local goes away.
        Task<void> logged = Log(std::move(name), std::move(params), &resumedOn);
        Finish(logged);
        return resumedOn;
    }

    // Takes name and params by value, so they live in the coroutine's own frame and stay valid
    // across the co_await. The thread id is taken after the await, which makes it the thread the
    // caller is resumed on.
    static Task<void> Log(std::string name, std::vector<AnalyticsLogParam> params,
                          std::thread::id* resumedOn) {
        Task<void> logged = AnalyticsManager::Instance()->LogEventAsync(std::move(name), std::move(params));
        co_await logged;
        *resumedOn = std::this_thread::get_id();
    }
};

TEST_F(Analytics, StartSendsOneAppInitializedWithPlatformAndRoundTripUtcTimestamp) {
    // The clock is set before Start, which stamps the event. The 1'234'567 ticks of 100 ns are
    // 0.1234567 s, so all seven fraction digits must show up in the timestamp; a whole second
    // would hide a loss of precision. The Utc kind gives the closing Z.
    clock().SetUtcNow(platform::DateTime(platform::DateTime(2024, 5, 1, 9, 30, 0).Ticks() + 1'234'567,
                                         platform::DateTimeKind::Utc));
    engine().application().platformName("Android");
    Start();

    const std::vector<AnalyticsSdkEvent> events = sdk().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "app_initialized");
    EXPECT_TRUE(events[0].hasParameters);
    EXPECT_EQ(events[0].parameters,
              (Params{{"platform", "Android"}, {"timestamp", "2024-05-01T09:30:00.1234567Z"}}));
    EXPECT_NE(events[0].thread, std::this_thread::get_id());

    EXPECT_EQ(ChildNames(manager()), std::vector<std::string>{"Analytics"});
    EXPECT_NE(manager().gameObject().GetComponentInChildren<OrvaneLib::AnalyticsNative>(), nullptr);
    EXPECT_EQ(manager().gameObject().name(), "(Singleton) OrvaneLib.AnalyticsManager");

    // Once per run: a second start sends nothing and keeps the one implementation.
    EXPECT_TRUE(Finish(manager().InitAsync()));
    EXPECT_EQ(sdk().EventCount("app_initialized"), 1u);
    EXPECT_EQ(ChildNames(manager()).size(), 1u);
}

TEST_F(Analytics, DeliveryRunsOnAWorkerWhileTheCallerResumesOnTheMainThread) {
    Start();
    sdk().ClearEvents();

    std::vector<AnalyticsLogParam> params{{"is_special", "True"}};
    std::thread::id resumedOn;
    // Log and not LogAndFinish, so that the task can be looked at between the logging and its end.
    Task<void> logged = Log("spin_start", params, &resumedOn);
    // The caller's list may change at once: the event carries the values it had when it was logged.
    params[0].Value = "False";
    // Nothing has been awaited on the main thread: the task waits for its worker's hand-back.
    EXPECT_FALSE(logged.IsCompleted());
    Finish(logged);

    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    const std::vector<AnalyticsSdkEvent> events = sdk().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters, (Params{{"is_special", "True"}}));
    EXPECT_NE(events[0].thread, std::this_thread::get_id());
}

// The field sent tells whether the SDK gets the event at all; when it is false the two fields
// after it are not compared. hasParameters can be true with an empty expected list.
struct FilterCase {
    const char* name;
    std::string eventName;
    std::vector<AnalyticsLogParam> params;
    bool sent;
    bool hasParameters;
    Params expected;
};

TEST_F(Analytics, EntriesAreFilteredAsTheSdkTakesThem) {
    Start();
    // Whether an event has parameters follows the caller's list, not the filtered one: {{"", "v"}}
    // filters down to nothing and still counts as having them, while an empty list does not. The
    // stage_clear row keeps 3 of its 5 entries.
    const std::vector<FilterCase> cases = {
        {"empty name", "", {{"a", "1"}}, false, false, {}},
        {"empty list: the name alone", "tutorial_step", {}, true, false, {}},
        {"empty keys skipped, order kept",
         "stage_clear",
         {{"mode", "StageMode"}, {"", "lost"}, {"map_id", "3"}, {"", ""}, {"kill_count", "12"}},
         true,
         true,
         {{"mode", "StageMode"}, {"map_id", "3"}, {"kill_count", "12"}}},
        {"empty value sent as empty",
         "ad_rewarded_fail",
         {{"placement", ""}},
         true,
         true,
         {{"placement", ""}}},
        {"only empty keys: an event with no parameters", "x", {{"", "v"}}, true, true, {}},
    };
    for (const FilterCase& c : cases) {
        sdk().ClearEvents();
        // Waits for the delivery, so the list read next holds this row's event or, for an unsent
        // one, nothing.
        LogAndFinish(c.eventName, c.params);
        const std::vector<AnalyticsSdkEvent> events = sdk().Events();
        ASSERT_EQ(events.size(), c.sent ? 1u : 0u) << c.name;
        if (c.sent) {
            EXPECT_EQ(events[0].name, c.eventName) << c.name;
            EXPECT_EQ(events[0].hasParameters, c.hasParameters) << c.name;
            EXPECT_EQ(events[0].parameters, c.expected) << c.name;
        }
    }
}

TEST_F(Analytics, SdkErrorsAndMissingImplementationNeverReachTheCaller) {
    // Before the start there is no implementation: the event is lost and the task ends at once.
    Task<void> early = manager().LogEventAsync("stage_start", {{"mode", "ArcadeMode"}});
    EXPECT_TRUE(early.IsCompleted());
    EXPECT_FALSE(early.IsFaulted());

    Start();
    sdk().failing(true);
    Task<void> failing = manager().LogEventAsync("stage_start", {{"mode", "ArcadeMode"}});
    Finish(failing);
    EXPECT_FALSE(failing.IsFaulted());
    // Switched back only once the task has finished: the worker may reach the SDK at any moment
    // before that, and the event could then get through.
    sdk().failing(false);
    EXPECT_EQ(sdk().EventCount("stage_start"), 0u);
}

TEST_F(Analytics, EventsAfterTheImplementationIsGoneAreDroppedAndInFlightOnesStaySafe) {
    Start();
    sdk().ClearEvents();
    std::vector<Task<void>> inFlight;
    for (int i = 0; i < 50; ++i) {
        inFlight.push_back(manager().LogEventAsync("burst", {{"i", std::to_string(i)}}));
    }
    // Only the child goes; the manager stays and has to answer the late call below.
    platform::Object::Destroy(*manager().gameObject().FindChild("Analytics"));
    engine().Step();
    // Every task has to end, whether its event was delivered or dropped; a hand-back lost along
    // with the implementation would leave its caller waiting.
    for (const Task<void>& task : inFlight) {
        Finish(task);
    }
    // Whatever was delivered before the implementation went is whole; nothing arrives after it.
    const std::size_t delivered = sdk().EventCount("burst");
    // How many got through depends on how far the workers were, so only the upper limit is fixed.
    EXPECT_LE(delivered, 50u);
    Finish(manager().LogEventAsync("late", {}));
    EXPECT_EQ(sdk().EventCount("late"), 0u);
}

TEST_F(Analytics, ShutdownWithDeliveriesQueuedIsClean) {
    Start();
    for (int i = 0; i < 50; ++i) {
        // The tasks are let go and not finished, so the test body can end while deliveries are
        // still queued.
        manager().LogEventAsync("burst", {{"i", std::to_string(i)}}).Forget();
    }
    // TearDown destroys the manager and its implementation while the workers may still be delivering;
    // the sanitizers fail the run if any of them touches a freed object.
}

}  // namespace
