/*
 * Checks the loading overlay that the UI manager creates at its start and shows or hides on
 * request. The start makes a canvas implementation under the manager and one overlay in the
 * persistent scene, so scene loads leave the overlay and its state alone. OpenLoading and
 * CloseLoading switch it without counting, and while shown it keeps presses from the game's
 * buttons. Further tests cover a start that fails for lack of the overlay component and the
 * scaler's resolution, which is set two frames after creation.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "framework/ui/PopupLoading.h"
#include "framework/ui/UICanvasImpl.h"
#include "framework/ui/UIManager.h"
#include "platform/Log.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/support/EngineFixture.h"

namespace {

using OrvaneLib::PopupLoading;
using OrvaneLib::UICanvasImpl;
using OrvaneLib::UIManager;
using platform::CanvasScaler;
using platform::GameObject;
using platform::Vector2;

class LoadingOverlayTest : public campz::test::EngineFixture {
protected:
    UIManager& ui() { return *UIManager::Instance(); }
    void Start() { ui().InitAsync().Result(); }

    // Needs a completed Start, since the overlay belongs to the implementation made there. The
    // cast to a reference throws if the implementation is of another type.
    PopupLoading& overlay() { return *dynamic_cast<UICanvasImpl&>(*ui().impl()).loading(); }
    bool shown() { return overlay().gameObject().activeInHierarchy(); }

    // Looks at the root objects of the persistent scene, so an overlay left in an ordinary scene
    // or under a parent would not be counted.
    std::size_t OverlaysKept() {
        std::size_t count = 0;
        for (GameObject* root : engine().persistentScene().GetRootGameObjects()) {
            count += root->GetComponent<PopupLoading>() != nullptr ? 1 : 0;
        }
        return count;
    }
};

TEST_F(LoadingOverlayTest, StartBringsUpOneHiddenOverlayKeptAcrossScenesInFrontOfTheGame) {
    ui().OpenLoading();  // before the start there is nothing to open
    Start();
    // The second start must neither add another child to the manager nor another overlay; both
    // counts below expect one.
    Start();

    GameObject& manager = ui().gameObject();
    ASSERT_EQ(manager.childCount(), 1u);
    EXPECT_EQ(manager.GetChild(0).name(), "UI");
    EXPECT_NE(manager.GetChild(0).GetComponent<UICanvasImpl>(), nullptr);
    EXPECT_EQ(OverlaysKept(), 1u);
    EXPECT_FALSE(shown());

    const platform::Canvas& canvas = *overlay().gameObject().GetComponent<platform::Canvas>();
    // The touch test gives its game canvas the order 100, well below this.
    EXPECT_EQ(canvas.sortingOrder(), 5000);
    EXPECT_EQ(canvas.renderMode(), platform::RenderMode::ScreenSpaceOverlay);
    EXPECT_TRUE(canvas.overrideSorting());
    const CanvasScaler& scaler = *overlay().gameObject().GetComponent<CanvasScaler>();
    EXPECT_EQ(scaler.uiScaleMode(), CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler.screenMatchMode(), CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    EXPECT_EQ(scaler.matchWidthOrHeight(), 0.5f);
}

TEST_F(LoadingOverlayTest, OpensAreNotCountedOneCloseHidesIt) {
    Start();
    ui().OpenLoading();
    ui().OpenLoading();
    EXPECT_TRUE(shown());
    ui().CloseLoading();
    EXPECT_FALSE(shown());
    // A surplus close must leave nothing behind: the open after it shows the overlay at once.
    ui().CloseLoading();
    EXPECT_FALSE(shown());
    ui().OpenLoading();
    EXPECT_TRUE(shown());
}

TEST_F(LoadingOverlayTest, TheOverlaySurvivesSceneLoadsInTheStateItWasIn) {
    engine().sceneRegistry().Register("Title", [](platform::Scene&) {});
    engine().sceneRegistry().Register("Lobby", [](platform::Scene&) {});
    platform::SceneManager::LoadScene("Title");
    Start();
    // Taken before the next load and asked again after it, so this follows the very overlay made
    // at the start. Looking up overlay() anew could not tell it from a replacement.
    const platform::Ref<PopupLoading> kept(&overlay());

    ui().OpenLoading();
    platform::SceneManager::LoadScene("Lobby");
    engine().Step();
    // Asserted first, because shown() goes through the overlay and needs it to exist.
    ASSERT_TRUE(kept.alive());
    EXPECT_TRUE(shown());

    ui().CloseLoading();
    platform::SceneManager::LoadScene("Title");
    engine().Step();
    ASSERT_TRUE(kept.alive());
    EXPECT_FALSE(shown());
    EXPECT_EQ(OverlaysKept(), 1u);
}

TEST_F(LoadingOverlayTest, WhileShownTheOverlaySwallowsTouchesMeantForTheGame) {
    GameObject& screen = GameObject::Create("Screen");
    screen.AddComponent<platform::Canvas>().sortingOrder(100);
    // Away from the overlay's spinner: only the overlay as a whole can cover it.
    GameObject& buttonObject = GameObject::Create("Play", &screen);
    buttonObject.transform().anchoredPosition({400.f, -250.f});
    buttonObject.transform().sizeDelta({200.f, 80.f});
    platform::Button& play = buttonObject.AddComponent<platform::Button>();
    int clicks = 0;
    play.onClick.AddListener([&clicks] { ++clicks; });
    Start();

    ui().OpenLoading();
    // The covered press is refused and does not reach the listener; the final count of 1 comes
    // from the press after the close.
    EXPECT_FALSE(play.Press());
    ui().CloseLoading();
    EXPECT_TRUE(play.Press());
    EXPECT_EQ(clicks, 1);
}

TEST_F(LoadingOverlayTest, AnAppTemplateIsKeptAndOneWithoutTheOverlayFailsTheStart) {
    // Replaces the overlay's template with a bare canvas that lacks the PopupLoading component. It
    // has to be registered before the start that uses it.
    engine().templates().Register(std::string(PopupLoading::kResourcePath),
                                  [](GameObject& root) { root.AddComponent<platform::Canvas>(); });
    const platform::LogCapture log;
    // Calls InitAsync itself instead of Start(), to look at the faulted task without asking for
    // its result.
    platform::Task<void> started = ui().InitAsync();
    ASSERT_TRUE(started.IsCompleted());
    EXPECT_TRUE(started.IsFaulted());
    // After one more frame no object of that name is found, so the failed start leaves no
    // half-made overlay behind.
    engine().Step();
    EXPECT_EQ(GameObject::Find("PopupLoading"), nullptr);
}

// Portrait shrinks both sides by the same factor, 0.5625: 1080 becomes 607.5 and 1920 becomes
// 1080. Landscape and Square come back unchanged, and a screen of size zero gives 1 by 1, not
// zero.
struct ScreenCase {
    const char* name;
    Vector2 screen;
    Vector2 referenceResolution;
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name;
}

class LoadingOverlayScreenTest : public LoadingOverlayTest,
                                 public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(LoadingOverlayScreenTest, TwoFramesAfterItIsMadeTheScalerTakesItsResolutionFromTheCanvas) {
    Start();
    const CanvasScaler& scaler = *overlay().gameObject().GetComponent<CanvasScaler>();
    // Kept as a copy, so the value after the first frame can be compared with the one from the
    // start.
    const Vector2 before = scaler.referenceResolution();
    // The size of the frame it is read in counts, not the size at the start.
    engine().System<platform::Screen>().size(GetParam().screen);
    // The first frame must leave the resolution as it was; the second one brings the new value.
    engine().Step();
    EXPECT_EQ(scaler.referenceResolution(), before);
    engine().Step();
    EXPECT_FLOAT_EQ(scaler.referenceResolution().x, GetParam().referenceResolution.x);
    EXPECT_FLOAT_EQ(scaler.referenceResolution().y, GetParam().referenceResolution.y);
}

INSTANTIATE_TEST_SUITE_P(Screens, LoadingOverlayScreenTest,
                         ::testing::Values(ScreenCase{"Landscape", {1920.f, 1080.f}, {1920.f, 1080.f}},
                                           ScreenCase{"Portrait", {1080.f, 1920.f}, {607.5f, 1080.f}},
                                           ScreenCase{"Square", {900.f, 900.f}, {900.f, 900.f}},
                                           ScreenCase{"NoScreen", {0.f, 0.f}, {1.f, 1.f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
