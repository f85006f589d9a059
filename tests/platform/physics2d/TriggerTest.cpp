/*
 * Steps the engine one frame at a time and compares the enter, stay and exit calls that trigger
 * receivers get with the expected lines, in order. Listeners write into one log shared through the
 * fixture, and Frame runs a step and takes out what that step wrote. Moves and switches made
 * between two steps therefore show up in the next Frame. Pairs come in enable order, and within a
 * pair the object enabled earlier is called first.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/TriggerReceiver2D.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::Behaviour;
using platform::BoxCollider2D;
using platform::CircleCollider2D;
using platform::Collider2D;
using platform::GameObject;
using platform::Vector3;

// Writes "<object> enter|stay|exit <other object>" for each call.
class Listener : public Behaviour, public platform::TriggerReceiver2D {
public:
    // Not owned. It has to be set before the first call arrives, since Write follows it without a
    // check.
    std::vector<std::string>* log = nullptr;
    bool disableOwnColliderOnEnter = false;

    void OnTriggerEnter2D(Collider2D& other) override {
        // Written before the collider is switched off, so the log shows the call that caused it.
        Write("enter", other);
        if (disableOwnColliderOnEnter) {
            gameObject().GetComponent<Collider2D>()->enabled(false);
        }
    }
    void OnTriggerStay2D(Collider2D& other) override { Write("stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Write("exit", other); }

private:
    void Write(const char* what, Collider2D& other) {
        log->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
    }
};

class Trigger : public campz::test::EngineFixture {
protected:
    // Objects made without a listener still form pairs but write nothing, which keeps the expected
    // lines to one side.
    GameObject& Make(const std::string& name, float x, bool trigger, bool listens = true) {
        GameObject& object = GameObject::Create(name);
        object.transform().position({x, 0.f, 0.f});
        object.AddComponent<CircleCollider2D>().isTrigger = trigger;
        if (listens) {
            object.AddComponent<Listener>().log = &log;
        }
        return object;
    }
    // The log of one frame, emptied.
    std::vector<std::string> Frame() {
        engine().Step();
        std::vector<std::string> frame;
        // The swap leaves the shared log empty, so lines from one frame never appear in the next.
        frame.swap(log);
        return frame;
    }
    using Lines = std::vector<std::string>;
    std::vector<std::string> log;
};

TEST_F(Trigger, EnterFiresOnceOnBothObjectsThenStaysThenExits) {
    GameObject& player = Make("player", 5.f, false);
    Make("gate", 0.f, true);
    EXPECT_EQ(Frame(), Lines{});

    player.transform().position({0.5f, 0.f, 0.f});
    EXPECT_EQ(Frame(), (Lines{"player enter gate", "gate enter player"}));
    EXPECT_EQ(Frame(), (Lines{"player stay gate", "gate stay player"}));
    player.transform().position({0.7f, 0.f, 0.f});
    EXPECT_EQ(Frame(), (Lines{"player stay gate", "gate stay player"})) << "moving inside enters nothing";
    // One pair counts once, although two receivers hear about it.
    EXPECT_EQ(engine().System<platform::Physics2D>().triggerOverlapCount(), 1u);

    player.transform().position({5.f, 0.f, 0.f});
    EXPECT_EQ(Frame(), (Lines{"player exit gate", "gate exit player"}));
    EXPECT_EQ(Frame(), Lines{});
    player.transform().position({0.f, 0.f, 0.f});
    EXPECT_EQ(Frame(), (Lines{"player enter gate", "gate enter player"})) << "a new overlap enters again";
}

TEST_F(Trigger, ATeleportOutAndBackBetweenStepsIsNoNewOverlapButAStepAwayIs) {
    GameObject& player = Make("player", 0.f, false);
    Make("box", 0.f, true, false);
    EXPECT_EQ(Frame(), Lines{"player enter box"});

    // Both moves come before the next step, which finds the player where it was and carries the
    // pair on as a stay.
    player.transform().position({50.f, 0.f, 0.f});
    player.transform().position({0.f, 0.f, 0.f});
    EXPECT_EQ(Frame(), Lines{"player stay box"}) << "steps see where objects are, not where they went";

    player.transform().position({50.f, 0.f, 0.f});
    EXPECT_EQ(Frame(), Lines{"player exit box"});
    player.transform().position({0.2f, 0.f, 0.f});
    EXPECT_EQ(Frame(), Lines{"player enter box"});
}

TEST_F(Trigger, DisableEnableOrDeactivateActivateWithinAFrameEntersAgain) {
    GameObject& player = Make("player", 0.f, false);
    GameObject& zone = Make("zone", 0.f, true, false);
    EXPECT_EQ(Frame(), Lines{"player enter zone"});

    auto* collider = zone.GetComponent<Collider2D>();
    // Unlike the teleport, switching the collider off ends the pair even though the shapes overlap
    // again by the next step. The exit of the old pair comes before the enter of the new one.
    collider->enabled(false);
    collider->enabled(true);
    EXPECT_EQ(Frame(), (Lines{"player exit zone", "player enter zone"}));

    zone.SetActive(false);
    EXPECT_EQ(Frame(), Lines{"player exit zone"});
    // The exit is given once; a zone that stays inactive causes no more calls.
    EXPECT_EQ(Frame(), Lines{});
    zone.SetActive(true);
    EXPECT_EQ(Frame(), Lines{"player enter zone"});

    // A pooled object put away and taken out again in one frame.
    player.SetActive(false);
    player.SetActive(true);
    EXPECT_EQ(Frame(), (Lines{"player exit zone", "player enter zone"}));
}

TEST_F(Trigger, PairsNeedATriggerAndTwoObjectsAndAllowedLayers) {
    Make("solid a", 0.f, false);
    Make("solid b", 0.5f, false);
    GameObject& both = GameObject::Create("both");
    both.AddComponent<CircleCollider2D>().isTrigger = true;
    both.AddComponent<BoxCollider2D>();
    // Placed at x = 20, away from the two solids, so the only pair it could form is between its
    // own two colliders.
    both.transform().position({20.f, 0.f, 0.f});
    both.AddComponent<Listener>().log = &log;
    EXPECT_EQ(Frame(), Lines{}) << "two solids, and a trigger on its own object's solid";

    GameObject& bullet = Make("bullet", 0.2f, true);
    bullet.layer(3);
    engine().System<platform::Physics2D>().IgnoreLayerCollision(3, 0);
    // Set as (3, 0) and read as (0, 3): the rule holds for both orders of the layers.
    EXPECT_TRUE(engine().System<platform::Physics2D>().GetIgnoreLayerCollision(0, 3));
    EXPECT_EQ(Frame(), Lines{});
    engine().System<platform::Physics2D>().IgnoreLayerCollision(3, 0, false);
    // The overlap was there all along, but no pair was formed while the layers were ignored, so
    // lifting the rule gives enter and not stay.
    EXPECT_EQ(Frame(), (Lines{"solid a enter bullet", "bullet enter solid a", "solid b enter bullet",
                              "bullet enter solid b"}));
}

TEST_F(Trigger, AReceiverThatDisablesItsZoneOnEnterIsHitOnce) {
    // A damage area that switches itself off at the first touch, touched by two colliders at once.
    GameObject& area = Make("area", 0.f, true);
    area.GetComponent<Listener>()->disableOwnColliderOnEnter = true;
    Make("player", 0.1f, false, false);
    Make("decoy", -0.1f, false, false);

    // The area's pair with the player is handled first, and its receiver disables the collider
    // during that call. The pair with the decoy was already overlapping but must then be skipped,
    // or one touch would count twice.
    EXPECT_EQ(Frame(), Lines{"area enter player"});
    EXPECT_EQ(Frame(), Lines{"area exit player"}) << "the entered pair ends; the skipped one never began";
    area.GetComponent<Collider2D>()->enabled(true);
    // The area is now last in enable order, yet the player still comes before the decoy and is
    // again the one that is hit.
    EXPECT_EQ(Frame(), Lines{"area enter player"}) << "enabled again at its next damage window";
}

TEST_F(Trigger, AFailingReceiverIsLoggedAndOthersStillHear) {
    class Throwing : public Behaviour, public platform::TriggerReceiver2D {
    public:
        void OnTriggerEnter2D(Collider2D&) override { throw std::runtime_error("boom"); }
    };
    // Made before "b", so its receiver throws first and the line from "b" proves that the second
    // call of the pair still happens.
    GameObject& a = Make("a", 0.f, true, false);
    a.AddComponent<Throwing>();
    Make("b", 0.f, false);
    platform::LogCapture capture;
    EXPECT_EQ(Frame(), Lines{"b enter a"});
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "boom"));
}

TEST_F(Trigger, DestroyedPartnersEndTheirPairsQuietly) {
    Make("player", 0.f, false);
    GameObject& box = Make("box", 0.f, true);
    EXPECT_EQ(Frame().size(), 2u);
    // The object lives until the end of the next step, so that step still reports a stay.
    // Afterwards the pair is dropped without an exit call, and box must not be used any more.
    platform::Object::Destroy(box);
    EXPECT_EQ(Frame(), (Lines{"player stay box", "box stay player"}))
        << "destruction lands at the frame's end";
    EXPECT_EQ(Frame(), Lines{});
    EXPECT_EQ(engine().System<platform::Physics2D>().triggerOverlapCount(), 0u);
}

TEST_F(Trigger, AColumnOfObjectsPairsOnlyWithItsNeighboursInEnableOrder) {
    // One column along y, made top to bottom: every object shares its x range with every other, but
    // each trigger meets only the solids next to it.
    for (int i = 5; i >= 0; --i) {
        // Even numbers are triggers and odd ones solids, so neighbours always form a valid kind of
        // pair. They stand 0.9 apart, and the next trigger or solid of the same kind 1.8.
        GameObject& object = Make((i % 2 == 0 ? "zone " : "body ") + std::to_string(i), 0.f, i % 2 == 0);
        object.transform().position({0.f, 0.9f * static_cast<float>(i), 0.f});
    }
    // Five neighbouring pairs give ten lines. They run from 5 down to 0 because the objects were
    // made in that order.
    EXPECT_EQ(Frame(), (Lines{"body 5 enter zone 4", "zone 4 enter body 5", "zone 4 enter body 3",
                              "body 3 enter zone 4", "body 3 enter zone 2", "zone 2 enter body 3",
                              "zone 2 enter body 1", "body 1 enter zone 2", "body 1 enter zone 0",
                              "zone 0 enter body 1"}));
}

}  // namespace
