/*
 * Runs small screen components on a driver's engine and checks what they leave behind, such as
 * scene loads, canvas matching, frame rates and positions. Results are read from the components
 * themselves or from the lines the driver records, which is where loading screens, warnings and
 * sounds show up. Where a component needs neighbours or fields in place first, its object stays
 * inactive until they are set. Random points come from a scripted source, which makes the expected
 * positions exact.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/enemy/MgrEnermy.h"
#include "game_state/sound/SoundManager.h"
#include "platform/device/Screen.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Text.h"
#include "tests/support/ScreenDriver.h"
#include "title_lobby/lobby/MgrPopupObject.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "title_lobby/util/ChangeScene.h"
#include "title_lobby/util/CirclePos.h"
#include "title_lobby/util/CloseOnClick.h"
#include "title_lobby/util/CtrCanvasUI.h"
#include "title_lobby/util/FPSCounter.h"
#include "title_lobby/util/SetEventSystem.h"
#include "title_lobby/util/SetZPos.h"

namespace campz::test {
namespace {

class ScreenUtilitiesTest : public ::testing::Test {
protected:
    ScreenUtilitiesTest()
        : driver(ScreenOptions{}, std::make_unique<platform::ScriptedRandom>(1)),
          random(static_cast<platform::ScriptedRandom&>(driver.engine().random())) {
        SoundManager::Instance()->IsSoundPreloaded(true);
    }

    platform::Screen& screen() { return driver.engine().System<platform::Screen>(); }

    // Must stay declared before random: members are built in declaration order, and random is
    // bound to the source inside this driver's engine. The constructor's cast holds because it
    // hands the driver a ScriptedRandom.
    ScreenDriver driver;
    platform::ScriptedRandom& random;
};

TEST_F(ScreenUtilitiesTest, ChangeSceneLoadsBehindTheLoadingScreenAndAnEmptyNameLoadsNothing) {
    driver.engine().sceneRegistry().Register("Target", [](platform::Scene&) {});
    driver.Run(2);
    // Taken as a baseline, so that loading screens already recorded do not count against the empty
    // name.
    const std::size_t scenes = driver.Lines("| loading screen").size();
    ChangeScene& nowhere = platform::GameObject::Create("btnNowhere").AddComponent<ChangeScene>();
    nowhere.ClickChangeScene();
    // Long enough for a load that starts some frames late to show up in the lines.
    driver.Run(120);
    EXPECT_EQ(driver.Lines("| loading screen").size(), scenes);
    EXPECT_FALSE(driver.Lines("log warning [ChangeScene] No scene named on btnNowhere").empty());

    ChangeScene& button = platform::GameObject::Create("btnTarget").AddComponent<ChangeScene>();
    button.strScene = "Target";
    button.ClickChangeScene();
    ASSERT_TRUE(driver.RunUntilScene("Target"));
    EXPECT_FALSE(driver.Lines("scene Target | loading screen on").empty());
}

TEST_F(ScreenUtilitiesTest, TheCanvasMatchesTheHeightOfAWideScreenAndTheWidthOfANarrowOne) {
    const struct {
        platform::Vector2 size;
        float match;
    } cases[] = {
        {{1920.f, 1080.f}, 1.f}, {{2048.f, 1536.f}, 0.f}, {{1000.f, 570.f}, 1.f}, {{1000.f, 571.f}, 0.f}};
    // The ratio is height over width: 1080 / 1920 = 0.5625 and 570 / 1000 = 0.57 match the height,
    // while 571 / 1000 = 0.571 and 1536 / 2048 = 0.75 match the width. So 0.57 still counts as
    // wide.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.x);
        screen().size(c.size);
        platform::GameObject& canvas = platform::GameObject::Create("Canvas");
        canvas.SetActive(false);
        platform::CanvasScaler& scaler = canvas.AddComponent<platform::CanvasScaler>();
        // Neither expected result is 0.5, so a fitter that left the scaler alone would fail every
        // case.
        scaler.matchWidthOrHeight(0.5f);
        CtrCanvasUI& fitter = canvas.AddComponent<CtrCanvasUI>();
        canvas.SetActive(true);
        // The rate is there as soon as the object is activated; the match is read only after a
        // step.
        EXPECT_FLOAT_EQ(fitter.rate, c.size.y / c.size.x);
        driver.Step();
        EXPECT_EQ(scaler.matchWidthOrHeight(), c.match);
    }
}

TEST_F(ScreenUtilitiesTest, TheFrameCounterShowsItsRateTheRecordsLowestAndAverageAndTheLivingEnemies) {
    platform::GameObject& enemies = platform::GameObject::Create("MgrEnermy");
    MgrEnermy& mgr = enemies.AddComponent<MgrEnermy>();
    // Only its counters: no battle starts.
    mgr.enabled(false);
    // The overlay shows the difference of these two counters, 7 - 3 = 4.
    mgr.countEnermy = 7;
    mgr.countEnermyKill = 3;
    platform::GameObject& overlay = platform::GameObject::Create("FPS");
    overlay.SetActive(false);
    FPSCounter& counter = overlay.AddComponent<FPSCounter>();
    counter.textFPS = overlay.AddComponent<platform::Text>();
    overlay.SetActive(true);
    // One measure falls within these frames. The text still shows 0 for the average although
    // AverageFPS is already 1, because it is written from the figures of the measure before.
    driver.Run(31);
    EXPECT_EQ(counter.FramesPerSec(), 60);
    EXPECT_EQ(counter.textFPS->text(), " FPS : 60\n LOWEST : 0\n AVERAGE : 0\n ENERMY COUNT : 4");
    EXPECT_EQ(counter.AverageFPS, 1);  // 60 / 60 entries
    // The unwritten entries count: the lowest stays 0 until all sixty measures are in.
    driver.Run(59 * 30);
    EXPECT_EQ(counter.LowestFPS, 60);
    EXPECT_EQ(counter.HighestFPS, 60);
    // The text is one measure behind the fields: with 59 of 60 entries filled, the lowest is still
    // 0 and the average is 59 * 60 / 60 = 59. Another 30 frames bring the next measure, and the
    // text catches up.
    EXPECT_NE(counter.textFPS->text().find(" LOWEST : 0\n AVERAGE : 59\n"), std::string::npos);
    driver.Run(30);
    EXPECT_NE(counter.textFPS->text().find(" LOWEST : 60\n AVERAGE : 60\n"), std::string::npos);
}

TEST_F(ScreenUtilitiesTest, TheRateRoundsHalvesToEvenAndAnEmptyRecordHasNoLowest) {
    const struct {
        std::int64_t frames;
        double seconds;
        std::int32_t rate;
    } cases[] = {{30, 0.5, 60}, {5, 2.0, 2}, {7, 2.0, 4}, {61, 2.0, 30}, {1, 0.0, 0}};
    // The halves go to the even neighbour: 5 / 2 = 2.5 gives 2, 7 / 2 = 3.5 gives 4 and 61 / 2 =
    // 30.5 gives 30. Zero elapsed seconds give a rate of 0.
    for (const auto& c : cases) {
        EXPECT_EQ(FPSCounter::Rate(c.frames, c.seconds), c.rate) << c.frames << " / " << c.seconds;
    }
    FPSCounter& counter = platform::GameObject::Create("FPS").AddComponent<FPSCounter>();
    counter.frameRange = 0;
    counter.fpsBuffer.clear();
    // With no entries to compare, the lowest ends at the largest 32-bit value, while the highest
    // and the average end at 0.
    counter.CalculateFPS();
    EXPECT_EQ(counter.LowestFPS, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(counter.HighestFPS, 0);
    EXPECT_EQ(counter.AverageFPS, 0);
}

TEST_F(ScreenUtilitiesTest, TheDragThresholdIsHalfACentimetreAtTheScreensDensity) {
    // The density has to be set before a setter wakes, since the threshold is checked right after
    // activation with no step between.
    screen().dpi(320.f);
    platform::PointerInput& pointer = driver.engine().System<platform::PointerInput>();

    platform::GameObject& own = platform::GameObject::Create("EventSystem");
    own.SetActive(false);
    own.AddComponent<platform::EventSystem>();
    own.AddComponent<SetEventSystem>();
    own.SetActive(true);
    // Half a centimetre is 0.5 / 2.54 inches; times 320 dots per inch that is 62.99, and the
    // fraction is dropped. At 160 it is 31.49, which gives 31.
    EXPECT_EQ(pointer.dragThreshold(), 62.f);

    // Elsewhere: found through its tag.
    screen().dpi(160.f);
    platform::GameObject& tagged = platform::GameObject::Create("Events");
    tagged.tag(std::string(SetEventSystem::kEventTag));
    tagged.AddComponent<platform::EventSystem>();
    platform::GameObject::Create("Setter").AddComponent<SetEventSystem>();
    EXPECT_EQ(pointer.dragThreshold(), 31.f);

    // None to find: nothing changes.
    platform::Object::Destroy(own);
    platform::Object::Destroy(tagged);
    // Lets the destruction take effect before the lone setter looks for an event system.
    driver.Step();
    // A value unlike 62 and 31, so that any write by the lone setter would be noticed.
    pointer.dragThreshold(10.f);
    SetEventSystem& lone = platform::GameObject::Create("Lone").AddComponent<SetEventSystem>();
    EXPECT_FALSE(lone.eventSystem.alive());
    EXPECT_EQ(pointer.dragThreshold(), 10.f);
}

TEST_F(ScreenUtilitiesTest, SpritesSortByHeightAndScatteredObjectsMoveByAScriptedPointAtDepthZero) {
    platform::GameObject& sprite = platform::GameObject::Create("Sprite");
    sprite.transform().position({1.f, -2.f, 5.f});
    sprite.AddComponent<SetZPos>();
    // Queued before the step, so that the point is waiting when the scattered object asks for it.
    random.QueueInsideUnitCircle({{0.5f, -1.f}});
    platform::GameObject& scattered = platform::GameObject::Create("Scattered");
    scattered.transform().position({3.f, 4.f, 7.f});
    scattered.AddComponent<CirclePos>();
    driver.Step();
    const platform::Vector3 sorted = sprite.transform().position();
    EXPECT_EQ(sorted.x, 1.f);
    EXPECT_EQ(sorted.y, -2.f);
    // The depth is replaced by the height: z goes from 5 to -2, the value of y.
    EXPECT_EQ(sorted.z, -2.f);
    const platform::Vector3 moved = scattered.transform().position();
    // The scripted point is scaled by 0.3 and added to the start: 3 + 0.5 * 0.3 = 3.15 and 4 - 1 *
    // 0.3 = 3.7. The old depth of 7 is discarded.
    EXPECT_FLOAT_EQ(moved.x, 3.15f);
    EXPECT_FLOAT_EQ(moved.y, 3.7f);
    EXPECT_EQ(moved.z, 0.f);
}

TEST_F(ScreenUtilitiesTest, CloseOnClickHidesItsTargetOrParentOnceShownWithTheSoundAndLeavesTheBackKeyList) {
    MgrPopupObject& backKey = platform::GameObject::Create("MgrPopupObject").AddComponent<MgrPopupObject>();
    platform::GameObject& canvas = ScreenLayout::Canvas("Canvas_Test", 5).gameObject();
    platform::GameObject& popup = ScreenLayout::Group("Popup", canvas, {800.f, 600.f});
    platform::GameObject& area = ScreenLayout::Group("CloseArea", popup, {800.f, 600.f});
    CloseOnClick& close = area.AddComponent<CloseOnClick>();
    platform::GameObject& other = ScreenLayout::Group("Other", canvas, {100.f, 100.f}, {-500.f, 0.f});
    backKey.objPopups().emplace_back(popup);
    backKey.objPopups().emplace_back(other);
    // Listed twice, on either side of the other popup: closing must take out both entries and keep
    // the one between them.
    backKey.objPopups().emplace_back(popup);
    driver.Step();

    // Its parent, by default.
    EXPECT_TRUE(close.Press());
    EXPECT_FALSE(popup.activeSelf());
    ASSERT_EQ(backKey.objPopups().size(), 1U);
    EXPECT_EQ(backKey.objPopups()[0].get(), &other);
    driver.Step();
    EXPECT_EQ(driver.Lines("sound common_btn_close").size(), 1U);

    // A named target, out of the popup's tree; already hidden, it is left alone.
    area.SetParent(&canvas);
    close.targetPopup = other;
    EXPECT_TRUE(close.Press());
    EXPECT_FALSE(other.activeSelf());
    EXPECT_TRUE(backKey.objPopups().empty());
    EXPECT_FALSE(close.Press());
    driver.Step();
    // Two lines for three presses: the refused one adds no sound.
    EXPECT_EQ(driver.Lines("sound common_btn_close").size(), 2U);
}

}  // namespace
}  // namespace campz::test
