/*
 * Pins down which events a skeleton raises, in which order and in which frame. SetAnimation and
 * AddAnimation put entries on a numbered track; each frame moves the current entry on by game time
 * multiplied by the skeleton's and the entry's own scale. The fixture's handler turns every event
 * into a short text in fired, and the tests compare that list. Animations are registered up front
 * with lengths that are whole numbers of 1/60 s frames, so the expected frames are exact.
 */
#include "platform/animation/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/animation/AnimationContent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::AnimationContent;
using platform::GameObject;
using platform::SkeletonAnimation;
using platform::SkeletonEvent;
using platform::SkeletonEventKind;

// "Complete Attack@30": what fired, for which animation, in which frame.
std::string Describe(const SkeletonEvent& e) {
    // The first three kinds name the animation, while a key event gives only its own name, as in
    // "Step@6". The return after the switch is reached only by a value outside these four kinds.
    switch (e.kind) {
        case SkeletonEventKind::Start:
            return "Start " + e.animation + "@" + std::to_string(e.frame);
        case SkeletonEventKind::Complete:
            return "Complete " + e.animation + "@" + std::to_string(e.frame);
        case SkeletonEventKind::End:
            return "End " + e.animation + "@" + std::to_string(e.frame);
        case SkeletonEventKind::Event:
            return e.name + "@" + std::to_string(e.frame);
    }
    return {};
}

class SkeletonAnimations : public campz::test::EngineFixture {
protected:
    SkeletonAnimations() {
        // At 1/60 s a frame, 0.5 s makes 30 frames and 0.25 s makes 15.
        content().Register("Attack", 0.5f);
        content().Register("Idle", 0.25f);
        content().Register("Roll", 0.5f);
        // The keys of "Roll" are added out of time order, yet the tests expect them in the order
        // of their times.
        content().AddEvent("Roll", "RollEnd", 0.5f);
        content().AddEvent("Roll", "Begin", 0.f);
        content().AddEvent("Roll", "Step", 0.1f);
        // The members below have been initialised by the time the constructor body runs, so
        // skeleton and fired can be used here.
        subscription =
            skeleton.events().Subscribe([this](const SkeletonEvent& e) { fired.push_back(Describe(e)); });
    }
    AnimationContent& content() { return engine().System<AnimationContent>(); }

    SkeletonAnimation& skeleton = GameObject::Create("figure").AddComponent<SkeletonAnimation>();
    std::vector<std::string> fired;
    // Declared last and so destroyed first: the handler writes to fired and must not outlive it.
    platform::Subscription subscription;
};

