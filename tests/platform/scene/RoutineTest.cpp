/*
 * Starts coroutines and delayed calls on a test engine, advances it frame by frame and checks when
 * they go on, stop, fail or are refused. A small behaviour writes a list of steps as its routine
 * runs, and the test compares that list after a known number of frames. Where timing matters the
 * steps carry the frame number. The counts of running routines and pending waits then show that an
 * ended routine leaves nothing behind. Code before a routine's first wait runs inside
 * StartCoroutine, so some steps exist before any frame has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::Behaviour;
using platform::GameObject;
using platform::Routine;

struct Runner : Behaviour {
    std::vector<std::string> steps;

    Routine Blink(int times) {
        for (int i = 0; i < times; ++i) {
            steps.push_back("blink" + std::to_string(i) + "@" + std::to_string(platform::Time::frameCount()));
            co_await platform::WaitForSeconds(0.1f);
        }
    }
    Routine Sequence() {
        steps.push_back("begin");
        co_await Blink(2);
        steps.push_back("end@" + std::to_string(platform::Time::frameCount()));
    }
    Routine StopsItself() {
        steps.push_back("before");
        // This is called from inside the routine it stops, so the code carries on to the next
        // co_await and the routine ends there instead of resuming.
        StopAllCoroutines();
        co_await platform::NextFrame();
        steps.push_back("never");
    }
    Routine Fails() {
        co_await platform::NextFrame();
        throw std::runtime_error("broken routine");
    }
};

class Routines : public campz::test::EngineFixture {
protected:
    // Made once the base class is constructed and before the test body runs, so each test begins
    // with a fresh runner and no steps.
    Runner& runner = GameObject::Create("runner").AddComponent<Runner>();
};

TEST_F(Routines, RunToTheFirstWaitAtOnceAndNestedRoutinesRunInsideTheOuterOne) {
    runner.StartCoroutine(runner.Sequence());
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"begin", "blink0@0"}));
    engine().RunFrames(20);
    // 0.1 s is 6 frames of 1/60 s.
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"begin", "blink0@0", "blink1@6", "end@12"}));
    EXPECT_EQ(runner.runningRoutines(), 0u);
}

TEST_F(Routines, StopAndDeactivationEndARoutineAndItsRemainingStepsNeverRun) {
    const auto handle = runner.StartCoroutine(runner.Blink(10));
    // Seven frames cover the blinks at frames 0 and 6. The next would come at frame 12, which the
    // stop prevents, so the count stays at two.
    engine().RunFrames(7);
    runner.StopCoroutine(handle);
    engine().RunFrames(30);
    EXPECT_EQ(runner.steps.size(), 2u);

    runner.StartCoroutine(runner.Blink(10));
    // The new run has already added its first step, making three. Turning the object off ends the
    // routine and turning it on again does not resume it, so the next 30 frames add nothing.
    runner.gameObject().SetActive(false);
    runner.gameObject().SetActive(true);
    engine().RunFrames(30);
    EXPECT_EQ(runner.steps.size(), 3u);
    EXPECT_EQ(engine().waits().pending(), 0u);
}

TEST_F(Routines, ARoutineStoppingItselfEndsAtItsNextWait) {
    runner.StartCoroutine(runner.StopsItself());
    engine().RunFrames(3);
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"before"}));
    EXPECT_EQ(runner.runningRoutines(), 0u);
}

TEST_F(Routines, TimeScaleZeroFreezesScaledWaitsButNotRealtimeOnes) {
    platform::Time::timeScale(0.f);
    runner.StartCoroutine(runner.Blink(2));
    struct RealTimer : Behaviour {
        int ticks = 0;
        Routine Tick() {
            for (;;) {
                co_await platform::WaitForSecondsRealtime(0.5f);
                ++ticks;
            }
        }
    };
    auto& timer = GameObject::Create("timer").AddComponent<RealTimer>();
    timer.StartCoroutine(timer.Tick());
    // Sixty frames are one second, enough for two realtime waits of 0.5 s. Blink's 0.1 s wait
    // makes no headway at scale zero, which leaves the one step it made when it started.
    engine().RunFrames(60);
    EXPECT_EQ(runner.steps.size(), 1u);
    EXPECT_EQ(timer.ticks, 2);
}

TEST_F(Routines, FailingRoutineIsLoggedAndInactiveObjectsCannotStartOne) {
    platform::LogCapture capture;
    runner.StartCoroutine(runner.Fails());
    // The exception comes after the first wait, so it is raised while the engine resumes the
    // routine. It has to end up in the log and not leave RunFrames.
    engine().RunFrames(2);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "broken routine"));
    EXPECT_EQ(runner.runningRoutines(), 0u);

    runner.gameObject().SetActive(false);
    EXPECT_FALSE(runner.StartCoroutine(runner.Blink(1)));
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "inactive object \"runner\""));
}

TEST_F(Routines, InvokeRepeatingFiresOnGameTimeUntilCancelledOrTheOwnerGoes) {
    int calls = 0;
    // The first call is due after 0.5 s and the others follow every 0.25 s. Frame 30 therefore
    // gives one call, and those at 0.75 s and 1.0 s bring the count to three by frame 60.
    const auto handle = runner.InvokeRepeating([&calls] { ++calls; }, 0.5f, 0.25f);
    EXPECT_TRUE(runner.IsInvoking());
    engine().RunFrames(30);  // 0.5 s
    EXPECT_EQ(calls, 1);
    engine().RunFrames(30);  // 1.0 s
    EXPECT_EQ(calls, 3);
    platform::Time::timeScale(0.f);
    engine().RunFrames(60);
    EXPECT_EQ(calls, 3);
    // Time has to run again before the cancel is tested: with the scale still at zero the count
    // would stay at three even if the cancel did nothing.
    platform::Time::timeScale(1.f);
    runner.CancelInvoke(handle);
    engine().RunFrames(60);
    EXPECT_EQ(calls, 3);

    int once = 0;
    runner.Invoke([&once] { ++once; }, 1.f);
    platform::Object::Destroy(runner.gameObject());
    // Two seconds pass, twice the delay of the call, so it would have fired had it outlived the
    // object.
    engine().RunFrames(120);
    EXPECT_EQ(once, 0) << "the call ended with its owner";
}

}  // namespace

namespace {

// A wait whose condition, once it holds, puts its own object away.
struct Sentry : Behaviour {
    bool alarm = false;
    std::vector<std::string> steps;
    Routine Watch() {
        co_await platform::WaitUntil([this] {
            if (alarm) {
                gameObject().SetActive(false);
            }
            // The wait is satisfied by the same check that turned the object off. The deactivation
            // must win, otherwise the routine would resume on an inactive object and push its last
            // step.
            return alarm;
        });
        steps.push_back("never");
    }
};

TEST_F(Routines, AConditionThatDeactivatesItsOwnObjectEndsTheRoutine) {
    auto& sentry = GameObject::Create("sentry").AddComponent<Sentry>();
    sentry.StartCoroutine(sentry.Watch());
    engine().RunFrames(2);
    sentry.alarm = true;
    engine().RunFrames(2);
    EXPECT_FALSE(sentry.gameObject().activeSelf());
    EXPECT_TRUE(sentry.steps.empty());
    EXPECT_EQ(sentry.runningRoutines(), 0u);
    EXPECT_EQ(engine().waits().pending(), 0u);
}

TEST_F(Routines, AFailingInvokeIsLoggedAndTheFrameGoesOn) {
    platform::LogCapture capture;
    int later = 0;
    // Both calls are due without delay and the failing one is asked for first, so the count in
    // later shows that its exception does not cost the other call its turn.
    runner.Invoke([] { throw std::runtime_error("broken call"); }, 0.f);
    runner.Invoke([&later] { ++later; }, 0.f);
    const int frameBefore = static_cast<int>(platform::Time::frameCount());
    EXPECT_NO_THROW(engine().RunFrames(2));
    EXPECT_EQ(platform::Time::frameCount(), frameBefore + 2);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "Invoke of \"runner\" failed: broken call"));
    EXPECT_FALSE(runner.IsInvoking());
}

TEST_F(Routines, AnEmptyRoutineIsRefused) {
    platform::LogCapture capture;
    Routine routine = runner.Blink(1);
    // Moving the routine out leaves the source empty while taken holds the real one. Starting the
    // empty source must give a handle that tests false and an error in the log, and count no
    // routine as running.
    const Routine taken = std::move(routine);
    EXPECT_FALSE(runner.StartCoroutine(std::move(routine)));
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "empty"));
    EXPECT_EQ(runner.runningRoutines(), 0u);
}

}  // namespace
