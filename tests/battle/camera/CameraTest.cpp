/*
 * Drives a following camera, a shaking camera and a rain flipbook frame by frame and checks the
 * positions and active flags they leave behind. The tests build their objects by hand, set the
 * components' public fields and then advance the engine through Run, so elapsed time is a count of
 * frames at 60 to the second. The shake test installs a scripted random source before it creates a
 * camera, which makes a jolt predictable to the exact position.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/camera/CtrRain.h"
#include "battle/camera/ShakeCamera.h"
#include "battle/camera/SmoothFollowCamera2D.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace campz::test {
namespace {

using platform::Vector3;

constexpr int kSecond = 60;

class CameraTest : public EngineFixture {
protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine().Step();
        }
    }
};

TEST_F(CameraTest, TheFollowGoalKeepsInsideTheEnabledBoundsAndTheMinimumWinsWhenTheyCross) {
    platform::GameObject& rig = platform::GameObject::Create("Rig");
    SmoothFollowCamera2D& follow = rig.AddComponent<SmoothFollowCamera2D>();
    rig.transform().position({0.f, 0.f, -10.f});
    struct Case {
        bool minOn;
        float min;
        bool maxOn;
        float max;
        float y;
        float goal;
    };
    // The last two rows cross the bounds, minimum 2 above maximum 1. A height of 0 is below the
    // minimum and becomes 2 without then being cut to 1; a height of 5 is not below it, so the
    // maximum applies and gives 1. Clamping with both bounds in turn would give the same result
    // for both rows.
    const Case cases[] = {
        {false, 0.f, false, 0.f, -7.f, -7.f},  // free
        {true, -1.f, false, 0.f, -7.f, -1.f}, {true, -1.f, false, 0.f, 9.f, 9.f},
        {false, 0.f, true, 2.f, 9.f, 2.f},    {true, 2.f, true, 1.f, 0.f, 2.f},  // crossed: the minimum
        {true, 2.f, true, 1.f, 5.f, 1.f},
    };
    for (const Case& c : cases) {
        follow.verticalMinEnabled = follow.horizontalMinEnabled = c.minOn;
        follow.verticalMin = follow.horizontalMin = c.min;
        follow.verticalMaxEnabled = follow.horizontalMaxEnabled = c.maxOn;
        follow.verticalMax = follow.horizontalMax = c.max;
        // One number feeds both axes, so a row checks the horizontal and vertical bounds together.
        // The 3 passed as depth is dropped in favour of the rig's own -10.
        EXPECT_EQ(follow.Goal({c.y, c.y, 3.f}), Vector3(c.goal, c.goal, -10.f)) << c.y;
    }
}

TEST_F(CameraTest, TheRigDampsOntoItsTargetOnGameTimeAndNeverMovesInDepth) {
    platform::GameObject& target = platform::GameObject::Create("Target");
    target.transform().position({4.f, -3.f, -3.f});
    platform::GameObject& rig = platform::GameObject::Create("Rig");
    rig.transform().position({0.f, 0.f, -10.f});
    SmoothFollowCamera2D& follow = rig.AddComponent<SmoothFollowCamera2D>();
    follow.verticalMinEnabled = true;
    // The target's height of -3 lies below this bound, so the rig has to settle at -1 while x
    // still reaches 4.
    follow.verticalMin = -1.f;
    Run(1);
    EXPECT_EQ(rig.transform().position(), Vector3(0.f, 0.f, -10.f)) << "nothing to follow";
    follow.target = target;
    Run(1);
    EXPECT_GT(rig.transform().position().x, 0.f);
    EXPECT_LT(rig.transform().position().x, 4.f) << "damped, not a jump";
    platform::Time::timeScale(0.f);
    const Vector3 paused = rig.transform().position();
    Run(10);
    EXPECT_EQ(rig.transform().position(), paused) << "no time, no follow";
    platform::Time::timeScale(1.f);
    Run(2 * kSecond);
    EXPECT_NEAR(rig.transform().position().x, 4.f, 1e-3f);
    EXPECT_NEAR(rig.transform().position().y, -1.f, 1e-3f);
    EXPECT_EQ(rig.transform().position().z, -10.f);
}

TEST_F(CameraTest, AShakeLastsAFifthOfASecondIsNotLengthenedAndShakesTheLinkedCamera) {
    auto scripted = std::make_unique<platform::ScriptedRandom>(3u);
    // The reference is taken before the move, since the pointer is empty afterwards while the
    // object lives on in the engine.
    platform::ScriptedRandom& random = *scripted;
    engine().random(std::move(scripted));
    platform::GameObject& main = platform::GameObject::Create("Main");
    main.transform().localPosition({1.f, 2.f, -10.f});
    ShakeCamera& shake = main.AddComponent<ShakeCamera>();
    platform::GameObject& other = platform::GameObject::Create("Other");
    ShakeCamera& linked = other.AddComponent<ShakeCamera>();
    shake.linkCam = linked;
    Run(1);
    main.transform().localPosition({5.f, 5.f, 5.f});  // taken once, at the first enabling

    random.QueueInsideUnitSphere({Vector3(1.f, 0.f, 0.f), Vector3(0.f, 0.f, 0.f)});
    shake.CameraShaking();
    EXPECT_TRUE(linked._isShaking);
    Run(1);
    // The queued unit vector is scaled by 0.1 and added to the rest position taken on the first
    // frame: 1 + 0.1 = 1.1. Had the later move to (5, 5, 5) been picked up, x would be 5.1.
    EXPECT_EQ(main.transform().localPosition(), Vector3(1.1f, 2.f, -10.f));
    Run(5);
    shake.CameraShaking();  // ignored: the shake runs
    linked.CameraShaking();
    // Six frames have passed since the first call, one and then five. A shake restarted by the
    // repeated calls would end at frame 18 instead of 12.
    int frames = 6;
    while (shake._isShaking && frames < kSecond) {
        const Vector3 offset = main.transform().localPosition() - shake.initialPosition;
        EXPECT_LE(offset.magnitude(), shake.shakePower + 1e-6f);
        Run(1);
        ++frames;
    }
    EXPECT_EQ(frames, 12) << "0.2 s from the first call";
    EXPECT_FALSE(linked._isShaking);
    const Vector3 rested = main.transform().localPosition();
    Run(5);
    EXPECT_EQ(main.transform().localPosition(), rested) << "it rests where the last jolt left it";
}

TEST_F(CameraTest, TheRainShowsOneOfItsFirstThreeFramesATenthOfASecondEach) {
    platform::GameObject& layer = platform::GameObject::Create("Rain");
    CtrRain& rain = layer.AddComponent<CtrRain>();
    for (int i = 0; i < 4; ++i) {
        platform::GameObject& frame = platform::GameObject::Create("Frame", &layer);
        frame.SetActive(i == 3);
        rain.objRains.emplace_back(frame);
    }
    std::vector<int> shown;
    for (int f = 0; f < 40; ++f) {
        Run(1);
        int active = -1;
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            if (rain.objRains[static_cast<std::size_t>(i)]->activeSelf()) {
                active = i;
                ++count;
            }
        }
        ASSERT_EQ(count, 1) << f;
        shown.push_back(active);
        EXPECT_TRUE(rain.objRains[3]->activeSelf()) << "a fourth frame is never touched";
    }
    // Six frames each at 60 frames a second, in order, round and round.
    for (std::size_t f = 0; f < shown.size(); ++f) {
        // Frame 5 still expects picture 0, frame 6 expects 1 and frame 18 is back at 0; 40 frames
        // cover two whole rounds of 18 and a bit more.
        EXPECT_EQ(shown[f], static_cast<int>((f / 6) % 3)) << f;
    }
}

}  // namespace
}  // namespace campz::test