TEST_F(SkeletonAnimations, APlayOnceAnimationCompletesAtItsLengthOnTheGameClock) {
    struct Case {
        const char* name;
        float gameScale;
        float skeletonScale;
        float entryScale;
        std::int64_t completeFrame;  // 0.5 s at 1/60 s per frame
    };
    const Case cases[] = {
        {"plain", 1.f, 1.f, 1.f, 30},
        {"slow game", 0.5f, 1.f, 1.f, 60},
        {"fast skeleton", 1.f, 2.f, 1.f, 15},
        {"slow entry", 1.f, 1.f, 0.5f, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame count runs on from case to case, so the expected frame is counted from here.
        const std::int64_t start = platform::Time::frameCount();
        platform::Time::timeScale(c.gameScale);
        skeleton.timeScale = c.skeletonScale;
        // The entry comes back before its first advance, so its scale holds from the first frame.
        // The three scales multiply: at 0.5 a frame adds 1/120 s, and the 0.5 s take 60 frames.
        skeleton.SetAnimation(0, "Attack", false)->timeScale = c.entryScale;
        // Drops the Start event that SetAnimation has just raised, along with anything left by the
        // case before.
        fired.clear();
        // Longer than the slowest case, so a second completion would show up in the list.
        engine().RunFrames(100);
        EXPECT_EQ(fired,
                  (std::vector<std::string>{"Complete Attack@" + std::to_string(start + c.completeFrame)}));
        // A finished play-once entry stays current on its track, and no End is raised for it until
        // it is cleared or replaced.
        EXPECT_TRUE(skeleton.GetCurrent(0)->IsComplete());
        skeleton.ClearTracks();
    }
}

TEST_F(SkeletonAnimations, StoppedGameTimeAndADisabledSkeletonHoldTheAnimation) {
    skeleton.SetAnimation(0, "Attack", false);
    engine().RunFrames(10);
    platform::Time::timeScale(0.f);
    engine().RunFrames(100);
    platform::Time::timeScale(1.f);
    skeleton.enabled(false);
    engine().RunFrames(50);
    skeleton.enabled(true);
    EXPECT_EQ(fired, (std::vector<std::string>{"Start Attack@0"}));
    // The 150 held frames added nothing: only the first ten count.
    EXPECT_NEAR(skeleton.GetCurrent(0)->trackTime(), 10.0 / 60.0, 1e-6);
    engine().RunFrames(20);
    // Ten frames before the holds and twenty after make the 30 that the animation needs; with 100
    // and 50 held frames between them this is frame 180.
    EXPECT_EQ(fired.back(), "Complete Attack@180");
}

TEST_F(SkeletonAnimations, KeyFrameEventsFireAtTheirTimesAndBeforeTheCompletionAtTheSameTime) {
    // Start is raised inside this call, before any frame runs, hence frame 0 in the list.
    skeleton.SetAnimation(0, "Roll", false);
    engine().RunFrames(40);
    // 0.1 s is reached in frame 6, 0.5 s in frame 30; the event at 0 fires with the first advance.
    EXPECT_EQ(fired, (std::vector<std::string>{"Start Roll@0", "Begin@1", "Step@6", "RollEnd@30",
                                               "Complete Roll@30"}));
}

TEST_F(SkeletonAnimations, ALoopingAnimationCompletesAndRaisesItsEventsEveryLoopWithoutDrift) {
    content().AddEvent("Idle", "Blink", 0.1f);
    skeleton.SetAnimation(0, "Idle", true);
    fired.clear();
    // One frame beyond the third completion. "Blink" comes 6 frames into each loop of 15, at 6, 21
    // and 36, so no loop may lose or gain time on the one before.
    engine().RunFrames(46);
    EXPECT_EQ(fired, (std::vector<std::string>{"Blink@6", "Complete Idle@15", "Blink@21", "Complete Idle@30",
                                               "Blink@36", "Complete Idle@45"}));
    EXPECT_EQ(skeleton.GetCurrent(0)->completedLoops(), 3);
    // A looping entry does not count as complete, even after three full loops.
    EXPECT_FALSE(skeleton.GetCurrent(0)->IsComplete());
}

TEST_F(SkeletonAnimations, QueuedAnimationsTakeOverAtThePreviousEndOrAfterTheirDelay) {
    skeleton.SetAnimation(0, "Attack", false);
    skeleton.AddAnimation(0, "Idle", true, 0.f);
    // Start is raised at once even though the entry waits. The 0.2 s are 12 frames, so "Begin"
    // fires in frame 12 and "Step", 0.1 s later, in frame 18.
    skeleton.AddAnimation(1, "Roll", false, 0.2f);  // empty track: starts after 0.2 s
    // On track 0 "Attack" is current and only "Idle" waits.
    EXPECT_EQ(skeleton.QueuedCount(0), 1u);
    engine().RunFrames(31);
    EXPECT_EQ(fired, (std::vector<std::string>{"Start Attack@0", "Start Roll@0", "Begin@12", "Step@18",
                                               "Complete Attack@30", "End Attack@30", "Start Idle@30"}));
    EXPECT_EQ(skeleton.GetCurrent(0)->animationName(), "Idle");
    EXPECT_NEAR(skeleton.GetCurrent(0)->trackTime(), 1.0 / 60.0, 1e-6);  // the left-over of frame 30 counts

    // A positive delay counts from the start of the entry before it; replacing drops the queue.
    fired.clear();
    skeleton.AddAnimation(0, "Attack", false, 0.05f);
    skeleton.AddAnimation(0, "Roll", false, 0.f);
    // Neither queued entry had started, so they vanish without an event. Only "Idle", which was
    // playing, gets an End.
    skeleton.SetAnimation(0, "Attack", false);
    EXPECT_EQ(skeleton.QueuedCount(0), 0u);
    // Clearing raises End for the entry in play and leaves the track with no current entry.
    skeleton.ClearTrack(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"End Idle@31", "Start Attack@31", "End Roll@31"}));
    EXPECT_EQ(skeleton.GetCurrent(1), nullptr);
}

