/*
 * Builds small screens through the layout helpers and checks the pieces by finding them again
 * under the root by object name. The second test follows a press from a button through its binding
 * to a method of the owner, and then past the owner's destruction. It steps the fixture's engine
 * before the first press and again after destroying the owner.
 */
#include "title_lobby/ui/ScreenLayout.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Localization.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "tests/support/EngineFixture.h"

namespace campz::test {
namespace {

class ScreenLayoutTest : public EngineFixture {};

// A screen's owner, to bind buttons to.
class Owner : public platform::Behaviour {
public:
    void Click() { ++clicks; }
    int clicks = 0;
};

TEST_F(ScreenLayoutTest, PiecesAreNamedWhereTheyAreFoundWithTheirWidgets) {
    platform::Canvas& canvas = ScreenLayout::Canvas("Canvas_Test", 7);
    platform::GameObject& root = canvas.gameObject();
    EXPECT_EQ(canvas.sortingOrder(), 7);
    EXPECT_NE(root.GetComponent<platform::CanvasRaycaster>(), nullptr);
    ScreenLayout::Image("picture", root, {100.f, 50.f}, {10.f, 20.f}, "icon_a");
    ScreenLayout::Text("label", root, {100.f, 50.f}, {}, "plain");
    // The Korean string is itself the term: "Start" is filed under it for English, so the text
    // made from it reads "Start".
    engine().System<platform::Localization>().AddText("English", "시작", "Start");
    ASSERT_TRUE(engine().System<platform::Localization>().currentLanguage("English"));
    ScreenLayout::LocalizedText("term", root, {100.f, 50.f}, {}, "시작");

    EXPECT_EQ(platform::UiQuery::Find<platform::Image>(root, "picture")->sprite(), "icon_a");
    EXPECT_EQ(root.FindChild("picture")->transform().anchoredPosition().x, 10.f);
    EXPECT_EQ(platform::UiQuery::Find<platform::Text>(root, "label")->text(), "plain");
    EXPECT_EQ(platform::UiQuery::Find<platform::Text>(root, "term")->text(), "Start");
}

TEST_F(ScreenLayoutTest, ALabelledButtonCallsItsOwnerWhileTheOwnerLives) {
    platform::GameObject& root = ScreenLayout::Canvas("Canvas_Test", 0).gameObject();
    Owner& owner = platform::GameObject::Create("owner").AddComponent<Owner>();
    platform::Button& button = ScreenLayout::Bind(
        ScreenLayout::Button("btnOK", root, {200.f, 80.f}, {}, "확인"), owner, &Owner::Click);
    // This test files no translation, and the label reads as the term itself.
    EXPECT_EQ(platform::UiQuery::LabelText(button.gameObject()), "확인");
    engine().Step();
    EXPECT_TRUE(button.Press());
    EXPECT_EQ(owner.clicks, 1);

    button.interactable(false);
    EXPECT_FALSE(button.Press());
    EXPECT_EQ(owner.clicks, 1);

    // A gone owner leaves the button doing nothing.
    button.interactable(true);
    platform::Object::Destroy(owner.gameObject());
    engine().Step();
    // The owner's counter is not read after this point, since the reference no longer has a live
    // object behind it.
    EXPECT_NO_FATAL_FAILURE(button.Press());
}

}  // namespace
}  // namespace campz::test
