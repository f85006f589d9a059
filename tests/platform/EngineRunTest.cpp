/*
 * Drives the engine's own loop and checks how a quit ends it: no further frame runs, the quit
 * event and the objects' hooks are raised once, and stored preferences can be read back. Actor is
 * the probe: it counts its updates, can ask for the quit from inside a chosen frame, and notes its
 * object's name in a list owned by the test. The pacing test swaps in a clock that moves in fixed
 * steps and only records the waits, so it takes no real time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/time/Clock.h"
#include "platform/time/TimeZone.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using platform::Behaviour;
using platform::GameObject;

// Counts its frames and, in the frame given, runs what it was told; notes its quit hook.
class Actor : public Behaviour {
public:
    // Not owned: the list must outlive the quit hook that writes to it. Null means that nothing is
    // noted.
    std::vector<std::string>* seen = nullptr;
    int frames = 0;
    // The count goes up from 1, so -1 is not reached and act stays unused unless a test sets a
    // frame.
    int actAtFrame = -1;
    std::function<void()> act;
    std::function<void()> onQuit;

protected:
    void Update() override {
        if (++frames == actAtFrame && act) {
            act();
        }
    }
    void OnApplicationQuit() override {
        // The name is noted before onQuit runs. A hook that throws has still left its trace, and a
        // hook that makes another actor comes ahead of it in the list.
        if (seen != nullptr) {
            seen->push_back(gameObject().name());
        }
        if (onQuit) {
            onQuit();
        }
    }
};

Actor& MakeActor(const std::string& name, std::vector<std::string>& seen, bool persistent = false) {
    GameObject& object = GameObject::Create(name);
    if (persistent) {
        platform::Object::DontDestroyOnLoad(object);
    }
    Actor& actor = object.AddComponent<Actor>();
    actor.seen = &seen;
    return actor;
}

class EngineRun : public campz::test::EngineFixture {
protected:
    platform::Application& app() { return engine().application(); }
};

TEST_F(EngineRun, RunsFramesUntilAQuitIsAskedThenRaisesItOnceAndReturns) {
    std::vector<std::string> seen;
    int events = 0;
    const platform::Subscription quitting = app().quitting.Subscribe([&] { ++events; });
    Actor& actor = MakeActor("actor", seen);
    actor.actAtFrame = 3;
    // Two requests in one frame must end in one quit; events is checked to be 1.
    actor.act = [this] {
        app().Quit();
        app().Quit();
    };
    engine().preferences().SetInt("answer", 42);

    // Run blocks until a quit is asked for, so the actor's request in frame 3 is what lets this
    // call return.
    engine().Run();

    EXPECT_EQ(actor.frames, 3);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"actor"}));
    EXPECT_TRUE(app().quitRaised());
    // A second Preferences object on the same folder shows that the value had reached storage when
    // Run returned, though the test made no save call.
    EXPECT_EQ(platform::Preferences(dataDir()).GetInt("answer"), 42);

    // Every later quit, by whatever way, finds the quit done; a loop started again stops at once.
    engine().ProcessQuit();
    app().RaiseQuit();
    engine().Run();
    EXPECT_EQ(actor.frames, 3);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(EngineRun, QuitHooksRunForSceneObjectsThenPersistentOnesAndAFailingOneStopsNoOther) {
    std::vector<std::string> seen;
    const platform::LogCapture log;
    // The failing handler is subscribed ahead of the listening one, so "event" in the list proves
    // that the exception did not stop the round.
    const platform::Subscription failing =
        app().quitting.Subscribe([] { throw std::runtime_error("handler broke"); });
    const platform::Subscription listening = app().quitting.Subscribe([&] { seen.push_back("event"); });
    // The persistent actor is made first yet expected after "first" and "second", so the order
    // cannot come from creation.
    Actor& keeper = MakeActor("keeper", seen, true);
    Actor& first = MakeActor("first", seen);
    MakeActor("second", seen);
    // An inactive object gets no quit hook: "idle" is missing from the expected list.
    MakeActor("idle", seen).gameObject().SetActive(false);
    // A hook that quits again from inside the quit, then fails.
    first.onQuit = [this] {
        // Both calls arrive while the quit is under way and must return without a new round, or
        // names would appear twice.
        engine().ProcessQuit();
        app().RaiseQuit();
        throw std::runtime_error("hook broke");
    };
    // A persistent hook that brings a scene object into being: it still hears the quit, last.
    keeper.onQuit = [&seen] { MakeActor("late", seen); };

    engine().ProcessQuit();

    EXPECT_EQ(seen, (std::vector<std::string>{"event", "first", "second", "keeper", "late"}));
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Error, "[Application] A quit handler failed: handler broke"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "OnApplicationQuit of \"first\" failed: hook broke"));
    EXPECT_TRUE(app().quitRequested());
}

// Frames of a fixed step, as on the manual clock, with each wait of the loop's pacing noted.
class PacedClock final : public platform::Clock {
public:
    // A sixtieth of a second, rounded up to whole nanoseconds.
    static constexpr std::int64_t kStepNs = 16'666'667;

    std::int64_t RealNanoseconds() override { return realNs_; }
    std::int64_t BeginFrame() override {
        realNs_ += kStepNs;
        return kStepNs;
    }
    platform::DateTime UtcNow() override {
        // A tick is 100 ns, so one frame of 16,666,667 ns adds 166,666 ticks.
        return platform::DateTime(2026, 1, 1, 0, 0, 0, platform::DateTimeKind::Utc).AddTicks(realNs_ / 100);
    }
    const platform::TimeZone& LocalZone() const override { return platform::FixedTimeZone::Utc(); }
    // Returns at once, so the loop does not sleep and the test sees just the intervals asked for.
    void PaceFrame(std::int64_t intervalNs) override { paced.push_back(intervalNs); }

    std::vector<std::int64_t> paced;

private:
    std::int64_t realNs_ = 0;
};

TEST(EngineRunPacing, FramesArePacedAtTheTargetRateAndTheLastFrameWaitsForNothing) {
    struct Case {
        std::int32_t targetFrameRate;
        std::int64_t intervalNs;
    };
    // The intervals are cut to whole nanoseconds: 1,000,000,000 / 30 gives 33,333,333. A target of
    // -1 is paced like 60 frames a second, 16,666,666.
    for (const Case& c : {Case{-1, 16'666'666}, Case{30, 33'333'333}}) {
        // Each case needs its own engine, since an engine that has already quit stops at once when
        // run again. The folder is declared before the engine and so outlives it.
        const campz::test::TempDir dir;
        platform::EngineConfig config = campz::test::ManualEngineConfig(dir.path());
        config.clock = std::make_unique<PacedClock>();
        platform::Engine engine(std::move(config));
        engine.application().targetFrameRate(c.targetFrameRate);
        std::vector<std::string> seen;
        Actor& actor = MakeActor("actor", seen);
        actor.actAtFrame = 3;
        actor.act = [&engine] { engine.application().Quit(); };

        engine.Run();

        // The quit comes in frame 3, so only frames 1 and 2 are followed by a wait: two equal
        // entries. The cast holds because the config above was given a PacedClock.
        EXPECT_EQ(static_cast<PacedClock&>(engine.clock()).paced, std::vector<std::int64_t>(2, c.intervalNs))
            << c.targetFrameRate;
    }
}

}  // namespace
