/*
 * Runs the title's moving parts frame by frame and reads back positions, volumes, names and alpha
 * values. The car tests open the whole title with its login held and reach the car through the
 * title control. The scenery tests build a lone object in a bare screen driver and feed it queued
 * random draws, so the draws must be queued, and the fields set, before the object goes active or
 * meets its trigger. Moments in time are mostly pinned from both sides, by a check a few frames
 * early and another just after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game_state/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/SmoothDamp.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "tests/title_lobby/title/CtrTitleFixture.h"
#include "title_lobby/title/CarControl.h"
#include "title_lobby/title/IntroMapControl.h"
#include "title_lobby/title/LightningBolt.h"
#include "title_lobby/title/ObjectMove.h"
#include "title_lobby/title/Objects.h"
#include "title_lobby/title/TextAnimation.h"

namespace campz::test {
namespace {

// Length of one driver frame in seconds. The expected moves below are built from it: a speed of 6
// shifts a tile by 0.1 in a frame.
constexpr float kStep = 1.f / 60.f;

// The scene's car on the title held at its login.
class TitleCarTest : public CtrTitleFixture {
protected:
    void OpenHeldTitle() {
        // Set ahead of OpenTitle so that the title finds the login held from its first frame.
        account().holdLogin = true;
        OpenTitle();
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(title()->_CarControl.alive());
    }
    CarControl& car() { return *title()->_CarControl; }
    platform::Transform& Of(const platform::Ref<platform::GameObject>& object) { return object->transform(); }
};

TEST_F(TitleCarTest,
       TheCarRollsInAndCallsTheLogoUpASecondAfterItStartsWhileTheEngineFadesInUnlessMusicIsMuted) {
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted);
        Restart();
        // Written after Restart and before the title opens, so the car finds the setting when it
        // starts.
        driver().engine().preferences().SetInt(std::string(CarControl::kMusicMutedKey), muted ? 1 : 0);
        OpenHeldTitle();
        // 58 frames end at 0.97 s and two more reach 1 s, so the logo must appear within that gap.
        driver().Run(58);
        EXPECT_FALSE(title()->titleAnim->activeSelf());
        const float midway = Of(car().carPos).position().x;
        EXPECT_GT(midway, -12.f);
        EXPECT_LT(midway, CarControl::kRollInX);
        driver().Run(2);
        EXPECT_TRUE(title()->titleAnim->activeSelf());
        driver().Run(20);
        EXPECT_FALSE(driver().Lines("sound title_sfx_title_in").empty());
        const float fading = car().carSound->volume();
        // At frame 80, or 1.33 s, an unmuted engine must be strictly between silent and full. For
        // a muted one this line accepts either end, and the volume check after the next run
        // narrows it to 0.
        EXPECT_EQ(fading > 0.f && fading < 1.f, !muted) << fading;
        driver().Run(110);
        EXPECT_FLOAT_EQ(Of(car().carPos).position().x, CarControl::kRollInX);
        EXPECT_EQ(car().carSound->volume(), muted ? 0.f : 1.f);
        // Holds for both settings: muting keeps the volume at 0 but leaves the source playing.
        EXPECT_TRUE(car().carSound->isPlaying());
    }
}

TEST_F(TitleCarTest, TheBodyShakesInPairsWhileTheEngineRunsAndTheCarFollowsItsTargetDampedWithTurningWheels) {
    OpenHeldTitle();
    // A rise of 0.005 over 0.1 s, 0.15 s apart.
    driver().Run(8);
    // Frame 8 is 0.133 s, after the first rise ended at 0.1 s and before the second begins at 0.15
    // s.
    EXPECT_NEAR(Of(car().carBody).localPosition().y, 0.005f, 1e-6f);
    driver().Run(9);
    // Frame 17 is 0.283 s. The second rise ran from 0.15 to 0.25 s, giving 2 x 0.005 = 0.01, and
    // the next move is not due until 0.3 s.
    EXPECT_NEAR(Of(car().carBody).localPosition().y, 0.01f, 1e-6f);
    car().isEngineMotionOn = false;
    // Gives a move already under way a second to finish; after that the height must not change at
    // all, hence the exact comparison.
    driver().Run(60);
    const float settled = Of(car().carBody).localPosition().y;
    driver().Run(60);
    EXPECT_EQ(Of(car().carBody).localPosition().y, settled);

    for (int frame = 0; frame < 10; ++frame) {
        const platform::Vector3 from = Of(car().myCar).position();
        // The aim joins two objects: x and z come from the target, y from the shaking body, so the
        // car takes up the shake through the damping.
        const platform::Vector3 aim{Of(car().carPos).position().x, Of(car().carBody).position().y,
                                    Of(car().carPos).position().z};
        // A copy of the velocity from before the step, so the expected place is worked out from
        // the car's own input and the car's state is left alone.
        platform::Vector3 velocity = car()._velocity;
        const float wheel = Of(car().frontWheel).localEulerZ();
        driver().Step();
        const platform::Vector3 expected = platform::SmoothDamp(from, aim, velocity, 1.f, kStep);
        EXPECT_NEAR(Of(car().myCar).position().x, expected.x, 1e-5f);
        EXPECT_NEAR(Of(car().myCar).position().y, expected.y, 1e-5f);
        EXPECT_NEAR(Of(car().frontWheel).localEulerZ(), wheel - car().rotateSpeed * kStep, 1e-3f);
    }

    // Far down the road the body goes.
    platform::Tween::Kill(Of(car().carPos));
    // With the target's tween killed nothing animates it back, and giving target and car the same
    // x keeps the damping from pulling the car off 16 during the step.
    Of(car().carPos).position({16.f, 0.f, 0.f});
    Of(car().myCar).position({16.f, 0.f, 0.f});
    driver().Step();
    EXPECT_FALSE(car().carBody->activeSelf());
}

TEST_F(TitleCarTest, LeavingTheTitleStopsTheEngineAndItsFadeForGood) {
    OpenHeldTitle();
    driver().Run(30);
    // Without a fade already under way, the zero volumes below would prove nothing.
    ASSERT_GT(car().carSound->volume(), 0.f);
    title()->PlayGame();
    EXPECT_EQ(car().carSound->volume(), 0.f);
    EXPECT_FALSE(car().carSound->isPlaying());
    driver().Run(60);
    // The title or its car may be gone a second after leaving, so the volume is read again only if
    // both still exist.
    if (title() != nullptr && title()->_CarControl.alive()) {
        EXPECT_EQ(car().carSound->volume(), 0.f);
    }
}

// The scenery's pieces on their own, on the scripted random source.
class TitleSceneryTest : public ::testing::Test {
protected:
    // The driver takes ownership of the scripted source and random refers to it inside the engine.
    // Members are built in declaration order, so driver has to stay declared before random.
    TitleSceneryTest()
        : driver(ScreenOptions{}, std::make_unique<platform::ScriptedRandom>(1)),
          random(static_cast<platform::ScriptedRandom&>(driver.engine().random())) {
        SoundManager::Instance()->IsSoundPreloaded(true);
    }

    ScreenDriver driver;
    platform::ScriptedRandom& random;
    std::vector<platform::Ref<platform::GameObject>> spawned;
};

TEST_F(TitleSceneryTest, TheRoadMovesEveryTileThenWrapsLayerByLayerAFirstAndSpawnsAtItsDrawnTimesAndPlaces) {
    for (const char* path : {"T/obj0", "T/obj1", "T/obj2", "T/car0", "T/car1"}) {
        // The templates carry no component that moves them, so a copy stays where it was spawned
        // and can be read frames later. The path is captured by value because the callback runs
        // after the loop has ended.
        driver.engine().templates().Register(path, [this, path](platform::GameObject& root) {
            root.name(path);
            spawned.emplace_back(root);
        });
    }
    platform::GameObject& root = platform::GameObject::Create("IntroMap");
    // Kept inactive while the fields, tiles and draws are prepared, so the road starts with all of
    // them in place.
    root.SetActive(false);
    IntroMapControl& road = root.AddComponent<IntroMapControl>();
    road.mapSpeed = {6.f, 6.f, 1.f, 2.f, 3.f, 4.f};
    road.objects = {"T/obj0", "T/obj1", "T/obj2"};
    road.objectCar = {"T/car0", "T/car1"};
    // Start x of tiles A and B, layer by layer. With a move of 0.1, A of the first layer goes from
    // -25.95 to -26.05 and wraps, both tiles of the second layer wrap, and the other four layers
    // just move.
    const float starts[6][2] = {{-25.95f, 0.f}, {-26.5f, -27.f}, {0.f, 25.96f},
                                {0.f, 25.96f},  {0.f, 25.96f},   {0.f, 25.96f}};
    platform::Ref<platform::GameObject>* tiles[6][2] = {
        {&road.Map_01_A, &road.Map_01_B}, {&road.Map_02_A, &road.Map_02_B}, {&road.Map_03_A, &road.Map_03_B},
        {&road.Map_04_A, &road.Map_04_B}, {&road.Map_05_A, &road.Map_05_B}, {&road.Map_06_A, &road.Map_06_B}};
    for (int k = 0; k < 6; ++k) {
        for (int t = 0; t < 2; ++t) {
            platform::GameObject& tile = platform::GameObject::Create("tile", &root);
            tile.transform().position({starts[k][t], 1.f, 2.f});
            *tiles[k][t] = tile;
        }
    }
    // The roadside wait, the car's template and wait; then the roadside side, template, height and next wait.
    random.QueueRangeFloat({0.5f, 2.f, -3.f, 10.f});
    // Order counts within each kind of draw. The integers are the car template 1, the roadside
    // side 0 and the roadside template 2; the floats are the roadside wait 0.5, the car wait 2,
    // the height -3 and the next roadside wait 10.
    random.QueueRangeInt({1, 0, 2});
    root.SetActive(true);
    driver.Step();

    const auto x = [&](int k, int t) { return (*tiles[k][t])->transform().position().x; };
    EXPECT_NEAR(x(0, 0), -0.1f + 25.96f, 1e-4f);  // after its partner had moved
    EXPECT_NEAR(x(0, 1), -0.1f, 1e-4f);
    // A moves to -26.6 and B to -27.1. A then lands at -27.1 + 25.96 = -1.14 and B at -1.14 +
    // 25.96 = 24.82; measured from A's place before its wrap, B would come out at -0.64.
    EXPECT_NEAR(x(1, 0), -27.1f + 25.96f, 1e-4f);  // A first, then B behind the new A
    EXPECT_NEAR(x(1, 1), -27.1f + 25.96f + 25.96f, 1e-4f);
    for (int k = 2; k < 6; ++k) {
        EXPECT_NEAR(x(k, 0), -road.mapSpeed[static_cast<std::size_t>(k)] * kStep, 1e-5f);
    }
    EXPECT_EQ((*tiles[0][0])->transform().position().y, 1.f);

    // Frame 29 is 0.483 s and frame 31 is 0.517 s, on either side of the 0.5 s wait.
    driver.Run(28);
    EXPECT_TRUE(spawned.empty());
    driver.Run(2);
    ASSERT_EQ(spawned.size(), 1U);
    EXPECT_EQ(spawned[0]->name(), "T/obj2(Clone)");
    const platform::Vector3 kerb = spawned[0]->transform().position();
    EXPECT_EQ(kerb.x, 8.85f);
    EXPECT_EQ(kerb.y, -3.f);
    EXPECT_EQ(kerb.z, -0.14f);
    // Frame 121 is 2.02 s, just past the car's wait of 2 s.
    driver.Run(90);
    ASSERT_EQ(spawned.size(), 2U);
    EXPECT_EQ(spawned[1]->name(), "T/car1(Clone)");
    EXPECT_EQ(spawned[1]->transform().position().y, 0.f);
    EXPECT_EQ(spawned[1]->transform().position().z, -0.14f);

    root.SetActive(false);
    // The next roadside object would be due at about 10.5 s and this run ends at about 12 s, so an
    // unchanged count shows that deactivating the road stops its spawning.
    driver.Run(600);
    EXPECT_EQ(spawned.size(), 2U);
}

TEST_F(TitleSceneryTest, ARoadsideObjectSlidesLeftAndIsGoneAfterOneAndAHalfSeconds) {
    platform::GameObject& sign = platform::GameObject::Create("Sign");
    sign.AddComponent<Objects>();
    // The Ref can still be asked once the object is destroyed, when the plain reference may no
    // longer be used.
    const platform::Ref<platform::GameObject> alive(sign);
    driver.Step();
    EXPECT_NEAR(sign.transform().position().x, -15.f * kStep, 1e-5f);
    // Frame 89 is 1.483 s and frame 91 is 1.517 s.
    driver.Run(88);
    EXPECT_TRUE(alive.alive());
    driver.Run(2);
    EXPECT_FALSE(alive.alive());
}

TEST_F(TitleSceneryTest, ALooseObjectIsPushedAfterThreeSecondsAndOnlyTheCarsBodyKnocksIt) {
    platform::GameObject& loose = platform::GameObject::Create("Loose");
    loose.SetActive(false);
    loose.AddComponent<platform::BoxCollider2D>();
    platform::Rigidbody2D& body = loose.AddComponent<platform::Rigidbody2D>();
    // Starts without gravity, so a scale of 0.5 later on is the mark of a knock.
    body.gravityScale = 0.f;
    loose.AddComponent<ObjectMove>();
    loose.SetActive(true);
    // Ends at 2.97 s, before the push; ten more frames reach 3.13 s.
    driver.Run(178);
    EXPECT_EQ(body.velocity.x, 0.f);
    driver.Run(10);
    EXPECT_LT(body.velocity.x, -0.3f);

    platform::GameObject& other = platform::GameObject::Create("Car_Wheel");
    other.AddComponent<platform::BoxCollider2D>();
    // The loose object is already sliding, so the collider is put at its current place to overlap
    // it in the next step. The car below is placed the same way, and what sets the two apart is
    // the name.
    other.transform().position(loose.transform().position());
    driver.Step();
    EXPECT_EQ(body.gravityScale, 0.f);

    // The draw for the knock's upward speed, which must be waiting before the step in which the
    // colliders meet.
    random.QueueRangeFloat({0.4f});
    platform::GameObject& car = platform::GameObject::Create(std::string(ObjectMove::kCarBody));
    car.AddComponent<platform::BoxCollider2D>();
    car.transform().position(loose.transform().position());
    driver.Step();
    EXPECT_EQ(body.gravityScale, 0.5f);
    EXPECT_FLOAT_EQ(body.velocity.y, 0.4f);
    // The spin is -0.1 radians a second, compared in degrees: about -5.73.
    EXPECT_NEAR(body.angularVelocity, -0.1f * 57.29578f, 1e-3f);
}

TEST_F(TitleSceneryTest, TheCaptionTypesALetterEveryFiftiethOfASecondWithAClickAfterFourSecondsThenFades) {
    platform::GameObject& caption = platform::GameObject::Create("Caption");
    caption.SetActive(false);
    platform::Text& text = caption.AddComponent<platform::Text>();
    TextAnimation& typing = caption.AddComponent<TextAnimation>();
    caption.SetActive(true);
    const std::string full = typing.middleT;
    const int n = static_cast<int>(full.size());
    driver.Run(240);
    EXPECT_EQ(text.text(), "");
    driver.Step();
    EXPECT_EQ(text.text(), "2");
    // Three frames are 0.05 s, one letter's wait, so 15 frames add five letters to the first.
    driver.Run(3 * 5);
    EXPECT_EQ(text.text(), full.substr(0, 6));
    driver.Run(3 * (n - 6));
    EXPECT_EQ(text.text(), full);
    EXPECT_EQ(driver.Lines("sound intro_button").size(), static_cast<std::size_t>(n));
    // 2 s after the last letter's wait it fades over 1 s: gone 4 + 0.05·n + 3 s after the start.
    driver.Run(120);
    // Counted in frames from the start, the last letter falls on 238 + 3n and the fade runs from
    // 361 + 3n to 421 + 3n. The three checks stand at 358, 388 and 423 + 3n: before, within and
    // after it.
    EXPECT_EQ(text.alpha(), 1.f);
    driver.Run(30);
    EXPECT_GT(text.alpha(), 0.f);
    EXPECT_LT(text.alpha(), 1.f);
    driver.Run(35);
    EXPECT_EQ(text.alpha(), 0.f);
}

TEST_F(TitleSceneryTest, ABoltStrikesAtADrawnPlaceMirroredOnAHighDrawAndFadesOverItsDrawnTime) {
    platform::GameObject& bolt = platform::GameObject::Create("Bolt");
    bolt.SetActive(false);
    platform::SpriteRenderer& sprite = bolt.AddComponent<platform::SpriteRenderer>();
    sprite.alpha(0.f);
    bolt.AddComponent<LightningBolt>();
    // The draws 4 and 5 sit on either side of the mirroring limit: 4 keeps the x scale at 1, while
    // 5 and 7 turn it to -1.
    const struct {
        float x;
        int mirror;
        float fade;
        float scaleX;
    } cases[] = {{3.5f, 7, 0.2f, -1.f}, {-2.f, 4, 0.5f, 1.f}, {0.f, 5, 0.3f, -1.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        // The place is drawn before the fade time, and both are drawn as the bolt goes active, so
        // they are queued first.
        random.QueueRangeFloat({c.x, c.fade});
        random.QueueRangeInt({c.mirror});
        bolt.SetActive(true);
        // Read without a frame in between: activation alone places, mirrors and lights the bolt.
        EXPECT_EQ(bolt.transform().localPosition().x, c.x);
        EXPECT_EQ(bolt.transform().localScale().x, c.scaleX);
        EXPECT_EQ(sprite.alpha(), 1.f);
        // A fade of 0.2 s is 12 frames, so the bolt must still show at frame 10 and be gone at
        // frame 13.
        driver.Run(static_cast<int>(c.fade * 60.f) - 2);
        EXPECT_GT(sprite.alpha(), 0.f);
        driver.Run(3);
        EXPECT_EQ(sprite.alpha(), 0.f);
        // Switched off so that the next case can activate it again and set off a new strike.
        bolt.SetActive(false);
    }
}

}  // namespace
}  // namespace campz::test
