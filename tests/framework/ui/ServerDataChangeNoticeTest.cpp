#include "framework/ui/PopupServerDataChangeNotice.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "framework/network/NetworkModel.h"
#include "framework/ui/UIManager.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tests/framework/UtilStandIn.h"
#include "tests/support/EngineFixture.h"

namespace {

using OrvaneLib::NetworkModel;
using OrvaneLib::PopupServerDataChangeNotice;

std::optional<NetworkModel::BaseResponseDto> ReplyWithCode(std::string code) {
    NetworkModel::BaseResponseDto reply;
    reply.Code = std::move(code);
    return reply;
}

class ServerDataChangeNoticeTest : public campz::test::EngineFixture {
protected:
    static std::size_t Notices() {
        return platform::Object::FindObjectsByType<PopupServerDataChangeNotice>().size();
    }
    static PopupServerDataChangeNotice& Show() {
        platform::GameObject* shown = PopupServerDataChangeNotice::ShowIfDataChanged(ReplyWithCode("3001"));
        return *shown->GetComponent<PopupServerDataChangeNotice>();
    }
};

struct ReplyCase {
    const char* name;
    std::optional<NetworkModel::BaseResponseDto> reply;
    bool shows;
};

void PrintTo(const ReplyCase& c, std::ostream* out) {
    *out << c.name;
}

class ServerDataChangeNoticeReplyTest : public ServerDataChangeNoticeTest,
                                        public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(ServerDataChangeNoticeReplyTest, OnlyAReplyWithTheDataChangedCodeShowsTheNotice) {
    platform::GameObject* shown = PopupServerDataChangeNotice::ShowIfDataChanged(GetParam().reply);
    EXPECT_EQ(shown != nullptr, GetParam().shows);
    EXPECT_EQ(Notices(), GetParam().shows ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Replies, ServerDataChangeNoticeReplyTest,
                         ::testing::Values(ReplyCase{"DataChanged", ReplyWithCode("3001"), true},
                                           ReplyCase{"Success", ReplyWithCode("0"), false},
                                           ReplyCase{"Maintenance", ReplyWithCode("1003"), false},
                                           ReplyCase{"NoCode", ReplyWithCode(""), false},
                                           ReplyCase{"EmptyReply", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerDataChangeNoticeTest, EachReplyThatAsksShowsOneInTheCurrentScene) {
    engine().sceneRegistry().Register("Lobby Main", [](platform::Scene&) {});
    engine().sceneRegistry().Register("Play Search", [](platform::Scene&) {});
    platform::SceneManager::LoadScene("Lobby Main");
    Show();
    Show();
    EXPECT_EQ(Notices(), 2u);
    EXPECT_EQ(PopupServerDataChangeNotice::ShowIfDataChanged(ReplyWithCode("0")), nullptr);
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
    const platform::LogCapture log;
    EXPECT_TRUE(notice.btnConfirm->Press());
    EXPECT_TRUE(engine().application().quitRequested());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "No utility manager"));
}

}  // namespace
