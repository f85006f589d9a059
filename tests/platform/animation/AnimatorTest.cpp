/*
 * Checks an animator that stores parameters, logs each call that changes it, and plays clips whose
 * lengths and keys come from AnimationContent. Clips and keys are registered first; then Play or a
 * bound trigger starts a state, and each frame moves it on by game time multiplied by the
 * animator's speed, raising the keys it passes. The fixture's frames last 1/60 s, so events can be
 * pinned to exact frame numbers. The last test holds particle effects and lines to similar small
 * contracts.
 */
#include "platform/animation/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/AnimationContent.h"
#include "platform/animation/LineRenderer.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::Animator;
using platform::AnimatorCall;
using platform::GameObject;

class Animators : public campz::test::EngineFixture {
protected:
    // Members are initialised after the base class, so the fixture is already built when the
    // object is created. The scene owns the component; this is only a reference to it.
    Animator& animator = GameObject::Create("skin").AddComponent<Animator>();
};

TEST_F(Animators, ParametersKeepTheirValuesByNameOrIdAndEveryCallIsRecorded) {
    // The hash is computed at compile time, so this line builds only while StringToHash stays
    // constexpr.
    static constexpr std::int32_t kMoveSpeed = Animator::StringToHash("MoveSpeed");
    // Two frames run first so that the log's frame numbers start at 2 and cannot be mistaken for a
    // default of 0.
    engine().RunFrames(2);
    animator.SetBool("Move", true);
    animator.SetFloat(kMoveSpeed, 1.5f);
    animator.SetInteger("Weapon", 2);
    animator.SetTrigger("Die");
    engine().Step();
    // The name and its hash lead to one and the same value: this replaces the 1.5 set by id, and
    // the read by id below gives 1.
    animator.SetFloat("MoveSpeed", 1.f);
    animator.SetFloat(Animator::StringToHash("Unnamed"), 3.f);
    animator.speed(0.5f);

    EXPECT_TRUE(animator.GetBool("Move"));
    EXPECT_FLOAT_EQ(animator.GetFloat(kMoveSpeed), 1.f);
    EXPECT_EQ(animator.GetInteger("Weapon"), 2);
    // A parameter that was never set reads false. None of these reads appears in the log, which
    // holds changes only.
    EXPECT_FALSE(animator.GetBool("NeverSet"));
    EXPECT_TRUE(animator.IsTriggerSet("Die"));  // no state machine spends it
    animator.ResetTrigger("Die");
    EXPECT_FALSE(animator.IsTriggerSet("Die"));

    struct Expected {
        std::int64_t frame;
        AnimatorCall call;
        std::string name;
        double value;
    };
    // An empty name marks a call made by an id whose name had not been used yet. Values are kept
    // as numbers for all kinds of call: 1 for true or a set trigger, 0 for a reset.
    const std::vector<Expected> expected = {
        {2, AnimatorCall::Bool, "Move", 1},       {2, AnimatorCall::Float, "", 1.5},
        {2, AnimatorCall::Int, "Weapon", 2},      {2, AnimatorCall::Trigger, "Die", 1},
        {3, AnimatorCall::Float, "MoveSpeed", 1}, {3, AnimatorCall::Float, "", 3},
        {3, AnimatorCall::Speed, "", 0.5},        {3, AnimatorCall::ResetTrigger, "Die", 0},
    };
    const auto& log = animator.log().entries();
    ASSERT_EQ(log.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].frame, expected[i].frame);
        EXPECT_EQ(log[i].call, expected[i].call);
        EXPECT_EQ(log[i].name, expected[i].name);
        EXPECT_DOUBLE_EQ(log[i].value, expected[i].value);
    }
    EXPECT_EQ(log[1].id, kMoveSpeed);  // set by id before the name was ever used
}

TEST_F(Animators, ABoundTriggerPlaysItsStateWhoseEventsFireOnGameTimeTimesTheSpeed) {
    auto& content = engine().System<platform::AnimationContent>();
    content.Register("Player_Roll", 0.5f, "Player_Lower");
    content.AddEvent("Player_Roll", "RollEnd", 0.5f, "Player_Lower");
    // The controller name matches the last argument of Register and AddEvent above, which ties the
    // clip to this animator.
    animator.controllerName = "Player_Lower";
    animator.BindTrigger("Roll", "Player_Roll");
    std::vector<std::string> events;
    platform::Subscription sub = animator.animationEvent().Subscribe([&events](const std::string& name) {
        events.push_back(name + "@" + std::to_string(platform::Time::frameCount()));
    });

    // A bound trigger starts its state at once and is spent by it, while the unbound "Die" in the
    // test above stayed set until it was reset.
    animator.SetTrigger("Roll");
    EXPECT_FALSE(animator.IsTriggerSet("Roll"));
    EXPECT_EQ(animator.currentState(), "Player_Roll");
    engine().RunFrames(10);
    animator.speed(0.f);
    engine().RunFrames(30);
    animator.speed(2.f);
    // The clip lasts 30 frames at speed 1. Ten were played before the stop; the 20 left take 10
    // frames at double speed, so the event falls in frame 10 + 30 + 10 = 50. The ten frames after
    // that show that it fires once.
    engine().RunFrames(20);
    // 10 frames at speed 1, none at 0, then the remaining 20 frames' worth at double speed.
    EXPECT_EQ(events, (std::vector<std::string>{"RollEnd@50"}));

    // RaiseEvent sends a name down the same stream at once, with no clip key behind it; the count
    // stands at 10 + 30 + 20 = 60.
    animator.RaiseEvent("StepLeft");
    EXPECT_EQ(events.back(), "StepLeft@60");
}

