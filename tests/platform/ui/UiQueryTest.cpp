/*
 * Works out by hand where objects in small UI trees end up on screen, then checks whether they can
 * be seen or hit. The trees are built through the fixture, and the results are read back from
 * PointerInput and UiQuery. Expected rectangles and alphas follow from the whole parent chain, so
 * changing one parent's field moves the values of its descendants. The first two tests alter their
 * tree between checks, so the order of their statements matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::GameObject;
using platform::ScreenRect;
using platform::UiQuery;
using platform::Vector2;

class UiQueries : public campz::test::UiFixture {};

TEST_F(UiQueries, RectanglesFollowParentsCentresScalesAndPivots) {
    auto& canvas = MakeCanvas("Root");
    // The root canvas is the screen, whatever its own fields say.
    canvas.transform().anchoredPosition({999.f, 999.f});
    canvas.transform().localScale({3.f, 3.f, 1.f});
    // The parent is the 1280×720 screen with its centre at (640, 360), and y counts upwards, so
    // -60 puts the pivot at y 300.
    GameObject& panel = MakeRect("Panel", canvas.gameObject(), {100.f, -60.f}, {400.f, 200.f});
    panel.transform().localScale({0.5f, 2.f, 1.f});
    GameObject& corner = MakeRect("Corner", panel, {20.f, 10.f}, {40.f, 30.f});
    corner.transform().pivot({0.f, 1.f});  // its anchored point is its top-left corner

    EXPECT_EQ(pointer().RectOf(canvas.gameObject()), (ScreenRect{{0.f, 0.f}, {1280.f, 720.f}}));
    // Pivot at (740, 300); 200×400 after scaling.
    EXPECT_EQ(pointer().RectOf(panel), (ScreenRect{{640.f, 100.f}, {840.f, 500.f}}));
    // Anchored at the panel's centre plus (10, 20) in screen units; 20×60; hangs down from its corner.
    EXPECT_EQ(pointer().RectOf(corner), (ScreenRect{{750.f, 260.f}, {770.f, 320.f}}));

    // Rectangles follow the current screen size: the centre is now (360, 640), and adding (100,
    // -60) gives (460, 580).
    screen().size({720.f, 1280.f});
    EXPECT_EQ(pointer().RectOf(panel).center(), (Vector2{460.f, 580.f}));
}

TEST_F(UiQueries, ShownAlphaLabelsAndChildren) {
    auto& canvas = MakeCanvas("Toast");
    GameObject& box = MakeRect("Box", canvas.gameObject(), {}, {300.f, 100.f});
    auto& group = box.AddComponent<platform::CanvasGroup>();
    GameObject& line = GameObject::Create("Line", &box);
    line.AddComponent<platform::Text>().text("저장 완료");
    line.GetComponent<platform::Text>()->alpha(0.5f);
    GameObject::Create("Sub", &box).SetActive(false);

    EXPECT_TRUE(UiQuery::IsShown(line));
    group.alpha(0.4f);
    // Alphas multiply up the tree: the text's 0.5 times the group's 0.4 gives 0.2, while the box
    // has just the group's 0.4.
    EXPECT_FLOAT_EQ(UiQuery::VisibleAlpha(line), 0.2f);
    EXPECT_FLOAT_EQ(UiQuery::VisibleAlpha(box), 0.4f);
    group.alpha(0.f);
    EXPECT_FALSE(UiQuery::IsShown(line));
    group.enabled(false);  // a disabled group no longer counts
    EXPECT_TRUE(UiQuery::IsShown(line));
    canvas.enabled(false);
    EXPECT_FALSE(UiQuery::IsShown(line));
    EXPECT_FALSE(UiQuery::IsShown(*box.FindChild("Sub")));

    // The label comes from the child Line, although the canvas is disabled by now. Sub carries no
    // text and gives nullopt.
    EXPECT_EQ(UiQuery::LabelText(box), "저장 완료");
    EXPECT_EQ(UiQuery::LabelText(*box.FindChild("Sub")), std::nullopt);
    EXPECT_EQ(UiQuery::ChildNames(box), (std::vector<std::string>{"Line", "Sub"}));
    line.SetAsLastSibling();
    EXPECT_EQ(UiQuery::ChildNames(box), (std::vector<std::string>{"Sub", "Line"}));
    EXPECT_EQ(UiQuery::Find<platform::Text>(canvas.gameObject(), "Box/Line"),
              line.GetComponent<platform::Text>());
    EXPECT_EQ(UiQuery::Find<platform::Text>(canvas.gameObject(), "Box/Missing"), nullptr);
    EXPECT_EQ(UiQuery::Find<platform::CanvasGroup>(box, ""), &group);
}

TEST_F(UiQueries, RaycastListsWhatIsUnderThePointFrontFirst) {
    auto& lobby = MakeCanvas("Lobby", 0);
    MakeCover("Back", lobby.gameObject());
    MakeButton("Play", lobby.gameObject());
    auto& popup = MakeCanvas("Popup", 2);
    // Sibling order alone would put the popup behind the lobby; its sorting order of 2 against 0
    // has to win.
    popup.gameObject().SetAsFirstSibling();
    MakeRect("Window", popup.gameObject(), {}, {100.f, 100.f}).AddComponent<platform::Image>();

    std::vector<std::string> names;
    for (const auto& hit : pointer().RaycastAll({640.f, 360.f})) {
        names.push_back(hit.gameObject->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Window", "Play", "Back"}));
    // This point lies outside the window (590..690 × 310..410) and the button (540..740 ×
    // 320..400), so the cover is left.
    EXPECT_EQ(pointer().FrontmostAt({100.f, 100.f})->name(), "Back");
    // The window takes the hit but handles no click, and the click does not fall through to the
    // button behind it.
    EXPECT_EQ(pointer().ReceiverAt({640.f, 360.f}, platform::PointerEventKind::Click), nullptr);
}

}  // namespace
