#include "framework/ui/PopupServerDataChangeNotice.h"

#include <gtest/gtest.h>

#include "framework/ui/FrameworkPopupTemplates.h"
#include "framework/ui/UIManager.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tests/framework/UtilStandIn.h"
#include "tests/support/EngineFixture.h"

namespace {

using OrvaneLib::PopupServerDataChangeNotice;

// The notice as the data store makes it: from its registered template, by path.
class ServerDataChangeNoticeTest : public campz::test::EngineFixture {
protected:
    // Registered before a test body runs, because Show instantiates by path and uses the result at
    // once.
    ServerDataChangeNoticeTest() { OrvaneLib::FrameworkPopupTemplates::Register(engine().templates()); }

    static std::size_t Notices() {
        return platform::Object::FindObjectsByType<PopupServerDataChangeNotice>().size();
    }
    static PopupServerDataChangeNotice& Show() {
        platform::GameObject* shown =
            platform::Object::Instantiate(PopupServerDataChangeNotice::kResourcePath);
        return *shown->GetComponent<PopupServerDataChangeNotice>();
    }
};

TEST_F(ServerDataChangeNoticeTest, EachOneIsMadeInTheCurrentSceneAndGoesWithIt) {
    engine().sceneRegistry().Register("Lobby Main", [](platform::Scene&) {});
    engine().sceneRegistry().Register("Play Search", [](platform::Scene&) {});
    platform::SceneManager::LoadScene("Lobby Main");
    Show();
    Show();
    EXPECT_EQ(Notices(), 2u);

    platform::SceneManager::LoadScene("Play Search");
    engine().Step();
    EXPECT_EQ(Notices(), 0u);
}

TEST_F(ServerDataChangeNoticeTest, ConfirmQuitsThroughTheUtilityManagerAlsoOverTheLoadingOverlay) {
    campz::test::UtilStandIn& util = campz::test::UtilStandIn::Install(OrvaneLib::OsType::Android);
    OrvaneLib::UIManager::Instance()->InitAsync().Result();
    OrvaneLib::UIManager::Instance()->OpenLoading();
    PopupServerDataChangeNotice& notice = Show();

    ASSERT_TRUE(notice.btnConfirm.alive());
    EXPECT_TRUE(notice.btnConfirm->Press());
    EXPECT_EQ(util.quits, 1);
    EXPECT_FALSE(engine().application().quitRequested());
}

TEST_F(ServerDataChangeNoticeTest, WithoutAUtilityManagerConfirmQuitsTheAppItself) {
    PopupServerDataChangeNotice& notice = Show();
    // Opened before the press, so that the warning logged during it is caught.
    const platform::LogCapture log;
    EXPECT_TRUE(notice.btnConfirm->Press());
    EXPECT_TRUE(engine().application().quitRequested());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "No utility manager"));
}

}  // namespace
