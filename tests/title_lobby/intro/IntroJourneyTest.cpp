#include <gtest/gtest.h>

#include <string>

#include "game_state/save/UserGameDataStore.h"
#include "platform/ui/PointerInput.h"
#include "tests/title_lobby/intro/IntroFixture.h"
#include "title_lobby/intro/GunSelectScene.h"
#include "title_lobby/title/StartScene.h"

namespace campz::test {
namespace {

using IntroJourneyTest = IntroFixture;

// A new player on a fresh device: the title opens the intro, taps carry through its pages to the
// first-weapon screen, and a swipe, a pick and OK reach the lobby with the one survivor saved.
TEST_F(IntroJourneyTest, FromTheTitleThroughTheIntroAndTheFirstPickToTheLobby) {
    driver.LoadScene(StartScene::kName);
    ASSERT_TRUE(driver.RunUntilScene(SynopsisScene::kName));
    driver.Step();
    while (SceneName() == SynopsisScene::kName) {
        Tap();
        ASSERT_TRUE(driver.RunUntil(
            [count = Controller() != nullptr ? Controller()->_activeCount : -1] {
                return Controller() == nullptr || Controller()->_activeCount != count;
            },
            600));
        if (Controller() == nullptr) {
            ASSERT_TRUE(driver.RunUntilScene(GunSelectScene::kName));
        }
    }
    driver.Run(60);

    const std::string screen = "Canvas_GunSelect/FirstGunControl";
    const platform::Vector2 centre =
        platform::PointerInput::Current().RectOf(*ScreenDriver::Find(screen)).center();
    driver.Swipe(centre, {centre.x - 300.f, centre.y});
    driver.Run(30);
    EXPECT_FALSE(driver.Press(screen + "/content/Gun_0/btnSelect"));  // no longer centred
    ASSERT_TRUE(driver.Press(screen + "/content/Gun_1/btnSelect"));
    driver.Run(30);
    ASSERT_TRUE(driver.Press(screen + "/PanelFindPlayer/btnOK"));
    ASSERT_TRUE(driver.RunUntilScene("Lobby Main"));

    UserGameDataStore& store = *UserGameDataStore::Instance();
    store.SetCurrent(std::nullopt);
    ASSERT_TRUE(store.LoadLocal());
    const std::optional<GameData::WorldData> saved =
        UserGameDataStore::StoredSection(&GameData::UserGameData::worldData);
    ASSERT_TRUE(saved && saved->listPlayer);
    ASSERT_EQ(saved->listPlayer->size(), 1u);
    EXPECT_EQ(saved->listPlayer->front().playerID, 2);
    EXPECT_EQ(saved->indexFavoriteWeapon, 1);
}

}  // namespace
}  // namespace campz::test
