/*
 * Checks how reward ids are turned into item ids and how icons are found by them. The id
 * conversion is a static function tested without an engine, while the icon lookup needs scenes
 * that each create a SpriteControl. GetSprite converts the id first and then looks for a sprite
 * named after the result, in the set that was created first and outlives scene changes.
 */
#include "game_state/resources/SpriteControl.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::Sprite;

TEST(SpriteControlIds, ServerRewardIdsMapOntoItemIdsAndOtherIdsStay) {
    struct Case {
        int32_t server;
        int32_t local;
    };
    // No single offset covers a group: 1001 to 1006 map to 102 to 107, but 1007 and 1008 map to
    // 100 and 101, and 2005 and 2008 trade places as 208 and 205.
    const Case cases[] = {
        {1001, 102},
        {1002, 103},
        {1003, 104},
        {1004, 105},
        {1005, 106},
        {1006, 107},
        {1007, 100},
        {1008, 101},
        {2001, 201},
        {2002, 202},
        {2003, 203},
        {2004, 204},
        {2005, 208},
        {2006, 206},
        {2007, 207},
        {2008, 205},
        {4001, 401},
        {4002, 402},
        {4003, 403},
        // Not server ids: unchanged.
        {101, 101},
        {301, 301},
        {1009, 1009},
        {3001, 3001},
        {0, 0},
        {-1, -1},
    };
    for (const Case c : cases) {
        EXPECT_EQ(SpriteControl::ConvertServerIdxToLocal(c.server), c.local) << c.server;
    }
}

class SpriteControlTest : public campz::test::EngineFixture {
protected:
    // The scene builders run when a scene is loaded, not here. Naming each object after its scene
    // lets the test tell which of the two sets survived.
    SpriteControlTest() {
        // Each scene has its own icon set; only the first one made lives on.
        for (const char* scene : {"Title", "Lobby"}) {
            engine().sceneRegistry().Register(scene, [scene](platform::Scene&) {
                platform::GameObject& object = platform::GameObject::Create(std::string("Icons of ") + scene);
                object.AddComponent<SpriteControl>().sprites = {Sprite{"Resource_item_208"}, std::nullopt,
                                                                Sprite{"Resource_item_301"}};
            });
        }
    }
};

TEST_F(SpriteControlTest, TheFirstIconSetLivesOnAndALaterOneDestroysItself) {
    platform::SceneManager::LoadScene("Title");
    engine().Step();
    SpriteControl* first = SpriteControl::Instance();
    ASSERT_NE(first, nullptr);
    // 2005 becomes 208 and finds "Resource_item_208", the same icon that the local id 208 gives
    // directly. 1001 becomes 102, for which the set has no sprite, so the result is empty.
    EXPECT_EQ(first->GetSprite(2005), Sprite{"Resource_item_208"});
    EXPECT_EQ(first->GetSprite(301), Sprite{"Resource_item_301"});
    EXPECT_EQ(first->GetSprite(208), Sprite{"Resource_item_208"});
    EXPECT_EQ(first->GetSprite(1001), std::nullopt);

    platform::SceneManager::LoadScene("Lobby");
    // Frames have to pass for the new scene's set to wake and for its own destruction to take
    // effect; only then is it gone from Find.
    engine().RunFrames(2);
    EXPECT_EQ(SpriteControl::Instance(), first);
    EXPECT_EQ(platform::GameObject::Find("Icons of Lobby"), nullptr);
    EXPECT_NE(platform::GameObject::Find("Icons of Title"), nullptr);
}

}  // namespace