// A page played fast: the receiver of a key changes the speed or switches the animator off, and the
// rest of that frame follows at once (at 20 times, one frame is a third of a second of the clip).
TEST_F(Animators, AKeyThatChangesTheSpeedOrSwitchesTheAnimatorOffActsWithinTheFrame) {
    auto& content = engine().System<platform::AnimationContent>();
    content.Register("Page", 1.f);
    content.AddEvent("Page", "Slow", 0.1f);
    content.AddEvent("Page", "Hide", 0.6f);
    // Only 0.005 s after "Hide", far less than a frame's 1/60 s, so at speed 1 both keys fall into
    // one step.
    content.AddEvent("Page", "After", 0.605f);
    content.AddEvent("Page", "End", 1.f);
    std::vector<std::string> events;
    platform::Subscription sub =
        animator.animationEvent().Subscribe([this, &events](const std::string& name) {
            events.push_back(name + "@" + std::to_string(platform::Time::frameCount()));
            if (name == "Slow") {
                // Reaching this key at 20 times costs 0.1 / 20 = 0.005 s of the frame. The other
                // 0.0117 s run at the new speed of 1, so the clip ends the frame near 0.1117 s.
                animator.speed(1.f);
            } else if (name == "Hide") {
                animator.speed(20.f);
                // Switching the object off ends the frame's advance at this key: the clip stays at
                // 0.6 s and "After" waits. The speed of 20 set just before is kept for when the
                // object returns.
                animator.gameObject().SetActive(false);
            }
        });

    animator.speed(20.f);
    animator.Play("Page");
    engine().Step();
    // 1/120 s of the frame played at 20 times, the rest at 1: the clip stands at 0.1 s + 1/120 s.
    EXPECT_EQ(events, (std::vector<std::string>{"Slow@1"}));
    engine().RunFrames(29);  // to 0.595 s
    EXPECT_EQ(events.size(), 1u);
    engine().Step();  // "After" lies within this frame's time too, but its animator is off by then
    EXPECT_EQ(events, (std::vector<std::string>{"Slow@1", "Hide@31"}));
    engine().RunFrames(5);
    // The clip goes on from 0.6 s rather than starting over, as no second "Slow" shows. Frame 37
    // adds 20/60 s and passes "After" on its way to 0.933 s; frame 38 reaches "End" at 1 s.
    animator.gameObject().SetActive(true);
    engine().RunFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"Slow@1", "Hide@31", "After@37", "End@38"}));
}

TEST_F(Animators, AParticleEffectPlaysForItsDurationOfGameTimeAndALineKeepsItsPoints) {
    auto& particles = GameObject::Create("explosion").AddComponent<platform::ParticleSystem>();
    particles.duration = 0.5f;
    particles.Play();
    particles.Emit(30);
    engine().RunFrames(20);
    platform::Time::timeScale(0.f);
    // These frames add no game time, so the effect still has 10 of its 30 frames left afterwards.
    engine().RunFrames(100);
    EXPECT_TRUE(particles.isPlaying());
    platform::Time::timeScale(1.f);
    engine().RunFrames(10);
    EXPECT_FALSE(particles.isPlaying());
    // Running out ends the playing but leaves the emitted particles in the count until Clear.
    EXPECT_EQ(particles.particleCount(), 30);
    particles.Clear();
    particles.Play();
    particles.Play();  // already playing: no restart
    EXPECT_EQ(particles.playCount(), 2);
    EXPECT_EQ(particles.particleCount(), 0);
    // Clear empties the live count only; this total covers all that was emitted and keeps its 30.
    EXPECT_EQ(particles.emittedCount(), 30);
    // With its emission off it plays on but gives nothing new.
    particles.emissionEnabled(false);
    particles.Emit(5);
    EXPECT_TRUE(particles.isPlaying());
    EXPECT_EQ(particles.emittedCount(), 30);
    particles.emissionEnabled(true);
    particles.Emit(5);
    EXPECT_EQ(particles.particleCount(), 5);
    particles.Stop();
    EXPECT_FALSE(particles.isPlaying());

    auto& line = GameObject::Create("trail").AddComponent<platform::LineRenderer>();
    line.SetPosition(0, {1.f, 2.f, 3.f});
    line.SetPosition(1, {4.f, 5.f, 6.f});
    line.SetPosition(2, {9.f, 9.f, 9.f});  // a two-point line has no third point
    line.SetMaterialColor("_TintColor", platform::Color(1.f, 1.f, 1.f, 0.5f));
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.GetPosition(1), platform::Vector3(4.f, 5.f, 6.f));
    // Reading a point outside the line gives a zero vector, so the write to index 2 left no trace.
    EXPECT_EQ(line.GetPosition(2), platform::Vector3());
    EXPECT_FLOAT_EQ(line.GetMaterialColor("_TintColor").a, 0.5f);
}

}  // namespace
