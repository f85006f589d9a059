/*
 * Follows one reward popup from creation to destruction. The frame counts add up, so each position
 * check depends on the runs before it, and the later steps need the opening animation to be over.
 */
#include <gtest/gtest.h>

#include "game_state/resources/ResourcePool.h"
#include "platform/ui/Text.h"
#include "tests/world_map/gift/GiftFixture.h"
#include "world_map/gift/PopupPakageGet.h"
#include "world_map/gift/PopupPakageGetItem.h"

namespace campz::test {
namespace {

class PopupPakageGetTest : public GiftFixture {};

TEST_F(PopupPakageGetTest, TheDimFadesInThenTheRowsSlideInOneAfterTheOtherAndDoneDestroysIt) {
    OpenLobby();
    platform::GameObject* made = ResourcePool::Instantiate(PopupPakageGet::kTemplate, *lobby().canvasPanels);
    ASSERT_NE(made, nullptr);
    PopupPakageGet& popup = *made->GetComponent<PopupPakageGet>();
    ASSERT_GE(popup.popupObjects.size(), 2u);
    const auto x = [&popup](std::size_t row) {
        return popup.popupObjects[row]->transform().localPosition().x;
    };
    EXPECT_FLOAT_EQ(x(0), PopupPakageGet::kOffScreenX);
    EXPECT_FLOAT_EQ(popup.blackDim->alpha(), 0.f);

    driver().Run(10);  // 1/6 s: the dim is in, the first row is on its way
    EXPECT_FLOAT_EQ(popup.blackDim->alpha(), 1.f);
    EXPECT_FLOAT_EQ(x(1), PopupPakageGet::kOffScreenX);
    // 22 frames in all, about 0.37 s: the first row has arrived while the second is still moving,
    // which shows the staggered start.
    driver().Run(12);
    EXPECT_FLOAT_EQ(x(0), 0.f);
    EXPECT_LT(x(1), PopupPakageGet::kOffScreenX);
    driver().Run(60);
    EXPECT_FLOAT_EQ(x(popup.popupObjects.size() - 1), 0.f);

    const int32_t kind = popup.items[1]->itemId;
    popup.GetItem(kind, 7);
    EXPECT_TRUE(popup.popupObjects[1]->activeSelf());
    EXPECT_FALSE(popup.popupObjects[0]->activeSelf());
    EXPECT_EQ(popup.popupObjects[1]->children()[1]->GetComponent<platform::Text>()->text(), "7");

    // The reference can be asked whether its object still lives, which the plain pointer cannot
    // once the popup is destroyed. The step gives the destruction a frame to happen.
    const platform::Ref<platform::GameObject> shown(*made);
    popup.ClickDone();
    driver().Step();
    EXPECT_FALSE(shown.alive());
}

}  // namespace
}  // namespace campz::test
