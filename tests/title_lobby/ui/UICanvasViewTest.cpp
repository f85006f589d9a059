/*
 * Checks that a view switches its canvases and its optional raycaster through their enabled flags
 * while the objects keep their own active state. The one test runs with and without a raycaster
 * and works through the interface, casting back only to read the references the component holds.
 */
#include "title_lobby/ui/UICanvasView.h"

#include <gtest/gtest.h>

#include "game_state/screens/IUICanvasView.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::Canvas;
using platform::CanvasRaycaster;
using platform::GameObject;

class UICanvasViewTest : public campz::test::EngineFixture, public ::testing::WithParamInterface<bool> {};

// A screen of two canvases, one below an inactive object, switched as the lobby switches its view under a
// full-screen panel: through the game state's interface.
TEST_P(UICanvasViewTest, SetViewSwitchesEveryCanvasAndTheRayCasterWhenThereIsOne) {
    const bool withRaycaster = GetParam();
    GameObject& screen = GameObject::Create("Screen");
    Canvas& top = screen.AddComponent<Canvas>();
    GameObject& hidden = GameObject::Create("Hidden", &screen);
    // Inactive on purpose: the count of 2 below shows that canvases under inactive objects are
    // collected too.
    hidden.SetActive(false);
    Canvas& below = hidden.AddComponent<Canvas>();
    CanvasRaycaster* raycaster = withRaycaster ? &screen.AddComponent<CanvasRaycaster>() : nullptr;
    // Added after the canvases and the raycaster, because its references are expected to be filled
    // straight after this call.
    IUICanvasView& view = screen.AddComponent<UI::UISystem::UICanvasView>();
    const auto& filled = dynamic_cast<UI::UISystem::UICanvasView&>(view);
    EXPECT_EQ(filled.Rect.get(), &screen);
    EXPECT_EQ(filled.Canvas.size(), 2u);
    EXPECT_EQ(filled.GraphicRaycaster.get(), raycaster);

    // Off comes first, so the second pass has to bring everything back on.
    for (const bool isOn : {false, true}) {
        view.SetView(isOn);
        EXPECT_EQ(top.enabled(), isOn);
        EXPECT_EQ(below.enabled(), isOn);
        if (raycaster != nullptr) {
            EXPECT_EQ(raycaster->enabled(), isOn);
        }
        EXPECT_TRUE(screen.activeSelf());
        EXPECT_FALSE(hidden.activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(UICanvasView, UICanvasViewTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithRayCaster" : "WithoutRayCaster";
                         });

}  // namespace
