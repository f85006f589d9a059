/*
 * Tests the agent that walks objects across a 2D plane. SetDestination starts a walk, each engine
 * step moves the agent by its speed times the scaled frame time, and the callback runs in the
 * frame of arrival. A walkable area limits where a walk can end, taken from an active area object
 * or else from the navigation system's default. The tests work with round distances per frame, so
 * positions after a number of steps can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/Log.h"
#include "platform/navigation/NavAgent2D.h"
#include "platform/navigation/Navigation2D.h"
#include "platform/navigation/WalkableArea2D.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/TriggerReceiver2D.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::GameObject;
using platform::NavAgent2D;
using platform::Vector2;
using platform::Vector3;

// Frame length in seconds that the expected positions build on: at speed 60 an agent covers 1 unit
// a frame.
constexpr float kFrame = 1.f / 60.f;

class NavAgent : public campz::test::EngineFixture {
protected:
    NavAgent2D& Agent(Vector2 at, float speed) {
        GameObject& object = GameObject::Create("agent");
        // The depth of 7 is there to show that walking changes x and y and leaves z alone.
        object.transform().position({at.x, at.y, 7.f});
        auto& agent = object.AddComponent<NavAgent2D>();
        agent.speed = speed;
        return agent;
    }
    platform::WalkableArea2D& Area(Vector2 center, Vector2 size) {
        GameObject& object = GameObject::Create("area");
        object.transform().position(Vector3(center));
        auto& area = object.AddComponent<platform::WalkableArea2D>();
        area.size = size;
        return area;
    }
    static Vector2 At(const NavAgent2D& agent) { return agent.position2D(); }
};

TEST_F(NavAgent, WalksInAStraightLineAndArrivesWithinOneStepCallingBackOnce) {
    NavAgent2D& agent = Agent({0.f, 0.f}, 5.4f);  // 0.09 units a frame
    int arrivals = 0;
    agent.SetDestination({0.3f, 0.4f}, [&arrivals] { ++arrivals; });
    EXPECT_TRUE(agent.hasPath());
    EXPECT_NEAR(agent.remainingDistance(), 0.5f, 1e-6f);

    engine().RunFrames(5);
    // Five steps of 0.09 make 0.45 along the direction (0.6, 0.8), which gives (0.27, 0.36).
    EXPECT_NEAR(At(agent).x, 0.27f, 1e-5f);
    EXPECT_NEAR(At(agent).y, 0.36f, 1e-5f);
    EXPECT_EQ(agent.transform().position().z, 7.f) << "depth is the game's affair";
    EXPECT_EQ(arrivals, 0);

    engine().Step();  // 0.05 left: reached this frame, exactly, without overshooting
    // Compared exactly, because the last step ends on the goal itself instead of adding up to a
    // point near it.
    EXPECT_EQ(At(agent), (Vector2{0.3f, 0.4f}));
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0.f);
    engine().RunFrames(3);
    EXPECT_EQ(arrivals, 1);

    agent.SetDestination({0.3f, 0.4f}, [&arrivals] { ++arrivals; });
    engine().Step();
    EXPECT_EQ(arrivals, 2) << "each destination calls back once, even where the agent stands";
}

TEST_F(NavAgent, StopsAtTheStoppingDistanceAndHoldsWhileStopped) {
    NavAgent2D& agent = Agent({0.f, 0.f}, 60.f);  // 1 unit a frame
    agent.stoppingDistance = 1.5f;
    int arrivals = 0;
    agent.SetDestination({4.f, 0.f}, [&arrivals] { ++arrivals; });
    engine().Step();
    EXPECT_NEAR(At(agent).x, 1.f, 1e-5f);

    agent.Stop();
    engine().RunFrames(5);
    EXPECT_NEAR(At(agent).x, 1.f, 1e-5f);
    // Stop pauses the walk without giving it up, so Resume carries on to the same goal.
    EXPECT_TRUE(agent.hasPath());
    agent.Resume();
    engine().Step();
    engine().Step();
    // The walk ends 1.5 short of 4. From 1 the first step reaches 2, and the second is cut to half
    // a unit.
    EXPECT_NEAR(At(agent).x, 2.5f, 1e-5f);
    EXPECT_EQ(arrivals, 1);

    // Replacing a walk drops the old callback.
    agent.SetDestination({-10.f, 0.f}, [&arrivals] { arrivals += 100; });
    agent.SetDestination({2.f, 0.f});
    engine().RunFrames(3);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(At(agent).x, 2.5f, 1e-5f) << "already within the stopping distance";

    // An enemy stops for an attack, then resumes the chase by setting a new destination.
    agent.stoppingDistance = 0.f;
    agent.SetDestination({10.f, 0.f});
    agent.Stop();
    engine().Step();
    EXPECT_NEAR(At(agent).x, 2.5f, 1e-5f);
    // A new destination also lifts the stop, even when the point is the same, so no Resume is
    // needed.
    agent.SetDestination({10.f, 0.f});
    engine().Step();
    EXPECT_NEAR(At(agent).x, 3.5f, 1e-5f);
}

TEST_F(NavAgent, AnAgentWalkingIntoATriggerIsReportedInTheFrameItGetsThere) {
    class Gate : public platform::Behaviour, public platform::TriggerReceiver2D {
    public:
        std::int64_t enteredFrame = -1;
        void OnTriggerEnter2D(platform::Collider2D&) override { enteredFrame = platform::Time::frameCount(); }
    };
    GameObject& gate = GameObject::Create("gate");
    gate.transform().position({1.f, 0.f, 0.f});
    gate.AddComponent<platform::BoxCollider2D>().isTrigger = true;
    Gate& listener = gate.AddComponent<Gate>();
    NavAgent2D& agent = Agent({-2.f, 0.f}, 60.f);
    // The trigger check needs a collider on the walking object as well; the small radius keeps it
    // clear of the gate until the last step.
    agent.gameObject().AddComponent<platform::CircleCollider2D>().radius = 0.1f;
    std::int64_t arrivedFrame = -1;
    agent.SetDestination({1.f, 0.f}, [&arrivedFrame] { arrivedFrame = platform::Time::frameCount(); });
    // The agent goes from -2 to 1 at 1 unit a frame: after frame 2 it stands at 0, and in frame 3
    // it reaches the gate's centre. The fourth frame would expose a late report.
    engine().RunFrames(4);
    EXPECT_EQ(arrivedFrame, 3);
    EXPECT_EQ(listener.enteredFrame, 3) << "agents move before the trigger checks of the frame";
}

TEST_F(NavAgent, StaysInsideTheWalkableAreaAndWalksInFromOutside) {
    Area({0.f, 0.f}, {10.f, 4.f});  // x −5..5, y −2..2
    NavAgent2D& inside = Agent({0.f, 0.f}, 60.f);
    int arrivals = 0;
    inside.SetDestination({20.f, 10.f}, [&arrivals] { ++arrivals; });
    // The destination reads back as requested, although the walk itself heads for the nearest
    // point inside, (5, 2).
    EXPECT_EQ(inside.destination(), (Vector2{20.f, 10.f}));
    ASSERT_TRUE(engine().RunUntil([&] { return arrivals == 1; }, 20));
    EXPECT_EQ(At(inside), (Vector2{5.f, 2.f})) << "an unreachable point ends at the nearest reachable one";

    // Placed outside (a spawn at the map's edge): it walks towards the clamped goal, never teleporting.
    NavAgent2D& outside = Agent({12.f, 0.f}, 60.f);
    outside.SetDestination({0.f, 0.f});
    engine().Step();
    // The area limits the goal, not the current position: the agent takes a normal step from 12 to
    // 11 instead of jumping to the edge at 5.
    EXPECT_NEAR(At(outside).x, 11.f, 1e-5f);
    engine().RunFrames(20);
    EXPECT_EQ(At(outside), (Vector2{0.f, 0.f}));

    outside.Warp({-30.f, 1.f});
    // Each axis is clamped by itself: x goes from -30 to the edge at -5, and y stays 1 as it is
    // already inside.
    EXPECT_EQ(At(outside), (Vector2{-5.f, 1.f})) << "a warp lands on the walkable area";
    EXPECT_FALSE(outside.hasPath());
}

TEST_F(NavAgent, UsesTheActiveAreaOrTheEngineDefaultAndScaledTime) {
    auto& narrow = Area({0.f, 0.f}, {2.f, 2.f});
    auto& wide = Area({0.f, 0.f}, {8.f, 2.f});
    wide.gameObject().SetActive(false);
    // Speed 600 covers 10 units a frame, enough to finish a walk in one step, so x shows the right
    // edge of the area in force: 1, then 4, then 6.
    NavAgent2D& agent = Agent({0.f, 0.f}, 600.f);
    agent.SetDestination({10.f, 0.f});
    engine().Step();
    EXPECT_EQ(At(agent).x, 1.f);

    // The scene switches to the wider area of a larger map.
    narrow.gameObject().SetActive(false);
    wide.gameObject().SetActive(true);
    agent.SetDestination({10.f, 0.f});
    engine().Step();
    EXPECT_EQ(At(agent).x, 4.f);

    wide.gameObject().SetActive(false);
    // Both area objects are inactive by now, so the system's default applies.
    engine().System<platform::Navigation2D>().defaultArea = platform::Aabb2D{{-6.f, -1.f}, {6.f, 1.f}};
    agent.SetDestination({10.f, 0.f});
    engine().Step();
    EXPECT_EQ(At(agent).x, 6.f);

    engine().timeScale(0.f);
    agent.SetDestination({0.f, 0.f});
    engine().RunFrames(3);
    EXPECT_EQ(At(agent).x, 6.f) << "paused game time holds the walk";
    engine().timeScale(1.f);
    // Slowed to 1 unit a frame, so that one step from 6 towards 0 shows the walk going on at
    // normal pace once time runs again.
    agent.speed = 1.f / kFrame;
    engine().Step();
    EXPECT_NEAR(At(agent).x, 5.f, 1e-4f);
}

TEST_F(NavAgent, SwitchingTheAgentOffEndsItsWalkWithoutTheCallback) {
    NavAgent2D& agent = Agent({0.f, 0.f}, 6.f);
    int arrivals = 0;
    agent.SetDestination({1.f, 0.f}, [&arrivals] { ++arrivals; });
    engine().Step();
    agent.gameObject().SetActive(false);
    // Switched back on with no frame between, so the walk must end at the moment of switching off.
    // The agent stays at 0.1, where its single step left it.
    agent.gameObject().SetActive(true);
    EXPECT_FALSE(agent.hasPath());
    engine().RunFrames(20);
    EXPECT_EQ(arrivals, 0);
    EXPECT_NEAR(At(agent).x, 0.1f, 1e-5f);
}

TEST_F(NavAgent, AFailingArrivalCallbackIsLoggedAndEndsOnlyItsWalk) {
    platform::LogCapture capture;
    NavAgent2D& failing = Agent({0.f, 0.f}, 6.f);
    failing.gameObject().name("runner");
    NavAgent2D& other = Agent({0.f, 1.f}, 6.f);
    int arrivals = 0;
    failing.SetDestination({0.05f, 0.f}, [] { throw std::runtime_error("no way home"); });
    other.SetDestination({0.05f, 1.f}, [&arrivals] { ++arrivals; });
    // A step is 0.1 and both goals are 0.05 away, so both agents arrive in this frame. The one
    // that throws was created first.
    engine().Step();
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error,
                                 "[Navigation2D] The arrival callback of \"runner\" failed: no way home"));
    // The walk counts as finished even though its callback threw, so it is not tried again in the
    // next frame.
    EXPECT_FALSE(failing.hasPath());
    EXPECT_EQ(arrivals, 1) << "the agents after it still walk and arrive";
}

}  // namespace
