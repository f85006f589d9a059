/*
 * Drives coroutine tasks with an engine stepped by hand and checks on which frame and thread they
 * resume, how results, faults and cancels reach an awaiter, and what is freed when the engine
 * goes. A task runs at once up to its first suspending await, so a test can look at its state
 * before any step. Each step is one frame of 1/60 s. Coroutine lambdas take their data as
 * parameters and capture nothing, because a coroutine frame keeps its parameters but not the
 * closure, which dies at the end of the statement when called in place.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/tasks/Completion.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Wait.h"
#include "platform/tasks/WhenAll.h"
#include "platform/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::CancellationSource;
using platform::CancellationToken;
using platform::ClockKind;
using platform::Task;

// The absolute frame numbers expected below need an engine whose frame count starts at 0 in each
// test.
class Tasks : public campz::test::EngineFixture {};

// Writes through the pointer after the wait, so the target must outlive the task. Tests start it
// at -1, which no frame number equals, to mean "not resumed yet".
Task<void> DelayThenMark(std::int64_t ms, ClockKind clock, std::int64_t* resumedFrame) {
    co_await platform::Delay(ms, clock);
    *resumedFrame = platform::Time::frameCount();
}

TEST_F(Tasks, UnscaledDelayRunsWhileTimeScaleIsZeroAndScaledDelayWaits) {
    platform::Time::timeScale(0.f);
    std::int64_t unscaled = -1;
    std::int64_t scaled = -1;
    DelayThenMark(200, ClockKind::Unscaled, &unscaled).Forget();
    DelayThenMark(200, ClockKind::Scaled, &scaled).Forget();

    engine().RunFrames(11);  // 11/60 s < 200 ms
    EXPECT_EQ(unscaled, -1);
    engine().Step();  // 12/60 s = 200 ms
    EXPECT_EQ(unscaled, 12);
    engine().RunFrames(100);
    EXPECT_EQ(scaled, -1);

    platform::Time::timeScale(1.f);
    // The scaled wait starts to count only here. 11 + 1 + 100 = 112 frames have passed, and 12
    // more of 1/60 s make its 200 ms, so it resumes on frame 124.
    engine().RunFrames(12);
    EXPECT_EQ(scaled, 124);
}

TEST_F(Tasks, ZeroDelayAndNextFrameResumeOnTheNextFrame) {
    std::int64_t zero = -1;
    DelayThenMark(0, ClockKind::Scaled, &zero).Forget();
    // Even a delay of 0 suspends: the mark is still unset when the call returns and is set by the
    // next step.
    EXPECT_EQ(zero, -1);
    engine().Step();
    EXPECT_EQ(zero, 1);
}

TEST_F(Tasks, WaitUntilIsTestedOncePerFrameFromTheNextFrame) {
    int tests = 0;
    bool open = false;
    auto waiter = [](int* tests, bool* open) -> Task<void> {
        co_await platform::WaitUntil([tests, open] {
            ++*tests;
            return *open;
        });
    }(&tests, &open);
    // The await itself does not run the predicate. Three frames then give three tests, and the
    // fourth finds the flag open and completes the task within that same step.
    EXPECT_EQ(tests, 0);
    engine().RunFrames(3);
    EXPECT_EQ(tests, 3);
    open = true;
    engine().Step();
    EXPECT_TRUE(waiter.IsCompleted());
    EXPECT_EQ(tests, 4);
}

Task<int> Fails() {
    co_await platform::NextFrame();
    throw std::runtime_error("server said no");
}

// The exception thrown inside Fails comes out of the co_await here, so an ordinary catch handles
// it. The task then ends normally with -1, which tells the caught path from a returned value.
Task<int> Outer(bool* caught) {
    try {
        const int value = co_await Fails();
        co_return value;
    } catch (const std::runtime_error& e) {
        *caught = std::string(e.what()) == "server said no";
    }
    co_return -1;
}

TEST_F(Tasks, FaultReachesTheAwaiterAndAnUnobservedOneIsLogged) {
    bool caught = false;
    Task<int> outer = Outer(&caught);
    // One step does for both tasks: Fails resumes and throws, and Outer is resumed with the fault
    // in the same frame.
    engine().Step();
    ASSERT_TRUE(outer.IsCompleted());
    EXPECT_TRUE(caught);
    EXPECT_EQ(outer.Result(), -1);

    platform::LogCapture capture;
    // Nobody awaits this task, so its exception has no one to go to and must show up in the log
    // instead.
    Fails().Forget();
    engine().Step();
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "server said no"));
}

Task<int> Slow(int value, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await platform::NextFrame();
    }
    co_return value;
}

TEST_F(Tasks, WhenAllGathersResultsInTaskOrderAndTwoAwaitersShareOneTask) {
    std::vector<Task<int>> tasks;
    // The first task takes three frames and the second one, so they finish in the order 2, 1. The
    // expected {1, 2} shows that results follow the position in the vector, not the order of
    // finishing.
    tasks.push_back(Slow(1, 3));
    tasks.push_back(Slow(2, 1));
    Task<std::vector<int>> all = platform::WhenAll(std::move(tasks));

    Task<int> shared = Slow(9, 2);
    auto twice = [](Task<int> task) -> Task<int> {
        const int a = co_await task;
        co_return a;
    };
    // Passing the task by value copies a handle to the same coroutine. Both awaiters wait on it
    // and each must get the 9, so one await may not use the result up.
    Task<int> first = twice(shared);
    Task<int> second = twice(shared);
    engine().RunFrames(3);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));
    EXPECT_EQ(first.Result(), 9);
    EXPECT_EQ(second.Result(), 9);
}

struct Waiter : platform::Behaviour {
    // Outside the object, which is freed while the test still looks.
    bool* cancelled = nullptr;
    // Catching the cancel lets the coroutine end normally, so the task is completed and not
    // faulted. The handler reads a member through this, so the token has to cancel before the
    // component's memory is freed.
    Task<void> WaitLong() {
        try {
            co_await platform::Delay(10'000, destroyCancellationToken());
            ADD_FAILURE() << "resumed into a destroyed owner";
        } catch (const platform::OperationCanceledException&) {
            *cancelled = true;
        }
    }
};

TEST_F(Tasks, DestroyingTheOwnerCancelsItsWaitingCoroutine) {
    platform::GameObject& object = platform::GameObject::Create("owner");
    Waiter& waiter = object.AddComponent<Waiter>();
    bool cancelled = false;
    waiter.cancelled = &cancelled;
    Task<void> waiting = waiter.WaitLong();
    engine().RunFrames(5);
    platform::Object::Destroy(object);
    // Gives the destroy a frame to take effect before the result is checked.
    engine().Step();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(waiting.IsCompleted());
    EXPECT_FALSE(waiting.IsFaulted());
    // 700 frames are about 11.7 s, more than the 10 s delay. If the wait were still queued, the
    // coroutine would resume and report a failure; the zero count shows that it was removed.
    engine().RunFrames(700);  // well past the delay
    EXPECT_EQ(engine().waits().pending(), 0u);
}

TEST_F(Tasks, CancelledTokenEndsAWaitAtOnceAndAnUncaughtCancelIsNotLogged) {
    CancellationSource source;
    platform::LogCapture capture;
    auto wait = [](CancellationToken token) -> Task<void> {
        co_await platform::Delay(5'000, token);
    }(source.Token());
    engine().Step();
    // Cancel resumes the waiting coroutine inside the call, so no step is needed before the
    // checks. The cancel was not caught there, so Result throws it again.
    source.Cancel();
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_THROW(wait.Result(), platform::OperationCanceledException);

    auto already = [](CancellationToken token) -> Task<void> {
        co_await platform::NextFrame(token);
    }(source.Token());
    EXPECT_TRUE(already.IsCompleted()) << "a cancelled token does not suspend";
    already.Forget();
    // A forgotten task that ends by cancel leaves no log line, unlike one that ends by another
    // exception, as the fault test above shows.
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(Tasks, CancelAfterCancelsOnceItsClockHasRunItsTimeAndItsCountEndsWithTheSource) {
    // Game time stands still for the whole first half, so only the real-time clock can make the
    // source cancel.
    platform::Time::timeScale(0.f);
    CancellationSource source;
    source.CancelAfter(100, ClockKind::Realtime);
    engine().RunFrames(3);
    // A second call counts again from now.
    source.CancelAfter(100, ClockKind::Realtime);
    // The first count had already used 3 frames, or 50 ms. Had it gone on, the source would cancel
    // within these 5 frames; the new count reaches 100 ms only on its sixth frame.
    engine().RunFrames(5);  // 5/60 s < 100 ms
    EXPECT_FALSE(source.IsCancellationRequested());
    engine().Step();
    EXPECT_TRUE(source.IsCancellationRequested()) << "real time runs while game time stands still";
    EXPECT_EQ(engine().waits().pending(), 0u);

    // On game time it waits for the game; a source that goes stops its count.
    auto scaled = std::make_unique<CancellationSource>();
    bool cancelled = false;
    // The flag lives outside the source, which is already gone at the last check and could not be
    // asked.
    const platform::Subscription note = scaled->Token().Register([&cancelled] { cancelled = true; });
    scaled->CancelAfter(100, ClockKind::Scaled);
    engine().RunFrames(30);
    EXPECT_FALSE(cancelled);
    // Destroying the source drops its pending wait without cancelling: the flag stays false even
    // after game time has run for half a second.
    scaled.reset();
    EXPECT_EQ(engine().waits().pending(), 0u);
    platform::Time::timeScale(1.f);
    engine().RunFrames(30);
    EXPECT_FALSE(cancelled);
}

// Takes the completion by value, so the coroutine frame holds a handle of its own to the shared
// state. The two pointers are touched only after resuming, which is why a test whose completion is
// never set may pass null.
Task<int> AwaitCompletion(platform::Completion<int> completion, std::thread::id* resumedOn,
                          std::int64_t* frame) {
    const int value = co_await completion;
    *resumedOn = std::this_thread::get_id();
    *frame = platform::Time::frameCount();
    co_return value;
}

TEST_F(Tasks, CompletionSetOnAWorkerResumesOnTheMainThreadNextFrame) {
    platform::Completion<int> completion;
    std::thread::id resumedOn;
    std::int64_t frame = -1;
    Task<int> task = AwaitCompletion(completion, &resumedOn, &frame);
    engine().Step();
    std::thread worker([completion]() mutable { completion.TrySetResult(42); });
    // After the join the result is surely set, yet the task is still open: a set from another
    // thread waits for the main thread's next step. One step came before, so the resume falls on
    // frame 2.
    worker.join();
    EXPECT_FALSE(task.IsCompleted());
    engine().Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_EQ(frame, 2);
    EXPECT_FALSE(completion.TrySetResult(7)) << "only the first set counts";
}

TEST_F(Tasks, CompletionSetOnTheMainThreadResumesAtOnce) {
    platform::Completion<void> completion;
    auto task = [](platform::Completion<void> c) -> Task<void> { co_await c; }(completion);
    EXPECT_FALSE(task.IsCompleted());
    // Set on the main thread, the completion resumes its awaiter inside this call, with no step in
    // between.
    completion.TrySetResult();
    EXPECT_TRUE(task.IsCompleted());
}

TEST(TaskShutdown, AnEngineGoingAwayFreesTasksThatStillWait) {
    bool finished = false;
    {
        campz::test::TempDir dataDir;
        // Declared after the directory, so the engine is destroyed first and its data path still
        // exists while it shuts down.
        platform::Engine engine(campz::test::ManualEngineConfig(dataDir.path()));
        auto forever = [](bool* done) -> Task<void> {
            co_await platform::WaitUntil([] { return false; });
            *done = true;
        };
        forever(&finished).Forget();
        platform::Completion<int> never;
        AwaitCompletion(never, nullptr, nullptr).Forget();
        engine.RunFrames(3);
        // One frame is the endless wait, the other the await on the completion. The local
        // completion goes before the engine at the end of this scope, so the waiting frame's own
        // copy outlives it.
        EXPECT_EQ(engine.liveTaskFrames(), 2u);
    }
    EXPECT_FALSE(finished);  // and the sanitizer finds no leak
}

}  // namespace

namespace {

// The completion is owned by something that the resumed awaiter lets go of, as a closed popup is.
Task<void> AwaitThenDrop(std::unique_ptr<platform::Completion<void>>* owner, bool* resumed) {
    // This copy keeps the shared state alive in the coroutine frame once the owner has been reset.
    platform::Completion<void> own = **owner;
    co_await own;
    // Runs while the owner's TrySetResult is still on the stack, so the object whose method is
    // being called is destroyed before that method returns.
    owner->reset();
    *resumed = true;
}

TEST_F(Tasks, AnAwaiterMayDropTheCompletionThatResumedIt) {
    auto owner = std::make_unique<platform::Completion<void>>();
    bool resumed = false;
    AwaitThenDrop(&owner, &resumed).Forget();
    auto later = [](platform::Completion<void> c) -> Task<void> { co_await c; }(*owner);
    owner->TrySetResult();
    EXPECT_TRUE(resumed);
    EXPECT_EQ(owner, nullptr);
    EXPECT_TRUE(later.IsCompleted()) << "the awaiters after the one that let go still resume";
}

Task<int> Inner(platform::Completion<int> completion) {
    const int value = co_await completion;
    co_return value;
}

// Each call leaves two frames waiting, this one and Inner's, so the engine has to free a chain and
// not just a single task.
Task<void> Nested(platform::Completion<int> completion) {
    Task<int> inner = Inner(completion);
    const int value = co_await inner;
    (void)value;
}

TEST(TaskShutdown, AnEngineGoingAwayFreesNestedTasksAndRoutinesThatStillWait) {
    struct Looper : platform::Behaviour {
        platform::Routine Outer() {
            // Moving the inner routine into the await makes it part of this one's wait, so
            // teardown meets a routine nested in another.
            platform::Routine inner = Forever();
            co_await std::move(inner);
        }
        platform::Routine Forever() {
            for (;;) {
                co_await platform::WaitForSeconds(1.f);
            }
        }
    };
    campz::test::TempDir dataDir;
    auto engine = std::make_unique<platform::Engine>(campz::test::ManualEngineConfig(dataDir.path()));
    platform::Completion<int> never;
    Nested(never).Forget();
    never.AsTask().Forget();
    std::vector<Task<void>> both;
    both.push_back(Nested(never));
    both.push_back(Nested(never));
    platform::WhenAll(std::move(both)).Forget();
    auto& looper = platform::GameObject::Create("looper").AddComponent<Looper>();
    looper.StartCoroutine(looper.Outer());
    auto& keeper = platform::GameObject::Create("keeper").AddComponent<Looper>();
    // One looper stays with the scene and the other is kept across scene loads, so both kinds of
    // owner are torn down with a routine still waiting.
    platform::Object::DontDestroyOnLoad(keeper.gameObject());
    keeper.StartCoroutine(keeper.Outer());
    engine->RunFrames(3);
    // Three calls of Nested hold two frames each, which makes 6; AsTask and WhenAll account for
    // the other two. Routines do not enter this count.
    EXPECT_EQ(engine->liveTaskFrames(), 8u);
    // One WaitForSeconds for each looper: 3 frames are 0.05 s, well short of the second. Awaits on
    // a completion are not counted here.
    EXPECT_EQ(engine->waits().pending(), 2u);
    // Here the completion outlives the engine, the reverse of the earlier shutdown test, and still
    // exists while the frames waiting on it are freed.
    engine.reset();  // and the sanitizer finds no leak
}

}  // namespace

namespace {

TEST_F(Tasks, AFailingCancellationCallbackIsLoggedAndLaterWaitsStillEnd) {
    CancellationSource source;
    platform::LogCapture capture;
    auto failing = source.Token().Register([] { throw std::runtime_error("callback broke"); });
    auto wait = [](CancellationToken token) -> Task<void> {
        co_await platform::Delay(5'000, token);
    }(source.Token());
    // The callback's exception does not come out of Cancel; it becomes an error line, and the
    // delay that uses the same token is still ended within this call.
    source.Cancel();
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "callback broke"));
}

}  // namespace
