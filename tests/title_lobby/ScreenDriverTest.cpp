/*
 * Drives a small scene built in code through the same calls a screen test would use, and judges
 * the outcome by the text lines the driver collects. Each test starts from a freshly loaded scene
 * in which the buttons, the drag area and the key watcher write notes to the driver. A press,
 * swipe or key is then sent by object path, screen point or frame number. The tests compare what
 * the press returned and how many matching lines were written.
 */
#include "tests/support/ScreenDriver.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/PointerInput.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace campz::test {
namespace {

// A screen of two buttons, a drag area and a back-key watcher, with a blocker canvas that starts off.
class Probe : public platform::Behaviour {
public:
    void ClickA() { driver->Note("clicked A"); }
    void ClickB() { driver->Note("clicked B"); }
    ScreenDriver* driver = nullptr;

protected:
    // The key is polled once a frame, and GetKeyDown answers only in the frame the key goes down,
    // so a long hold writes a single note.
    void Update() override {
        if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) {
            driver->Note("back");
        }
    }
};

class ScreenDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene's builder runs on load, not here, and captures the fixture, which owns the
        // driver and the references it fills.
        driver.engine().sceneRegistry().Register("Probe", [this](platform::Scene&) {
            Probe& probe = platform::GameObject::Create("Probe").AddComponent<Probe>();
            probe.driver = &driver;
            platform::GameObject& canvas = ScreenLayout::Canvas("Canvas_Probe", 0).gameObject();
            ScreenLayout::Bind(ScreenLayout::Button("btnA", canvas, {200.f, 100.f}, {-300.f, 0.f}, "A"),
                               probe, &Probe::ClickA);
            ScreenLayout::Bind(ScreenLayout::Button("btnB", canvas, {200.f, 100.f}, {300.f, 0.f}, "B"), probe,
                               &Probe::ClickB);
            platform::PointerEvents& area = ScreenLayout::Group("area", canvas, {200.f, 200.f}, {0.f, 300.f})
                                                .AddComponent<platform::PointerEvents>();
            area.onEndDrag.AddListener([this](const platform::PointerEventData&) { driver.Note("swiped"); });
            swipeArea = area.gameObject();
            platform::Canvas& cover = ScreenLayout::Canvas("Canvas_Blocker", 5);
            cover.inputBlocker(true);
            // Left active, this canvas of order 5 would cover the buttons' canvas of order 0 from
            // the start.
            cover.gameObject().SetActive(false);
            blocker = cover.gameObject();
        });
        driver.LoadScene("Probe");
        driver.Step();
    }

    ScreenDriver driver;
    platform::Ref<platform::GameObject> swipeArea;
    platform::Ref<platform::GameObject> blocker;
};

TEST_F(ScreenDriverTest, APressReachesOnlyAShownInteractableButtonWithNothingInFront) {
    EXPECT_TRUE(driver.Press("Canvas_Probe/btnA"));
    EXPECT_FALSE(driver.Press("Canvas_Probe/missing"));

    ScreenDriver::Find("Canvas_Probe/btnB")->GetComponent<platform::Button>()->interactable(false);
    EXPECT_FALSE(driver.Press("Canvas_Probe/btnB"));
    ScreenDriver::Find("Canvas_Probe/btnB")->SetActive(false);
    EXPECT_FALSE(driver.Press("Canvas_Probe/btnB"));

    EXPECT_EQ(driver.Lines("clicked").size(), 1u);
    // Both refused presses of btnB, first not interactable and then hidden, leave this line, while
    // the one note counted above came from btnA.
    EXPECT_EQ(driver.Lines("press Canvas_Probe/btnB (no effect)").size(), 2u);
}

TEST_F(ScreenDriverTest, ABlockerInFrontSwallowsThePress) {
    ASSERT_TRUE(blocker.alive());
    blocker->SetActive(true);
    EXPECT_FALSE(driver.Press("Canvas_Probe/btnA"));
    blocker->SetActive(false);
    EXPECT_TRUE(driver.Press("Canvas_Probe/btnA"));
}

TEST_F(ScreenDriverTest, SwipesAndTheHeldBackKeyReachTheScreenInFrameOrder) {
    const platform::Vector2 from =
        driver.engine().System<platform::PointerInput>().RectOf(*swipeArea).center();
    driver.Swipe(from, {from.x + 150.f, from.y});
    // Held for three frames starting two frames ahead, so the five frames run next cover the whole
    // hold.
    driver.HoldBack(driver.frame() + 2, 3);
    driver.Run(5);
    ASSERT_EQ(driver.Lines("swiped").size(), 1u);
    EXPECT_EQ(driver.Lines("back").size(), 1u);
}

}  // namespace
}  // namespace campz::test
