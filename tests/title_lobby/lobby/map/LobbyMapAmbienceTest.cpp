/*
 * Follows the moving scenery of the lobby map over counted frames: the pans with their layers and
 * light, the campfire, the fog, the rain and visitors, and the warning rings. The real components
 * run in an opened lobby, while the engine's random source is replaced by a scripted one. Draws
 * are queued by kind and used up in order, so they have to be queued before the step, or before
 * the opening of the lobby, that takes them. Frame counts stand for time at 60 frames a second,
 * and checks often sit just before and just after an expected moment.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/random/ScriptedRandom.h"
#include "platform/ui/Image.h"
#include "tests/support/LobbyFixture.h"
#include "title_lobby/lobby/map/CtrLobbyEnv.h"
#include "title_lobby/lobby/map/FogMove.h"
#include "title_lobby/lobby/map/LobbySwipeMap.h"
#include "title_lobby/lobby/map/WarningEffect.h"

namespace campz::test {
namespace {

class LobbyMapAmbienceTest : public LobbyFixture {
protected:
    // The engine takes ownership of the scripted source, so the raw pointer has to be taken before
    // the move and is good only while the engine keeps that source. Installing it in the
    // constructor puts it in place before OpenLobby, whose own draws then come from it as well.
    LobbyMapAmbienceTest() {
        auto scripted = std::make_unique<platform::ScriptedRandom>(7);
        random_ = scripted.get();
        driver().engine().random(std::move(scripted));
    }
    // Looks the object up on each call and dereferences the result, so the lobby must be open
    // first.
    platform::GameObject& Map() { return *platform::GameObject::Find("LobbyMap"); }
    LobbySwipeMap& swipe() { return *Map().GetComponent<LobbySwipeMap>(); }
    static float X(const platform::Ref<platform::GameObject>& object) {
        return object->transform().localPosition().x;
    }
    float MapX() { return Map().transform().localPosition().x; }

    platform::ScriptedRandom* random_ = nullptr;
};

TEST_F(LobbyMapAmbienceTest, ThePansMoveTheMapAndItsLayersByTheirDistancesAndStopAtTheirEnds) {
    OpenLobby();
    LobbySwipeMap& map = swipe();
    ASSERT_EQ(lobby().ctrMoveMap.get(), &map);
    ASSERT_TRUE(map._PanelSearch.alive());
    // The layers are checked against their own starting places, since each ends at an offset from
    // where it stood: 600, 300, 80 and 10 units while the map itself travels 1334.
    const float layers[] = {X(map.deapth_1), X(map.deapth_2), X(map.deapth_3), X(map.deapth_4)};

    lobby().ClickPlayerSearch();
    EXPECT_TRUE(map._isAnim);
    // The pan takes about half a second: at frame 29 the map is still short of its end and the
    // panel closed, at frame 31 both are done.
    driver().Run(29);
    EXPECT_FALSE(map._PanelSearch->activeSelf());
    EXPECT_GT(MapX(), -1334.f);
    driver().Run(2);
    EXPECT_FLOAT_EQ(MapX(), -1334.f);
    EXPECT_FLOAT_EQ(X(map.deapth_1), layers[0] - 600.f);
    EXPECT_FLOAT_EQ(X(map.deapth_2), layers[1] - 300.f);
    EXPECT_FLOAT_EQ(X(map.deapth_3), layers[2] - 80.f);
    EXPECT_FLOAT_EQ(X(map.deapth_4), layers[3] - 10.f);
    EXPECT_FALSE(map._isAnim);
    // The search panel opens once the last layer has settled.
    EXPECT_TRUE(map._PanelSearch->activeSelf());
    // The light gets 30 more frames, 61 since the click, before its full alpha is expected.
    driver().Run(30);
    EXPECT_FLOAT_EQ(map.rightLight->alpha(), 1.f);

    // Already on the search side: no further pan.
    map.MoveRight();
    driver().Run(40);
    EXPECT_FLOAT_EQ(MapX(), -1334.f);

    // The test calls MoveLeft directly, so it hides the panel itself; the check after the pan then
    // shows that going left does not open it again.
    map._PanelSearch->SetActive(false);
    map.MoveLeft();
    driver().Run(70);
    EXPECT_FLOAT_EQ(MapX(), 0.f);
    EXPECT_FLOAT_EQ(X(map.deapth_1), layers[0]);
    EXPECT_FLOAT_EQ(X(map.deapth_4), layers[3]);
    EXPECT_FLOAT_EQ(map.rightLight->alpha(), 0.f);
    EXPECT_FALSE(map._PanelSearch->activeSelf());

    // The guards: at 460 or beyond no pan left, at -874 or beyond none right.
    Map().transform().localPosition({460.f, 0.f, 0.f});
    map.MoveLeft();
    driver().Run(40);
    EXPECT_FLOAT_EQ(MapX(), 460.f);
    Map().transform().localPosition({-874.f, 0.f, 0.f});
    map.MoveRight();
    driver().Run(40);
    EXPECT_FLOAT_EQ(MapX(), -874.f);
    // One unit short of the limit is enough to start, and the pan then runs its full 1334 units to
    // -2207. The guard looks at where the map stands, not at where it would end.
    Map().transform().localPosition({-873.f, 0.f, 0.f});
    map.MoveRight();
    driver().Run(40);
    EXPECT_FLOAT_EQ(MapX(), -873.f - 1334.f);
}

TEST_F(LobbyMapAmbienceTest, APressOnTheMapOnlyRecordsWhereItFell) {
    OpenLobby();
    swipe().OnPointerDown({100.f, 50.f});
    // A second press while the first still counts as down does not replace the recorded place,
    // which stays at x = 100.
    swipe().OnPointerDown({300.f, 50.f});
    // Forty frames are longer than a pan takes, so a pan started by the press would show in the
    // map's position.
    driver().Run(40);
    EXPECT_TRUE(swipe()._isDown);
    EXPECT_FLOAT_EQ(swipe()._firstPos.x, 100.f);
    EXPECT_FLOAT_EQ(MapX(), 0.f);
}

TEST_F(LobbyMapAmbienceTest, TheCampfireJittersAndFadesWhileTheMapIsActiveAndStopsWhenItIsNot) {
    OpenLobby();
    LobbySwipeMap& map = swipe();
    platform::Image& fire = *map.campfire;
    const platform::Vector3 rest = map.initialPosition;
    random_->QueueInsideUnitSphere({{1.f, 0.f, 0.f}, {0.f, -1.f, 0.f}});
    driver().Run(20);
    const platform::Vector3 at = fire.transform().localPosition();
    // The offset is measured from the resting place after 20 frames, so jitters that added up
    // would leave the range of 0.05. The small extra term allows for float rounding.
    EXPECT_LE(std::abs(at.x - rest.x), 0.05f + 1e-5f);
    EXPECT_LE(std::abs(at.y - rest.y), 0.05f + 1e-5f);
    EXPECT_GE(fire.alpha(), 0.2f - 1e-5f);
    EXPECT_LE(fire.alpha(), 0.5f + 1e-5f);

    map.gameObject().SetActive(false);
    // Alpha and position are taken after the map is switched off, so what they are compared with
    // is the state in which the routine stopped.
    const float alpha = fire.alpha();
    const platform::Vector3 stopped = fire.transform().localPosition();
    driver().Run(30);
    EXPECT_FLOAT_EQ(fire.alpha(), alpha);
    EXPECT_FLOAT_EQ(fire.transform().localPosition().x, stopped.x);
    EXPECT_EQ(map.runningRoutines(), 0u);
}

TEST_F(LobbyMapAmbienceTest, FogPastItsEdgeComesBackAtTheOtherEdgeInTheBandWithANewSpeed) {
    OpenLobby();
    platform::GameObject& object = platform::GameObject::Create("Fog");
    FogMove& fog = object.AddComponent<FogMove>();
    fog.isLeft = true;
    object.transform().position({-10.5f, 0.f, 3.f});
    fog.posZ = 3.f;
    // The height is drawn first and the speed second; swapped, the fog would land at 0.75 with a
    // speed of -4.7.
    random_->QueueRangeFloat({-4.7f, 0.75f});
    driver().Step();
    const platform::Vector3 at = object.transform().position();
    // The fog is put at the right edge, x = 10, and still moves in the same step with its new
    // speed: 10 - 0.75 / 60 = 9.9875.
    EXPECT_NEAR(at.x, 10.f - 0.75f / 60.f, 1e-4f);
    EXPECT_FLOAT_EQ(at.y, -4.7f);
    EXPECT_FLOAT_EQ(at.z, 3.f);
    EXPECT_FLOAT_EQ(fog.speed, 0.75f);

    fog.isLeft = false;
    object.transform().position({10.2f, 0.f, 3.f});
    random_->QueueRangeFloat({4.f, 0.5f});
    driver().Step();
    // The mirrored case: from the left edge, -10 + 0.5 / 60 is about -9.9917.
    EXPECT_NEAR(object.transform().position().x, -10.f + 0.5f / 60.f, 1e-4f);
    EXPECT_FLOAT_EQ(object.transform().position().y, 4.f);
}

TEST_F(LobbyMapAmbienceTest, RainShowsOnADrawBelowThreeTenthsAndACrowOrBirdsVisitForFiveSeconds) {
    // The lobby's first draws: rain, then the wait before the first visit and the crow-or-birds draw.
    random_->QueueValue01({0.29f, 0.2f, 0.7f});
    // The two fog sprites of the map draw their speeds first.
    random_->QueueRangeFloat({0.6f, 0.6f, 3.f, 4.f});
    // Of the queued values, 0.29 gives the rain, 0.2 makes the first visitor the crow and 0.7 the
    // second one the birds. The 3 and 4 are the waits in seconds before the two visits.
    OpenLobby();
    CtrLobbyEnv& env = *platform::GameObject::Find("LobbyMap/LobbyEnv")->GetComponent<CtrLobbyEnv>();
    EXPECT_TRUE(env.objRain->activeSelf());
    driver().Run(3 * 60 + 1);
    EXPECT_TRUE(env._bCrow);
    EXPECT_TRUE(env.objCrow->activeSelf());
    EXPECT_FALSE(env.objBirds->activeSelf());
    driver().Run(5 * 60);
    EXPECT_FALSE(env.objCrow->activeSelf());
    // The second wait of four seconds starts when the crow has left. The 30 spare frames put the
    // check well inside the birds' visit of five seconds.
    driver().Run(4 * 60 + 30);
    EXPECT_FALSE(env._bCrow);
    EXPECT_TRUE(env.objBirds->activeSelf());
}

TEST_F(LobbyMapAmbienceTest, NoRainOnADrawOfThreeTenths) {
    // The limit itself is already dry: rain needs a draw strictly below 0.3.
    random_->QueueValue01({0.3f});
    OpenLobby();
    EXPECT_FALSE(
        platform::GameObject::Find("LobbyMap/LobbyEnv")->GetComponent<CtrLobbyEnv>()->objRain->activeSelf());
}

TEST_F(LobbyMapAmbienceTest, TheWarningRingsPulseHalfASecondApartAndResetWhenDisabled) {
    OpenLobby();
    platform::GameObject& object = *Map().FindChild("WarningEffect");
    WarningEffect& rings = *object.GetComponent<WarningEffect>();
    object.SetActive(true);
    // One frame before the half second the first ring has grown and begun to fade, while the
    // second still rests at scale 1.
    driver().Run(29);
    const float first = rings.redCircle_01->transform().localScale().x;
    EXPECT_GT(first, 1.f);
    EXPECT_FLOAT_EQ(rings.redCircle_02->transform().localScale().x, 1.f);
    EXPECT_LT(rings.redCircle_01->alpha(), 1.f);
    driver().Run(31);
    EXPECT_GT(rings.redCircle_02->transform().localScale().x, 1.f);
    // Repeating: after the first pulse the ring starts small again.
    driver().Run(10);
    // At frame 70 the ring is smaller than it was at frame 29; as it grows during a pulse, a new
    // pulse must have begun.
    EXPECT_LT(rings.redCircle_01->transform().localScale().x, first);

    object.SetActive(false);
    // No frame runs between the switch-off and these checks, so the reset has to happen in the
    // disabling itself.
    for (const platform::Ref<platform::Image>* ring : {&rings.redCircle_01, &rings.redCircle_02}) {
        EXPECT_FLOAT_EQ((*ring)->transform().localScale().x, 1.f);
        EXPECT_FLOAT_EQ((*ring)->alpha(), 1.f);
    }
    driver().Run(30);
    EXPECT_FLOAT_EQ(rings.redCircle_01->transform().localScale().x, 1.f);
}

}  // namespace
}  // namespace campz::test
