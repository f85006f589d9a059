/*
 * Checks which objects the view collects for itself when it wakes, and what SetView then switches.
 * The fixture builds the tree of canvases first and each test adds the view last, since the view
 * fills its empty fields at that moment. A field that already holds canvases is left alone.
 */
#include "framework_services/ui_runtime/ui/UICanvasView.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using OrvaneAsset::UICanvasView;
using platform::Canvas;
using platform::CanvasRaycaster;
using platform::GameObject;

class UICanvasViewTest : public campz::test::EngineFixture {
protected:
    // A view with a canvas of its own and two child canvases, one of them on an inactive object.
    UICanvasViewTest() {
        own = &root.AddComponent<Canvas>();
        child = &GameObject::Create("Child", &root).AddComponent<Canvas>();
        GameObject& hidden = GameObject::Create("Hidden", &root);
        hidden.SetActive(false);
        inactive = &hidden.AddComponent<Canvas>();
    }

    bool AllCanvases(bool enabled) const {
        return own->enabled() == enabled && child->enabled() == enabled && inactive->enabled() == enabled;
    }

    GameObject& root = GameObject::Create("View");
    Canvas* own = nullptr;
    Canvas* child = nullptr;
    Canvas* inactive = nullptr;
};

TEST_F(UICanvasViewTest, EmptyFieldsAreFilledWhenTheViewWakesAndSetViewSwitchesCanvasesThenTheRayCaster) {
    // Added before the view, which looks for a raycaster as it wakes.
    CanvasRaycaster& raycaster = root.AddComponent<CanvasRaycaster>();
    UICanvasView& view = root.AddComponent<UICanvasView>();
    EXPECT_EQ(view.Rect.get(), &root);
    EXPECT_EQ(view.GraphicRaycaster.get(), &raycaster);
    // Three canvases means that the search takes in the view's own object and the inactive child
    // too.
    ASSERT_EQ(view.Canvas.size(), 3u);

    view.SetView(false);
    EXPECT_TRUE(AllCanvases(false));
    EXPECT_FALSE(raycaster.enabled());
    // Hiding disables components only; the object itself stays active.
    EXPECT_TRUE(root.activeSelf());

    view.SetView(true);
    EXPECT_TRUE(AllCanvases(true));
    EXPECT_TRUE(raycaster.enabled());
}

TEST_F(UICanvasViewTest, WithoutARayCasterOnlyTheCanvasesSwitch) {
    UICanvasView& view = root.AddComponent<UICanvasView>();
    EXPECT_FALSE(view.GraphicRaycaster.alive());
    view.SetView(false);
    EXPECT_TRUE(AllCanvases(false));
}

TEST_F(UICanvasViewTest, CanvasesTheTemplateGaveAreKept) {
    GameObject& templateRoot = GameObject::Create("Template");
    templateRoot.SetActive(false);  // so the template's fields are in place before the view wakes
    UICanvasView& view = templateRoot.AddComponent<UICanvasView>();
    view.Canvas = {child};
    templateRoot.SetActive(true);

    view.SetView(false);
    // This canvas lies under the other root, not under the template, so the view can have reached
    // it only through the given list.
    EXPECT_FALSE(child->enabled());
    EXPECT_TRUE(own->enabled());
}

}  // namespace