TEST_F(SkeletonAnimations, AHandlerMayReplaceTheAnimationThatIsReportingToIt) {
    platform::Subscription chain = skeleton.events().Subscribe([this](const SkeletonEvent& e) {
        // The test for kind and name keeps this handler from acting on the End and Start events
        // that its own SetAnimation call raises while "Step" is still being reported.
        if (e.kind == SkeletonEventKind::Event && e.name == "Step") {
            skeleton.SetAnimation(0, "Attack", false);
        }
    });
    skeleton.SetAnimation(0, "Roll", false);
    engine().RunFrames(40);
    // The rest of the roll never plays: its RollEnd and completion are gone with it.
    EXPECT_EQ(fired, (std::vector<std::string>{"Start Roll@0", "Begin@1", "Step@6", "End Roll@6",
                                               "Start Attack@6", "Complete Attack@36"}));
}

TEST_F(SkeletonAnimations, UnknownAnimationsPlayForTheDefaultLengthAndAreReportedOnce) {
    platform::LogCapture log;
    // FindAnimationLength tells an unknown name apart by returning no value, while AnimationLength
    // below falls back to the default length.
    EXPECT_EQ(skeleton.FindAnimationLength("Missing"), std::nullopt);
    skeleton.SetAnimation(0, "Missing", false);
    skeleton.SetAnimation(0, "Missing", true);
    EXPECT_FLOAT_EQ(skeleton.AnimationLength("Missing"), AnimationContent::kDefaultLength);
    // Several calls met the unknown name, yet there is one warning: it is given once for the name,
    // not once for each use.
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning).size(), 1u);
    // Track numbers run from 0 to kMaxTracks - 1. Outside that range both calls return null and
    // log an error, so a caller that may pass such a number must check the result.
    EXPECT_EQ(skeleton.SetAnimation(-1, "Attack", false), nullptr);
    EXPECT_EQ(skeleton.AddAnimation(SkeletonAnimation::kMaxTracks, "Attack", false, 0.f), nullptr);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 2u);
}

TEST_F(SkeletonAnimations, EachSkeletonReadsItsOwnDataBeforeTheSharedAnimations) {
    // The same name is registered twice on purpose: 1.2 s under one skeleton's data and 0.4 s for
    // all.
    content().Register("animation", 1.2f, "Zombie_Doctor_Throw");
    content().Register("animation", 0.4f);
    skeleton.skeletonDataName = "Zombie_Doctor_Throw";
    EXPECT_EQ(skeleton.FindAnimationLength("animation"), 1.2f);
    // This skeleton's own data has no "Attack", so the shared length is found.
    EXPECT_EQ(skeleton.FindAnimationLength("Attack"), 0.5f);
    // Changing the data name takes effect with the next lookup. Nothing is registered under this
    // one, so the shared 0.4 s applies.
    skeleton.skeletonDataName = "Hit_Spark";
    EXPECT_EQ(skeleton.FindAnimationLength("animation"), 0.4f);

    platform::LogCapture log;
    EXPECT_FALSE(content().Register("Bad", -1.f));
    // "Attack" lasts 0.5 s, so a key at 0.6 s is refused. A key exactly at the end is accepted, as
    // "RollEnd" in the fixture shows.
    EXPECT_FALSE(content().AddEvent("Attack", "Late", 0.6f));
    EXPECT_FALSE(content().AddEvent("Nowhere", "Step", 0.f));
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning).size(), 3u);
}

TEST_F(SkeletonAnimations, ATemplateSetsTheSkinAndTheStartingAnimationBeforeTheFigureWakes) {
    engine().templates().Register("Prefab/Figure", [](GameObject& root) {
        auto& figure = root.AddComponent<SkeletonAnimation>();
        figure.initialSkinName = "Cha_05";
        figure.startingAnimation = "Idle";
        figure.startingLoop = true;
    });
    // No frame runs between this call and the checks, so the skin and the starting animation must
    // be in place when Instantiate returns.
    GameObject* object = platform::Object::Instantiate("Prefab/Figure");
    ASSERT_NE(object, nullptr);
    auto* figure = object->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(figure->skin(), "Cha_05");
    ASSERT_NE(figure->GetCurrent(0), nullptr);
    EXPECT_EQ(figure->GetCurrent(0)->animationName(), "Idle");
    EXPECT_TRUE(figure->GetCurrent(0)->loop());

    figure->SetSkin("Cha_06");
    figure->SetToSetupPose();
    // Going back to the setup pose is counted but leaves the skin as it was set.
    EXPECT_EQ(figure->skin(), "Cha_06");
    EXPECT_EQ(figure->setupPoseResets(), 1);
}

}  // namespace
