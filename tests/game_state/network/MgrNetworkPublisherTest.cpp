/*
 * Sends the service request of MgrNetwork to a local fake server and checks what the reply
 * changes: the switches, the cross-promotion, the banner list and the title's update notice. The
 * fixture starts the network against the server's address and fills the title slot, then each test
 * sets a reply, runs the request coroutine to its end and reads the network's state. That state
 * persists between requests within a test, so later expectations build on earlier replies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_state/network/MgrNetwork.h"
#include "game_state/screens/ICtrTitle.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Localization.h"
#include "tests/game_state/network/MgrNetworkFixture.h"
#include "tests/support/FakeGameServer.h"
#include "tools/fake_server/FakeArcadeRoutes.h"

namespace {

using campz::fake::FakeReply;
using campz::fake::FakeRequest;

// Lends the network a real notice object, so a test can see from its active flag whether a forced
// update showed it.
class RecordingTitle : public platform::Behaviour, public ICtrTitle {
public:
    platform::GameObject* objUpdateCheck() override { return notice.get(); }
    platform::Ref<platform::GameObject> notice;
};

class Publisher : public campz::test::MgrNetworkFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listening());
        campz::fake::AddPublisherServiceRoute(server.routes());
        StartNetwork(server.baseUrl());
        platform::GameObject& object = platform::GameObject::Create("Title");
        title = object.AddComponent<RecordingTitle>();
        platform::GameObject& notice = platform::GameObject::Create("UpdateCheck");
        // Starts hidden, so an active notice later can only come from a reply that was handled.
        notice.SetActive(false);
        title->notice = notice;
        ICtrTitle::slot.Fill(*title);
    }

    // Returns once the network has no running coroutine, so the reply has been handled by then.
    // Any other routine running on the same object would be waited for as well.
    void Request() {
        network().StartCoroutine(network().GameAPIGet_Service());
        RunUntilRealTime([&] { return network().runningRoutines() == 0; });
    }

    campz::test::FakeGameServer server;
    platform::Ref<RecordingTitle> title;
};

TEST_F(Publisher, TheServiceRequestCarriesTheKeyLanguagePlatformAndBuildAndTheDevServersOkChangesNoSwitch) {
    platform::LogCapture capture;
    Request();
    ASSERT_EQ(server.requestCount(), 1u);
    const FakeRequest request = server.requests()[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/velkrast/v1/service/init");
    EXPECT_EQ(request.query,
              std::string("key=") + kServiceKey + "&language=ko_KR&platform=AOS&build_number=97");
    EXPECT_FALSE(request.headers.Has("Authorization"));
    ASSERT_TRUE(network().serviceInfoJson.has_value());
    EXPECT_EQ((*network().serviceInfoJson)["status"], "ok");
    EXPECT_FALSE(network().serviceInfo.bForceUpdate);
    EXPECT_FALSE(network().serviceInfo.bCrossProm);
    EXPECT_TRUE(network().listBanner.empty());
    // The key travels in the query, so a log line that prints the request address would reveal it;
    // the lines captured since before the request are searched for it.
    for (const platform::LogLine& line : capture.Lines()) {
        EXPECT_EQ(line.text.find(kServiceKey), std::string::npos) << line.text;
    }
}

TEST_F(Publisher, AnOkReplySetsTheSwitchesTheCrossPromotionAndTheBannersInOrder) {
    server.Answer("GET", "/velkrast/v1/service/init", FakeReply::Json(200, R"({"status":"ok","update":true,
        "block":true,"crosspromotion":{"aos_link":"market://a","ios_link":"itms://i","image":"https://p/x.png",
        "image_width":320,"image_height":240},"banner":[{"title":"One","url":"https://1","image":"https://1.png",
        "image_width":10,"image_height":20},{"title":"Two","url":"https://2","image":"https://2.png",
        "image_width":30,"image_height":40}]})"));
    // A leftover entry makes the exact list comparison below prove that a reply replaces the
    // banners instead of adding to them.
    network().listBanner.emplace_back("old", "", "", 0, 0);
    Request();
    const ServiceInfoData& info = network().serviceInfo;
    EXPECT_TRUE(info.bForceUpdate);
    EXPECT_TRUE(title->notice->activeSelf());
    EXPECT_TRUE(info.bBlockService);
    EXPECT_TRUE(info.bCrossProm);
    EXPECT_EQ(info.cross_Link_aos, "market://a");
    EXPECT_EQ(info.cross_Link_ios, "itms://i");
    EXPECT_EQ(info.url, "https://p/x.png");
    EXPECT_EQ(info.width, 320);
    EXPECT_EQ(info.height, 240);
    EXPECT_EQ(network().listBanner, (std::vector<BannerData>{{"One", "https://1", "https://1.png", 10, 20},
                                                             {"Two", "https://2", "https://2.png", 30, 40}}));

    // A null cross-promotion switches it off; another status leaves everything as it is.
    server.Answer(
        "GET", "/velkrast/v1/service/init",
        FakeReply::Json(200, R"({"status":"ok","update":false,"block":false,"crosspromotion":null})"));
    // This reply has no banner member at all, and the two banners from the first reply are still
    // expected to go.
    Request();
    EXPECT_FALSE(network().serviceInfo.bCrossProm);
    EXPECT_TRUE(network().listBanner.empty());
    server.Answer("GET", "/velkrast/v1/service/init",
                  FakeReply::Json(200, R"({"status":"maintenance","block":true})"));
    // The reply asks for a block, but its status is not "ok", so the switch keeps the false of the
    // second reply. The parsed JSON is stored all the same, which is why its status reads
    // "maintenance".
    Request();
    EXPECT_FALSE(network().serviceInfo.bBlockService);
    EXPECT_EQ((*network().serviceInfoJson)["status"], "maintenance");
}

TEST_F(Publisher, ANetworkErrorOrGarbageChangesNothing) {
    // Set by hand to non-empty values, so a failure path that resets the state would show up just
    // like one that writes to it.
    network().serviceInfo.bBlockService = true;
    network().listBanner.emplace_back("kept", "", "", 1, 1);
    for (const FakeReply& reply : {FakeReply::CloseConnection(), FakeReply::Garbage()}) {
        server.Fault("GET", "/velkrast/v1/service/init", reply);
        Request();
    }
    EXPECT_FALSE(network().serviceInfoJson.has_value());
    EXPECT_TRUE(network().serviceInfo.bBlockService);
    EXPECT_EQ(network().listBanner.size(), 1u);
}

TEST_F(Publisher, EveryLanguageHasItsCodeAndAnyOtherIsKorean) {
    // The codes are compared literally, including the mix of underscores and hyphens. The last
    // three rows take the fallback: a language without an entry, an empty name, and "english",
    // which shows that the match is case-sensitive.
    const std::vector<std::pair<const char*, const char*>> table{
        {"Korean", "ko_KR"},   {"English", "en_US"}, {"Chinese", "zh_CN"},    {"Taiwan", "zh_TW"},
        {"Japanese", "ja_JP"}, {"Spanish", "es-ES"}, {"Portuguese", "pt-PT"}, {"German", "de-DE"},
        {"French", "fr-FR"},   {"Russian", "ru-RU"}, {"Italian", "ko_KR"},    {"", "ko_KR"},
        {"english", "ko_KR"},
    };
    for (const auto& [language, code] : table) {
        EXPECT_EQ(MgrNetwork::LanguageCode(language), code) << language;
    }
}

}  // namespace
