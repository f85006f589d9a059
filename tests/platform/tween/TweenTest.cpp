/*
 * Steps an engine frame by frame and checks what tweens and sequences have written and in which
 * frame their callbacks ran. A frame lasts 1/60 s, so durations translate into frame counts: half
 * a second is 30 frames. Callbacks append entries such as "done@60" to a log in the fixture, which
 * the tests compare whole, so order, frame and number of calls are checked together. Many tweens
 * write to locals of a test through references and must not be stepped once those locals are gone.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenRunner.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::Color;
using platform::Ease;
using platform::GameObject;
using platform::LoopType;
using platform::Sequence;
using platform::Time;
using platform::TransformTween;
using platform::Tween;
using platform::Vector2;
using platform::Vector3;

// GoogleTest builds a new fixture object for each test, so the log starts empty and origin starts
// at 0.
class Tweens : public campz::test::EngineFixture {
protected:
    // A linear tween of a plain number, the simplest thing to read frame by frame.
    static Tween Linear(float& value, float end, float duration) {
        // Both lambdas hold a reference to the caller's variable, which has to outlive the tween.
        // The start value isn't passed in; the tween reads it through the getter.
        return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // A callback that notes the frame it ran in, counted from `origin`.
    std::function<void()> Note(std::string what) {
        // The text is copied into the callback, but frame and origin are read when it runs. A note
        // that fires after NewCase is therefore counted from the new origin.
        return [this, what] { log.push_back(what + "@" + std::to_string(Time::frameCount() - origin)); };
    }
    // Starts a new case of a table: an empty log, frames counted from now.
    void NewCase() {
        log.clear();
        // The engine's frame counter keeps running between cases, so without this the expected
        // frames would fit only the first one.
        origin = Time::frameCount();
    }

    std::vector<std::string> log;
    std::int64_t origin = 0;
};

TEST_F(Tweens, ALinearSecondEndsOnTheSixtiethFrameExactlyOnItsEndValue) {
    float value = 2.f;
    Linear(value, 4.f, 1.f).OnComplete(Note("done"));
    engine().RunFrames(30);
    EXPECT_NEAR(value, 3.f, 1e-4f);
    // After 59 frames the value is 2 + 2 * 59/60, about 3.97, still short of the end.
    engine().RunFrames(29);
    EXPECT_LT(value, 4.f);
    EXPECT_TRUE(log.empty());
    engine().Step();
    // Compared exactly: the last step has to write the end value itself, not a sum of sixty
    // rounded steps.
    EXPECT_EQ(value, 4.f);
    EXPECT_EQ(log, (std::vector<std::string>{"done@60"}));
    // A finished tween leaves the runner within the frame that completes it.
    EXPECT_EQ(engine().System<platform::TweenRunner>().activeCount(), 0u);
}

TEST_F(Tweens, AtTimeScaleZeroAScaledTweenIsFrozenAndAnUnscaledOneFinishes) {
    struct Case {
        bool unscaled;
        float expected;
        bool completes;
    };
    for (const Case c : {Case{false, 0.f, false}, Case{true, 1.f, true}}) {
        SCOPED_TRACE(c.unscaled ? "unscaled" : "scaled");
        engine().timeScale(0.f);
        float value = 0.f;
        int completions = 0;
        const Tween tween =
            Linear(value, 1.f, 1.f).SetUpdate(c.unscaled).OnComplete([&completions] { ++completions; });
        // Two seconds, twice what the tween needs, so a scaled tween that crept forward at scale
        // zero would show.
        engine().RunFrames(120);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(completions, c.completes ? 1 : 0);
        EXPECT_EQ(tween.IsActive(), !c.completes);
        // Back at normal speed the frozen one runs its full second from where it stood.
        engine().timeScale(1.f);
        engine().RunFrames(60);
        EXPECT_EQ(value, 1.f);
        // For the unscaled case this confirms that the extra second didn't complete it again.
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(Tweens, LoopsRunTheirCountAndYoyoLoopsWithAnEvenCountEndWhereTheyBegan) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        // A quarter into the second loop a restarting tween is at 0.25, while a yoyo tween is on
        // its way back at 1 - 0.25 = 0.75.
        float atOneAndAQuarter;  // seconds, into the second loop
        float atEnd;
    };
    const Case cases[] = {
        {"restart x2", 2, LoopType::Restart, 0.25f, 1.f},
        {"yoyo x2", 2, LoopType::Yoyo, 0.75f, 0.f},
        {"yoyo x3", 3, LoopType::Yoyo, 0.75f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.f;
        int steps = 0;
        int completions = 0;
        Linear(value, 1.f, 1.f)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&steps] { ++steps; })
            .OnComplete([&completions] { ++completions; });
        engine().RunFrames(75);
        EXPECT_NEAR(value, c.atOneAndAQuarter, 1e-4f);
        EXPECT_EQ(steps, 1);
        // The rest of the run: 45 frames for two loops, 105 for three.
        engine().RunFrames(60 * c.loops - 75);
        EXPECT_EQ(value, c.atEnd);
        // The step callback runs at the end of each loop, the last one included, whereas
        // completion runs once for the whole tween.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(Tweens, AnEndlessLoopKeepsGoingUntilKilled) {
    // Only a marker: it would become -1 if the completion callback ever ran.
    float angle = 0.f;
    GameObject& spinner = GameObject::Create("spinner");
    // A full turn every half second, relative to where it stands: the angle runs past 360 and starts over.
    const Tween spin = TransformTween::LocalRotate(spinner.transform(), 360.f, 0.5f)
                           .SetRelative()
                           .SetEase(Ease::Linear)
                           .SetLoops(-1)
                           .OnComplete([&angle] { angle = -1.f; });
    engine().RunFrames(15);
    EXPECT_NEAR(spinner.transform().localEulerZ(), 180.f, 1e-2f);
    // 600 frames are 20 whole turns of 30 frames, so the angle has to come back to the same 180.
    engine().RunFrames(600);
    EXPECT_TRUE(spin.IsActive());
    EXPECT_NEAR(spinner.transform().localEulerZ(), 180.f, 1e-2f);
    EXPECT_TRUE(std::isinf(spin.Duration()));
    // Killing by game object reaches a tween made on its transform and returns how many were
    // stopped. As completion isn't asked for, the marker stays at 0.
    EXPECT_EQ(Tween::Kill(spinner), 1);
    EXPECT_FALSE(spin.IsActive());
    EXPECT_EQ(angle, 0.f);
}

TEST_F(Tweens, KillByTargetStopsOnlyThatTargetsTweensAndCompletingRunsOnCompleteOnce) {
    struct Case {
        bool complete;
        float expected;
        int completions;
    };
    // The kill comes at a quarter of the first loop, where x is 0.5. Without completion it stays
    // there; with completion it jumps to where three yoyo loops end, and an odd count ends at the
    // far value, 2.
    for (const Case c : {Case{false, 0.5f, 0}, Case{true, 2.f, 1}}) {
        SCOPED_TRACE(c.complete ? "with complete" : "without complete");
        GameObject& box = GameObject::Create("box");
        GameObject& other = GameObject::Create("other");
        int completions = 0;
        TransformTween::LocalMoveX(box.transform(), 2.f, 1.f)
            .SetEase(Ease::Linear)
            .SetLoops(3, LoopType::Yoyo)
            // A completion that kills its own target again must not run twice.
            .OnComplete([&completions, &box] {
                ++completions;
                Tween::Kill(box, true);
            });
        const Tween untouched = TransformTween::LocalMoveX(other.transform(), 2.f, 1.f);
        engine().RunFrames(15);
        // The completion callback calls Kill on the same target while this call is still at work.
        // The tween must no longer count as running by then, or the callback would enter itself
        // again.
        EXPECT_EQ(Tween::Kill(box.transform(), c.complete), 1);
        EXPECT_NEAR(box.transform().localPosition().x, c.expected, 1e-4f);
        EXPECT_EQ(completions, c.completions);
        EXPECT_FALSE(Tween::IsTweening(box));
        EXPECT_TRUE(untouched.IsActive());
        // The full tween lasts 180 frames, so one that was still alive would have moved the box or
        // completed by now.
        engine().RunFrames(200);
        EXPECT_NEAR(box.transform().localPosition().x, c.expected, 1e-4f);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(Tween::Kill(box, true), 0);
    }
}

TEST_F(Tweens, KillOfOneTweenWithCompleteEvenBeforeItsDelayEndsJumpsToTheEnd) {
    float value = 1.f;
    int completions = 0;
    Tween tween = Linear(value, 5.f, 1.f).SetDelay(2.f).OnComplete([&completions] { ++completions; });
    // Well inside the delay of 120 frames, so the tween hasn't written anything yet.
    engine().RunFrames(10);
    tween.Kill(true);
    // The handle outlives its tween: a second kill does nothing, and Duration() reads 0.
    tween.Kill(true);
    EXPECT_EQ(value, 5.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tween.Duration(), 0.f);
}

TEST_F(Tweens, ASequenceKilledWithCompleteRunsWhatItSkipsAndItsCompletionOnce) {
    float a = 0.f;
    float b = 0.f;
    // The callback below captures this handle by reference, so it has to stay in scope until the
    // sequence has ended.
    Sequence sequence = Sequence::Create();
    sequence.Append(Linear(a, 1.f, 0.5f))
        .AppendCallback([&] {
            log.push_back("call");
            sequence.Kill(true);  // already being completed
        })
        .Append(Linear(b, 1.f, 0.5f).OnComplete(Note("b")))
        .SetLoops(3)
        .OnComplete(Note("sequence"));
    engine().RunFrames(10);
    // At frame 10 the first part is a third done. Completing finishes it, runs the callback,
    // finishes the second part and then reports the sequence, all within this call, which is why
    // the notes carry frame 10. Although three loops were set, the callback and the second part
    // run only once. The nested Kill(true) has no effect because completion is already under way.
    sequence.Kill(true);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"call", "b@10", "sequence@10"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweens, ADestroyedTargetEndsItsTweenSilently) {
    GameObject& box = GameObject::Create("box");
    int completions = 0;
    const Tween tween =
        TransformTween::Scale(box.transform(), 3.f, 1.f).OnComplete([&completions] { ++completions; });
    engine().RunFrames(10);
    GameObject::Destroy(box);
    // Longer than the whole tween, so a completion that was merely late would show up.
    engine().RunFrames(100);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completions, 0);
    // Zero means nothing is left to complete, not even for a kill that asks for completion.
    EXPECT_EQ(Tween::KillAll(true), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, ATweenInASequenceWhoseTargetIsDestroyedDropsOutAndTheSequenceGoesOn) {
    GameObject& doomed = GameObject::Create("doomed");
    GameObject& kept = GameObject::Create("kept");
    Sequence::Create()
        .Append(TransformTween::LocalMoveX(doomed.transform(), 1.f, 0.5f).OnComplete(Note("doomed")))
        .Append(TransformTween::LocalMoveX(kept.transform(), 1.f, 0.5f).OnComplete(Note("kept")))
        .OnComplete(Note("sequence"));
    engine().RunFrames(10);
    GameObject::Destroy(doomed);
    // The dropped tween keeps its half second in the timeline: the next part still runs from frame
    // 30 to 60 instead of moving forward, and no note appears for the lost one.
    engine().RunFrames(60);
    EXPECT_EQ(kept.transform().localPosition().x, 1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"kept@60", "sequence@60"}));
}

TEST_F(Tweens, ASequencePlaysItsPartsInOrderOnTheFrameClock) {
    float a = 0.f;
    float b = 0.f;
    float c = 0.f;
    // Append and AppendInterval add at the end of the timeline, Join starts together with the part
    // appended last, and InsertCallback takes an absolute time, so it may come last here and still
    // run first.
    Sequence::Create()
        .Append(Linear(a, 1.f, 0.5f).OnComplete(Note("a")))   // 0 .. 0.5 s
        .Join(Linear(b, 1.f, 0.25f).OnComplete(Note("b")))    // 0 .. 0.25 s
        .AppendInterval(0.25f)                                // .. 0.75 s
        .AppendCallback(Note("call"))                         // 0.75 s
        .Append(Linear(c, 1.f, 0.25f).OnComplete(Note("c")))  // 0.75 .. 1 s
        .InsertCallback(0.1f, Note("inserted"))               // 0.1 s
        .OnStepComplete(Note("step"))
        .OnComplete(Note("sequence"));
    engine().RunFrames(30);
    EXPECT_EQ(a, 1.f);
    // The third part starts at 0.75 s, so halfway through the sequence its value is untouched.
    EXPECT_EQ(c, 0.f);
    engine().RunFrames(30);
    // Three notes share frame 60, and their order matters: the part completes first, then the
    // loop, then the sequence.
    EXPECT_EQ(c, 1.f);
    // 1/60 s frames: 0.1 s = 6, 0.25 s = 15, 0.5 s = 30, 0.75 s = 45, 1 s = 60.
    EXPECT_EQ(log, (std::vector<std::string>{"inserted@6", "b@15", "a@30", "call@45", "c@60", "step@60",
                                             "sequence@60"}));
}

TEST_F(Tweens, ARestartingSequenceReplaysItsCallbacksAndAYoyoSequenceWindsBack) {
    struct Case {
        const char* name;
        LoopType type;
        std::vector<std::string> expected;
        float atEnd;
    };
    // The second loop begins in the frame that ends the first, so a restart notes "start" at 30
    // and "mid" at 30 + 15. The yoyo passes the middle again at frame 45, but backwards, and notes
    // nothing.
    const Case cases[] = {
        // The first frame after the sequence was made passes its start.
        {"restart", LoopType::Restart, {"start@1", "mid@15", "start@30", "mid@45"}, 1.f},
        // Callbacks run on the forward passes only.
        {"yoyo", LoopType::Yoyo, {"start@1", "mid@15"}, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewCase();
        float value = 0.f;
        Sequence::Create()
            .AppendCallback(Note("start"))
            .Append(Linear(value, 1.f, 0.5f))
            .InsertCallback(0.25f, Note("mid"))
            .SetLoops(2, c.type);
        engine().RunFrames(40);
        // Frame 40 is 10 of 30 frames into the second loop: 1/3 when restarting, 1 - 1/3 when
        // winding back.
        EXPECT_NEAR(value, c.type == LoopType::Restart ? 1.f / 3.f : 2.f / 3.f, 1e-4f);
        engine().RunFrames(20);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(value, c.atEnd);
    }
}

TEST_F(Tweens, CallbacksMayStartAndKillTweensSafelyAndNewTweensStartNextFrame) {
    float first = 0.f;
    float victim = 0.f;
    float follower = 0.f;
    Tween follow;
    const Tween doomed = Linear(victim, 1.f, 1.f);
    Linear(first, 1.f, 0.5f).OnComplete([&] {
        // This kills another tween while the runner is walking its list.
        doomed.Kill();
        follow = Linear(follower, 1.f, 0.5f).OnComplete(Note("follower"));
        // A duration of zero doesn't complete inside To(). The tween waits for its first step in
        // the next frame, hence "instant@31".
        Tween::To([] { return 0.f; }, [](float) {}, 1.f, 0.f).OnComplete(Note("instant"));
        // Plenty of new tweens, so that the runner's list grows while it is being walked.
        for (int i = 0; i < 50; ++i) {
            Tween::To([] { return 0.f; }, [](float) {}, 1.f, 0.1f);
        }
    });
    // The callback runs in frame 30. The follower is first stepped in frame 31 and needs 30 steps,
    // which gives frame 60.
    engine().RunFrames(30);
    EXPECT_EQ(first, 1.f);
    EXPECT_TRUE(follow.IsActive());
    EXPECT_EQ(follower, 0.f);  // made during the tween phase: not stepped in the frame that made it
    // Taken after the kill, so any later change proves that the killed tween was still being
    // stepped.
    const float victimAtKill = victim;
    engine().RunFrames(30);
    EXPECT_EQ(victim, victimAtKill);
    EXPECT_EQ(log, (std::vector<std::string>{"instant@31", "follower@60"}));
}

TEST_F(Tweens, ATweenMadeInAnUpdateStartsInThatFramesTweenPhaseWithNoTimePassed) {
    struct Starter : platform::Behaviour {
        float value = 0.5f;
        std::function<void()> done;
        void Update() override {
            // Update comes before the tween phase of the same frame, so the runner meets this
            // tween already in frame 6.
            if (Time::frameCount() == 6) {
                Tween::To([this] { return value; }, [this](float v) { value = v; }, 1.f, 0.2f)
                    .SetEase(Ease::Linear)
                    .OnComplete(done);
            }
        }
    };
    Starter& starter = GameObject::Create("starter").AddComponent<Starter>();
    // Has to be set before frame 6, when Update hands it to the tween.
    starter.done = Note("done");
    engine().RunFrames(6);
    // The first step counts no time. Had it counted a frame, the value would have moved and the
    // completion would come at 17 instead of 18.
    EXPECT_EQ(starter.value, 0.5f);  // started, at its start
    engine().RunFrames(12);
    // 0.2 s = 12 frames after the frame that made it, like a wait of the same length.
    EXPECT_EQ(log, (std::vector<std::string>{"done@18"}));
    EXPECT_EQ(starter.value, 1.f);
}

TEST_F(Tweens, ADelayedCallCountsOnItsOwnClock) {
    engine().timeScale(0.5f);
    Tween::DelayedCall(0.5f, Note("scaled"));
    // The last argument selects the unscaled clock. At half speed, 0.5 s takes 60 frames on the
    // scaled clock and 30 on this one.
    Tween::DelayedCall(0.5f, Note("unscaled"), true);
    engine().RunFrames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled@30", "scaled@60"}));
}

TEST_F(Tweens, ADelayedTweenReadsItsStartWhenTheDelayEnds) {
    float value = 0.f;
    Linear(value, 10.f, 0.5f).SetDelay(0.5f);
    engine().RunFrames(20);
    // Changed at frame 20, ten frames before the delay ends, so the tween has to start from 6
    // rather than 0.
    value = 6.f;
    engine().RunFrames(10);
    EXPECT_NEAR(value, 6.f, 1e-4f);
    engine().RunFrames(15);
    // Halfway from 6 to 10. A start value read at creation would give 5 here.
    EXPECT_NEAR(value, 8.f, 1e-3f);
    engine().RunFrames(15);
    EXPECT_EQ(value, 10.f);
}

TEST_F(Tweens, APausedTweenHoldsItsPlaceUntilPlayed) {
    float value = 0.f;
    Tween tween = Linear(value, 1.f, 1.f);
    engine().RunFrames(15);
    tween.Pause();
    // Paused and finished are different states: a paused tween stays active but isn't playing.
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    engine().RunFrames(100);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    tween.Play();
    EXPECT_TRUE(tween.IsPlaying());
    // 15 of 60 frames were used before the pause. After 44 more one is still missing, so the
    // paused frames haven't been counted.
    engine().RunFrames(44);
    EXPECT_LT(value, 1.f);
    engine().Step();
    EXPECT_EQ(value, 1.f);
}

TEST_F(Tweens, TransformTweensReachTheirEndValues) {
    struct Case {
        const char* name;
        std::function<Tween(platform::Transform&)> start;
        std::function<Vector3(const platform::Transform&)> read;
        Vector3 expected;
    };
    // Each row starts a tween on a fresh child object and names the value to read back. The
    // relative and single-axis rows rely on the object's initial pose, position 0 and scale 1. The
    // punch rows expect that pose again, since a punch ends where it began.
    const Case cases[] = {
        {"world move under a moved parent",
         [](auto& t) {
             return TransformTween::Move(t, {12.f, 3.f, 0.f}, 0.5f);
         },
         [](const auto& t) { return t.position(); },
         {12.f, 3.f, 0.f}},
        {"local move",
         [](auto& t) {
             return TransformTween::LocalMove(t, {1.f, 2.f, 3.f}, 0.5f);
         },
         [](const auto& t) { return t.localPosition(); },
         {1.f, 2.f, 3.f}},
        {"local y keeps x",
         [](auto& t) { return TransformTween::LocalMoveY(t, 7.f, 0.5f); },
         [](const auto& t) { return t.localPosition(); },
         {0.f, 7.f, 0.f}},
        {"anchored move",
         [](auto& t) {
             return TransformTween::AnchorMove(t, {-96.7f, 39.f}, 0.5f);
         },
         [](const auto& t) { return Vector3(t.anchoredPosition()); },
         {-96.7f, 39.f, 0.f}},
        {"anchored x by 700",
         [](auto& t) { return TransformTween::AnchorMoveX(t, 700.f, 0.5f).SetRelative(); },
         [](const auto& t) { return Vector3(t.anchoredPosition()); },
         {700.f, 0.f, 0.f}},
        {"uniform scale",
         [](auto& t) { return TransformTween::Scale(t, 0.8f, 0.5f).SetEase(Ease::OutBack); },
         [](const auto& t) { return t.localScale(); },
         {0.8f, 0.8f, 0.8f}},
        {"y scale only",
         [](auto& t) { return TransformTween::ScaleY(t, 0.f, 0.5f).SetEase(Ease::OutFlash); },
         [](const auto& t) { return t.localScale(); },
         {1.f, 0.f, 1.f}},
        {"full turn back",
         [](auto& t) { return TransformTween::LocalRotate(t, -360.f, 0.5f); },
         [](const auto& t) { return Vector3(t.localEulerZ(), 0.f, 0.f); },
         {-360.f, 0.f, 0.f}},
        {"world turn",
         [](auto& t) { return TransformTween::Rotate(t, 90.f, 0.5f); },
         [](const auto& t) { return Vector3(t.eulerZ(), 0.f, 0.f); },
         {90.f, 0.f, 0.f}},
        {"punch settles back",
         [](auto& t) {
             return TransformTween::PunchScale(t, {0.5f, 0.5f, 0.5f}, 0.5f, 1, 0.5f);
         },
         [](const auto& t) { return t.localScale(); },
         {1.f, 1.f, 1.f}},
        {"position punch",
         [](auto& t) {
             return TransformTween::PunchPosition(t, {0.f, 2.f, 0.f}, 0.5f, 3);
         },
         [](const auto& t) { return t.localPosition(); },
         {0.f, 0.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = GameObject::Create("parent");
        // The offset separates world from local coordinates: a world x of 12 is a local x of 2
        // under this parent.
        parent.transform().localPosition({10.f, 0.f, 0.f});
        GameObject& object = GameObject::Create("object", &parent);
        // The returned handle is dropped here, and the tween runs on without it.
        c.start(object.transform());
        engine().RunFrames(15);
        // Halfway through, the value must still differ from the end, which rules out a tween that
        // jumps there at once. For the punches it shows that the object really left its resting
        // pose.
        EXPECT_NE(c.read(object.transform()), c.expected);
        engine().RunFrames(15);
        EXPECT_EQ(c.read(object.transform()), c.expected);
        EXPECT_FALSE(Tween::IsTweening(object));
    }
}

TEST_F(Tweens, AGetterSetterTweenOfAComponentDrivesAnyValueTypeWhileItsTargetLives) {
    struct Tinted : platform::Behaviour {
        Color color = Color::white();
        Vector2 offset;
    };
    Tinted& tinted = GameObject::Create("tinted").AddComponent<Tinted>();
    // The accessors capture nothing. They receive the component as an argument, and the component
    // is also the target the tween is bound to.
    Tween::To(
        tinted, [](Tinted& t) { return t.color; }, [](Tinted& t, Color c) { t.color = c; }, Color::clear(),
        0.5f);
    Tween::To(
        tinted, [](Tinted& t) { return t.offset; }, [](Tinted& t, Vector2 v) { t.offset = v; },
        Vector2{3.f, 4.f}, 0.5f);
    EXPECT_TRUE(Tween::IsTweening(tinted));
    // The tween belongs to the component alone, so asking about its game object doesn't find it,
    // whereas a transform's tween can be killed through its object.
    EXPECT_FALSE(Tween::IsTweening(tinted.gameObject()));
    engine().RunFrames(30);
    EXPECT_EQ(tinted.color, Color::clear());
    EXPECT_EQ(tinted.offset, (Vector2{3.f, 4.f}));
}

TEST_F(Tweens, AFailingCallbackIsLoggedAndAFailingSetterEndsOnlyItsTween) {
    // Created before any frame runs, so that it is in place when the callbacks throw.
    platform::LogCapture capture;
    float kept = 0.f;
    Linear(kept, 1.f, 0.25f).OnComplete([] { throw std::runtime_error("broken completion"); });
    const Tween broken =
        Tween::To([] { return 0.f; }, [](float) { throw std::runtime_error("broken setter"); }, 1.f, 0.25f);
    // Five frames more than the 15 both tweens need. Neither exception may escape from here.
    engine().RunFrames(20);
    EXPECT_EQ(kept, 1.f);
    // A setter that throws ends its tween, while the tween beside it still reached its end value.
    EXPECT_FALSE(broken.IsActive());
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "broken completion"));
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "broken setter"));
}

TEST_F(Tweens, ASequenceRefusesWhatItCannotHoldAndNestedTweensAreLeftToIt) {
    platform::LogCapture capture;
    float value = 0.f;
    Tween running = Linear(value, 1.f, 1.f);
    // One step is enough to count as started, and a sequence takes no tween that is already
    // running.
    engine().Step();
    Sequence outer = Sequence::Create();
    outer.Append(running);  // already started
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "already started"));
    Sequence inner = Sequence::Create();
    float nested = 0.f;
    Tween part = Linear(nested, 1.f, 0.5f);
    inner.Append(part);
    outer.Append(inner);
    inner.Append(outer);  // would contain itself
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "contain itself"));
    // Once appended, a part is controlled by its sequence, so this kill only logs a warning and
    // the part still reaches 1 below.
    part.Kill();  // belongs to the sequence now
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "inside a sequence"));
    // Only the nested half second counts. The refused one-second tween and the refused
    // self-nesting have added nothing.
    EXPECT_NEAR(outer.Duration(), 0.5f, 1e-6f);
    engine().RunFrames(30);
    EXPECT_EQ(nested, 1.f);
    EXPECT_FALSE(outer.IsActive());
}

}  // namespace
