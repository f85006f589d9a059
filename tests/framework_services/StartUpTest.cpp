/*
 * Boots the whole framework through the start-up fixtures and checks what a boot leaves behind,
 * how a boot recovers from a failed step, and which requests a guest login waits for. The first
 * group runs on the shipped settings without a server, the second against a fake server whose
 * replies the tests script. Boot and login return tasks: a test either drives one to its end with
 * Await, or keeps the task and pumps frames until a condition holds, which lets it look at the
 * state in between.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "framework/account/AccountManager.h"
#include "framework/data_store/DataStoreManager.h"
#include "framework/network/NetworkManager.h"
#include "framework/system/SystemManager.h"
#include "framework/time/TimeManager.h"
#include "framework/ui/UIManager.h"
#include "framework_services/ads/AdsManager.h"
#include "framework_services/analytics/AnalyticsManager.h"
#include "framework_services/backend_sdk/BackendSdkManager.h"
#include "framework_services/friends/FriendsManager.h"
#include "framework_services/leaderboard/LeaderboardManager.h"
#include "framework_services/mail/MailManager.h"
#include "framework_services/promotion/PromotionManager.h"
#include "framework_services/remote_assets/RemoteAssetManager.h"
#include "framework_services/util/UtilManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/bundles/AssetBundleSystem.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "tests/framework_services/StartUpFixture.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/FileWriteWatch.h"
#include "tools/fake_server/FakeAccountRoutes.h"
#include "tools/fake_server/FakeMailBox.h"
#include "tools/fake_server/FakeMailRoutes.h"
#include "tools/fake_server/FakeTimestampRoute.h"

namespace {

using campz::fake::FakeReply;
using OrvaneLib::Managers;
using platform::Task;

// The null test comes first because a missing entry and a missing instance would otherwise compare
// equal as two null pointers. The cast goes from the stored interface to the concrete manager, so
// another implementation in the slot fails too.
template <class M, class I>
bool Holds(I* stored) {
    return stored != nullptr && dynamic_cast<M*>(stored) == M::Instance();
}

// With the shipped settings asset and no server: the start-up makes no request.
class RealStartUp : public campz::test::StartUpFixture {};

TEST_F(RealStartUp, StartsEveryManagerOfTheFrameworkAndItsServices) {
    Await(Boot());

    EXPECT_TRUE(Holds<OrvaneLib::UIManager>(Managers::UI()));
    EXPECT_TRUE(Holds<OrvaneLib::RemoteAssetManager>(Managers::RemoteAssets()));
    EXPECT_TRUE(Holds<OrvaneLib::BackendSdkManager>(Managers::BackendSdk()));
    EXPECT_TRUE(Holds<OrvaneLib::AccountManager>(Managers::Account()));
    EXPECT_TRUE(Holds<OrvaneLib::AdsManager>(Managers::Ads()));
    EXPECT_TRUE(Holds<OrvaneLib::LeaderboardManager>(Managers::Leaderboard()));
    EXPECT_TRUE(Holds<OrvaneLib::UtilManager>(Managers::Util()));
    EXPECT_TRUE(Holds<OrvaneLib::DataStoreManager>(Managers::DataStore()));
    EXPECT_TRUE(Holds<OrvaneLib::AnalyticsManager>(Managers::Analytics()));
    EXPECT_TRUE(Holds<OrvaneLib::NetworkManager>(Managers::Network()));
    EXPECT_TRUE(Holds<OrvaneLib::FriendsManager>(Managers::Friends()));
    EXPECT_TRUE(Holds<OrvaneLib::MailManager>(Managers::Mail()));
    EXPECT_TRUE(Holds<OrvaneLib::TimeManager>(Managers::Time()));
    EXPECT_TRUE(Holds<OrvaneLib::PromotionManager>(Managers::Promotion()));
    EXPECT_TRUE(Holds<OrvaneLib::SystemManager>(Managers::System()));

    // Each one was started with what the start-up hands it.
    EXPECT_NE(OrvaneLib::UIManager::Instance()->impl(), nullptr);
    EXPECT_TRUE(Managers::RemoteAssets()->IsInitialized());
    // The shipped resources set the bundle store up: the manager starts against the settings' remote
    // folder, which nothing has asked anything of yet.
    EXPECT_TRUE(Managers::RemoteAssets()->IsAvailable());
    // The name before the slash is replaced by the remote folder and the rest is kept, so "/x"
    // comes back as the last segment.
    EXPECT_EQ(engine().System<platform::AssetBundleSystem>().ResolveInternalId("GameSettings.RemotePath/x"),
              "http://127.0.0.1:8710/bundle-store/0.1.0/bundles/0/live/x");
    EXPECT_NE(OrvaneLib::AccountManager::Instance()->Impl(OrvaneLib::LoginType::Guest), nullptr);
    EXPECT_EQ(Managers::Util()->OsType(), OrvaneLib::OsType::Android);
    EXPECT_TRUE(OrvaneLib::DataStoreManager::Instance()->isInitialized());
    EXPECT_EQ(engine().System<platform::AnalyticsSdk>().EventCount("app_initialized"), 1u);
    EXPECT_EQ(Managers::Network()->BaseUrl(), "http://127.0.0.1:8710");
    EXPECT_NE(OrvaneLib::MailManager::Instance()->impl(), nullptr);
    EXPECT_NE(OrvaneLib::SystemManager::Instance()->impl(), nullptr);
    EXPECT_TRUE(Managers::Instance()->_isInit);
    EXPECT_FALSE(platform::AudioListener::pause());

    // A second start-up starts nothing again.
    const Task<void> again = Boot();
    // Checked before any frame runs: the second boot has to be complete by the time the call
    // returns.
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(engine().System<platform::AnalyticsSdk>().EventCount("app_initialized"), 1u);
}

// Makes the mail step fail once, then boots again in the same engine. The managers before that
// step are started twice, the ones after it only in the second boot.
TEST_F(RealStartUp, RunAgainAfterAFailedStepItFindsTheManagersItMadeAndStartsThemAgain) {
    OrvaneLib::ManagerStarters& starters = OrvaneLib::ManagerStarters::Installed();
    // A copy of the installed starter, taken before it is replaced, so that the second boot can
    // run the real one.
    const OrvaneLib::ManagerStarter<OrvaneLib::IMailManager> mail = starters.mail;
    // The lambda is no coroutine, so it throws out of the call itself instead of returning a
    // faulted task. The boot has to turn that into a fault of its own task.
    starters.mail = [](auto&, const auto&) -> Task<void> { throw std::runtime_error("no mail today"); };
    const Task<void> failed = Boot();
    // Pumped by hand, because the faulted task itself is what the next check looks at.
    RunUntilRealTime([&failed] { return failed.IsCompleted(); });
    ASSERT_TRUE(failed.IsFaulted());
    // This and the next check mark where the boot stopped: the data store was started before the
    // mail step, and the time manager had not been set yet.
    EXPECT_EQ(Managers::Time(), nullptr);
    EXPECT_TRUE(OrvaneLib::DataStoreManager::Instance()->isInitialized());

    starters.mail = mail;
    Await(Boot());
    EXPECT_TRUE(Managers::Instance()->_isInit);
    EXPECT_TRUE(Holds<OrvaneLib::MailManager>(Managers::Mail()));
    EXPECT_TRUE(Holds<OrvaneLib::SystemManager>(Managers::System()));
    // The managers started before the failure kept what they made: one implementation each.
    for (const platform::Component* manager : std::initializer_list<const platform::Component*>{
             OrvaneLib::UIManager::Instance(), OrvaneLib::DataStoreManager::Instance(),
             OrvaneLib::NetworkManager::Instance(), OrvaneLib::AccountManager::Instance()}) {
        // A start that built its implementation anew would leave two children here.
        EXPECT_EQ(manager->gameObject().childCount(), 1u) << manager->gameObject().name();
    }
    // Counted over both boots together: the failed one and the complete one report the start of
    // the app once.
    EXPECT_EQ(engine().System<platform::AnalyticsSdk>().EventCount("app_initialized"), 1u);
}

// The device can report one trip to the background by two signals. Whichever comes second finds
// the state already changed and must raise nothing.
TEST_F(RealStartUp, APauseAndAFocusLossInARowReachTheSystemManagerOnce) {
    Await(Boot());
    OrvaneLib::SystemManager& system = *OrvaneLib::SystemManager::Instance();
    int backgrounds = 0;
    int foregrounds = 0;
    // The handlers hold references to the counters, which are declared first and so outlive both
    // subscriptions.
    const platform::Subscription background = system.OnBackground().Subscribe([&] { ++backgrounds; });
    const platform::Subscription foreground = system.OnForeground().Subscribe([&] { ++foregrounds; });

    engine().application().RaisePause(true);
    engine().application().RaiseFocus(false);
    EXPECT_EQ(backgrounds, 1);
    engine().application().RaisePause(false);
    engine().application().RaiseFocus(true);
    EXPECT_EQ(foregrounds, 1);
    EXPECT_EQ(backgrounds, 1);
}

// The login glue's two awaited requests.
class LoginGlue : public campz::test::FakeServerStartUpFixture {
protected:
    // Drops the authentication requests by their path and keeps the others in order of arrival.
    // Repeats stay in, so a check sent twice shows up twice: authenticate, timestamp, timestamp
    // gives two entries.
    std::vector<std::string> PathsAfterLogin() const {
        std::vector<std::string> paths;
        for (const auto& request : server.requests()) {
            if (request.path != "/api/authenticate") {
                paths.push_back(request.path);
            }
        }
        return paths;
    }
};

// One combination of the two flags handed to the boot, with the requests expected besides the
// authentication, in order.
struct GlueCase {
    const char* name;
    bool curTimeCheck;
    bool unclaimedMailCheck;
    std::vector<std::string> requests;
};

class LoginGlueFlags : public LoginGlue, public ::testing::WithParamInterface<GlueCase> {};

TEST_P(LoginGlueFlags, ALoginAwaitsTheChecksWhoseFlagIsOn) {
    Await(Boot(GetParam().curTimeCheck, GetParam().unclaimedMailCheck));
    EXPECT_TRUE(Await(Managers::Account()->LoginAsync(OrvaneLib::LoginType::Guest)));

    EXPECT_EQ(PathsAfterLogin(), GetParam().requests);
    // Compares two truth values: with the flag on the clock must have reached the server's time,
    // with it off it must still be behind.
    EXPECT_EQ(Managers::Time()->CurrentTimestamp() >= kServerNow, GetParam().curTimeCheck);
    // The fake mailbox holds two unclaimed mails; without the request the count stays at 0.
    EXPECT_EQ(Managers::Mail()->GetUnclaimedMailCount(), GetParam().unclaimedMailCheck ? 2 : 0);
}

// All four combinations of the flags. The first row also fixes the order, clock before mail. The
// name of a row becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Flags, LoginGlueFlags,
    ::testing::Values(GlueCase{"Both", true, true, {"/api/timestamp", "/api/received-mail-count"}},
                      GlueCase{"ClockOnly", true, false, {"/api/timestamp"}},
                      GlueCase{"MailOnly", false, true, {"/api/received-mail-count"}},
                      GlueCase{"Neither", false, false, {}}),
    [](const auto& info) { return info.param.name; });

// Holds back the server's replies one after the other to show that the login waits for each of
// them in turn.
TEST_F(LoginGlue, TheLoginReturnsOnlyAfterTheFirstClockSyncAndTheFirstMailCount) {
    Await(Boot());
    // Both replies are complete but are kept back until ReleaseHeld, so the test decides when each
    // request ends.
    server.Answer("GET", "/api/timestamp", FakeReply::Hang(200, campz::fake::TimestampReplyBody(kServerNow)));
    server.Answer("GET", "/api/received-mail-count", FakeReply::Hang(200, mailBox->UnclaimedCount().body));
    const Task<bool> login = Managers::Account()->LoginAsync(OrvaneLib::LoginType::Guest);

    // Only one request is held although both are scripted to hang: the mail count is not asked for
    // until the clock's reply is in.
    RunUntilRealTime([this] { return server.heldCount() == 1; });
    EXPECT_EQ(server.requests().back().path, "/api/timestamp");
    EXPECT_TRUE(Managers::Account()->HasBearerToken());
    // A login that did not wait would finish within these frames.
    engine().RunFrames(5);
    EXPECT_FALSE(login.IsCompleted());

    server.ReleaseHeld();
    RunUntilRealTime([this] {
        // The path is checked as well as the count, since a count of one alone would also fit the
        // clock request released just before.
        return server.heldCount() == 1 && server.requests().back().path == "/api/received-mail-count";
    });
    // The clock is already set while the mail count is still open.
    EXPECT_GE(Managers::Time()->CurrentTimestamp(), kServerNow);
    engine().RunFrames(5);
    EXPECT_FALSE(login.IsCompleted());

    server.ReleaseHeld();
    EXPECT_TRUE(Await(login));
    EXPECT_EQ(Managers::Mail()->GetUnclaimedMailCount(), 2);
}

TEST_F(LoginGlue, AFailedLoginStartsNeitherCheck) {
    // The status is 200 and the error stands in the body, so the login has to read the body to
    // know that it failed.
    server.Answer("POST", "/api/authenticate",
                  FakeReply::Json(200, campz::fake::AccountErrorBody("1001", "no")));
    Await(Boot());
    EXPECT_FALSE(Await(Managers::Account()->LoginAsync(OrvaneLib::LoginType::Guest)));
    EXPECT_EQ(PathsAfterLogin(), std::vector<std::string>{});
}

// Watches the data folder through a first boot and a login, and counts the writes of each
// preferences file frame by frame as well as in total.
TEST_F(LoginGlue, AFirstBootAndLoginWriteThePreferencesOnceAFrameAtMost) {
    const platform::Preferences& prefs = engine().preferences();
    const std::string general = prefs.filePath().filename().string();
    const std::string credentials = prefs.ownerOnlyFilePath().filename().string();
    // Set up before the boot, so that the boot's own writes are counted too.
    campz::test::FileWriteWatch watch(dataDir());
    ASSERT_TRUE(watch.watching());
    std::map<std::string, int> total;
    // Before each frame: what the frame before it wrote. Each frame writes each file once at most.
    auto frameWrites = [&] {
        for (const auto& [file, count] : watch.TakeWrites()) {
            EXPECT_LE(count, 1) << file << " written " << count << " times in frame "
                                << engine().time().frameCount;
            total[file] += count;
        }
    };

    const Task<void> boot = Boot();
    RunUntilRealTime([&] {
        frameWrites();
        return boot.IsCompleted();
    });
    const Task<bool> login = Managers::Account()->LoginAsync(OrvaneLib::LoginType::Guest);
    RunUntilRealTime([&] {
        frameWrites();
        return login.IsCompleted();
    });
    ASSERT_TRUE(login.Result());
    // Collects what was written after the last check inside the loop.
    frameWrites();

    // The login's keys went out in one write of each file.
    EXPECT_EQ(total[credentials], 1);
    // The totals cover boot and login together. A file that was never written reads as 0 here and
    // fails the check.
    EXPECT_EQ(total[general], 1);
    const std::string owned = platform::FileSystem::ReadText(prefs.ownerOnlyFilePath()).value_or("");
    // The bearer token and the user id belong in the file only its owner can read, the channel
    // name in the general one.
    EXPECT_NE(owned.find(Managers::Account()->BearerToken()), std::string::npos);
    EXPECT_NE(owned.find(Managers::Account()->UID()), std::string::npos);
    const std::string rest = platform::FileSystem::ReadText(prefs.filePath()).value_or("");
    EXPECT_NE(rest.find("ChannelName_live"), std::string::npos);
}

}  // namespace
