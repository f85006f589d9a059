// Every exchange the client has with the game API server, under every fault a real network gives: the
// caller gets the failure its exchange names, never a success; what the device keeps (credentials, the
// save, the server clock, the mail box) is neither lost nor replaced by a default; and the HTTP layer
// neither re-sends nor leaves anything waiting.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "framework/Managers.h"
#include "framework/account/AccountManager.h"
#include "framework/data_store/DataStoreManager.h"
#include "framework/network/NetworkManager.h"
#include "framework/network/NetworkModel.h"
#include "framework/network/NetworkWebRequest.h"
#include "framework/requests/EventsRequestBody.h"
#include "framework/time/TimeManager.h"
#include "framework/ui/PopupServerDataChangeNotice.h"
#include "framework_services/mail/MailManager.h"
#include "platform/http/CurlHttpTransport.h"
#include "platform/http/HttpUrl.h"
#include "platform/http/ScriptedHttpTransport.h"
#include "platform/scene/Object.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Json.h"
#include "platform/time/Time.h"
#include "tests/framework/data_store/SaveDoc.h"
#include "tests/framework_services/StartUpFixture.h"
#include "tools/fake_server/FakeAccountRoutes.h"
#include "tools/fake_server/FakeUserDataRoute.h"

namespace {

using campz::fake::FakeReply;
using campz::fake::FakeRouteTable;
using campz::test::SaveDoc;
using OrvaneLib::AccountManager;
using OrvaneLib::IAccountManager;
using OrvaneLib::LoginType;
using OrvaneLib::MailManager;
using OrvaneLib::Managers;
using platform::ScriptedHttpReply;
using platform::Task;

constexpr const char* kSaveKey = "__user_game_data__";
// The reply limit of the socket transport in this test; the huge body is past it.
constexpr std::size_t kReplyLimit = 256 * 1024;

struct GameEvent {
    std::string event_type;
    std::string category;
    std::string detail;
};
CAMPZ_JSON_RECORD(GameEvent, event_type, category, detail)

// One fault a real network gives: a reply of the server over the socket, or, for what only the
// transport sees (no answer, no connection), a scripted transport's answer while every other request is
// answered by the same routes in the process.
struct Fault {
    const char* name = "";
    std::optional<FakeReply> reply;
    std::optional<ScriptedHttpReply> scripted;
    // The HTTP layer logs the player out: 500, 401, any status but 400 and 2xx, no reply at all.
    bool logsOut = false;
    // The callback gets a decoded reply: an error envelope, which carries no result.
    bool answered = false;
    // No answer comes: the request waits for its time-out.
    bool hangs = false;
};

std::string HugeBody() {
    return R"({"code":"0","status":"SUCCESS","message":")" + std::string(kReplyLimit + 1024, 'x') + R"("})";
}

// A server's reply over the socket.
Fault Served(const char* name, FakeReply reply, bool logsOut = false, bool answered = false) {
    Fault fault;
    fault.name = name;
    fault.reply = std::move(reply);
    fault.logsOut = logsOut;
    fault.answered = answered;
    return fault;
}

// What only the transport sees; every such fault ends without a reply, which logs the player out.
Fault Transported(const char* name, ScriptedHttpReply reply) {
    Fault fault;
    fault.name = name;
    fault.hangs = reply.hang;
    fault.scripted = std::move(reply);
    fault.logsOut = true;
    return fault;
}

const std::vector<Fault>& Faults() {
    static const std::vector<Fault> faults = {
        Served("ServerError", FakeReply::Json(500, R"({"code":"500","message":"internal"})"), true),
        Served("Unauthorized", FakeReply::Json(401, R"({"code":"401","message":"who are you"})"), true),
        Served("NotFound", FakeReply::Text(404, "no such route"), true),
        Transported("TimedOut", ScriptedHttpReply::Hang()),
        Transported("Refused", ScriptedHttpReply::Refused()),
        Served("CutOffMidBody",
               FakeReply::CutBody(200, R"({"code":"0","status":"SUCCESS","result":{"count":3}})")),
        Served("EmptyBody", FakeReply::Status(200)),
        Served("NotJson", FakeReply::Garbage()),
        Served("WrongShape",
               FakeReply::Json(200, R"({"code":"0","status":"SUCCESS","timestamp":"soon","result":[1,2]})")),
        Served("ErrorEnvelope",
               FakeReply::Json(200,
                               R"({"code":"1003","message":"under maintenance","status":"FAIL","action":2})"),
               false, true),
        Served("HugeBody", FakeReply::Json(200, HugeBody())),
    };
    return faults;
}

// What an exchange leaves of the credentials.
enum class Credentials {
    Kept,
    LoggedOut,
    // Given anew by a later step of the same flow: the login's next attempt, or the link that went on.
    Renewed,
};

Credentials LoggedOutOrKept(const Fault& fault) {
    return fault.logsOut ? Credentials::LoggedOut : Credentials::Kept;
}

// What a row expects after its exchange, besides its own checks.
struct Expected {
    Credentials credentials = Credentials::Kept;
    // Requests the faulted route got.
    std::size_t sends = 1;
    // The mail lists are as they were.
    bool mailBoxKept = true;
    // The save after the exchange, when the exchange saves one itself.
    std::optional<SaveDoc> save;
};

Expected Expect(Credentials credentials, std::size_t sends = 1) {
    Expected expected;
    expected.credentials = credentials;
    expected.sends = sends;
    return expected;
}

class ExchangeFaults;

struct Exchange {
    const char* name;
    platform::HttpMethod method;
    // The route the fault is switched on for, and the path the exchange sends to.
    const char* route;
    const char* path;
    // Runs before the device state is noted.
    std::function<void(ExchangeFaults&)> prepare;
    std::function<Expected(ExchangeFaults&, const Fault&)> run;
};

const std::vector<Exchange>& Exchanges();

// The framework and its services started against the fake game server and logged in with an account
// of an earlier run ("uid-7"); the device holds a save, a synchronised server clock and an open mail box
// (current 11 and 12, old 13 and 14, two unclaimed). Then one route is switched to one fault.
class ExchangeFaults : public campz::test::FakeServerStartUpFixture,
                       public ::testing::WithParamInterface<std::tuple<std::size_t, std::size_t>> {
public:
    static inline const SaveDoc kSave{"camp", 7};

    const Exchange& exchange() const { return Exchanges()[std::get<0>(GetParam())]; }
    const Fault& fault() const { return Faults()[std::get<1>(GetParam())]; }
    bool inProcess() const { return fault().scripted.has_value(); }

    AccountManager& accounts() { return *AccountManager::Instance(); }
    MailManager& mail() { return *MailManager::Instance(); }
    OrvaneLib::INetworkManager& network() { return *Managers::Network(); }
    campz::fake::FakeUserDataRoute& userData() { return userData_; }
    campz::fake::FakeAccountBook& accountBook() { return *book; }
    platform::ScriptedHttpTransport& scripted() { return *scripted_; }

    // Runs frames until the condition holds, with the workers' jobs done before each frame and real time
    // for the sockets; while the fault hangs, each frame also lets a second of real time pass, so that
    // time-outs come. Fails the test after a generous number of frames.
    void RunUntilDone(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 20'000 && !condition(); ++frame) {
            DrainPool();
            if (fault().hangs) {
                clock().Advance(1'000'000'000);
            }
            engine().Step();
            if (!inProcess()) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        ASSERT_TRUE(condition()) << "the exchange did not end";
    }
    template <class T>
    T Finish(const Task<T>& task) {
        RunUntilDone([&task] { return task.IsCompleted(); });
        return task.Result();
    }

    // Requests so far that match a method and a path pattern, as the server or the transport saw them.
    std::size_t SendsTo(const std::string& method, const std::string& route) const {
        std::size_t count = 0;
        if (inProcess()) {
            for (const auto& sent : scripted_->sent()) {
                const auto url = platform::HttpUrl::Parse(sent.request.url);
                count += platform::HttpMethodName(sent.request.method) == method && url &&
                                 FakeRouteTable::PathMatches(route, url->path)
                             ? 1
                             : 0;
            }
            return count;
        }
        for (const auto& request : server.requests()) {
            count += request.method == method && FakeRouteTable::PathMatches(route, request.path) ? 1 : 0;
        }
        return count;
    }

    bool WorkerIdle() {
        const auto* worker =
            dynamic_cast<const OrvaneLib::NetworkWebRequest*>(OrvaneLib::NetworkManager::Instance()->impl());
        return worker->queuedCount() == 0 && worker->currentStatus() == OrvaneLib::NetworkStatus::Idle;
    }

    static std::vector<std::int32_t> IdsOf(const OrvaneLib::MailList& mails) {
        std::vector<std::int32_t> ids;
        for (const auto& each : mails) {
            ids.push_back(each->ID());
        }
        return ids;
    }

    // The save as its file holds it; none when there is no readable one.
    std::optional<SaveDoc> SaveOnDisk() const {
        const std::optional<std::string> text =
            platform::FileSystem::ReadText(dataDir() / "save" / (std::string(kSaveKey) + ".bin"));
        return text ? platform::JsonDecodeText<SaveDoc>(*text) : std::nullopt;
    }
    std::optional<SaveDoc> SaveInStore() {
        const OrvaneLib::Outcome<SaveDoc> loaded =
            Managers::DataStore()->LoadFromLocal<SaveDoc>(kSaveKey, SaveDoc{"fallback", -1});
        return loaded ? std::optional(loaded.value()) : std::nullopt;
    }

protected:
    void SetUp() override {
        FakeServerStartUpFixture::SetUp();
        userData_.AddTo(server.routes());
        campz::fake::AddGameEventsRoute(server.routes(), book);
        campz::fake::FakeAccountBook::Account earlier;
        earlier.uid = "uid-7";
        earlier.accountKey = "uid-7";
        earlier.token = "token-7";
        book->Add(earlier);
        platform::Preferences& prefs = engine().preferences();
        prefs.SetString("UID_live", "uid-7");
        prefs.SetString("BearerToken_live", "token-7");
        prefs.Save();

        if (inProcess()) {
            scripted_ = std::make_shared<platform::ScriptedHttpTransport>([this] {
                return std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::nanoseconds(engine().RealNanoseconds()));
            });
            scripted_->Otherwise(
                [this](const platform::HttpRequest& request) { return server.ServeInProcess(request); });
            OrvaneLib::NetworkManager::Instance()->UseTransport(scripted_);
        } else {
            OrvaneLib::NetworkManager::Instance()->UseTransport(
                std::make_shared<platform::CurlHttpTransport>(kReplyLimit));
        }
        Await(Boot());
        ASSERT_TRUE(Await(accounts().LoginAsync(LoginType::Guest)));
        ASSERT_EQ(Managers::Time()->CurrentTimestamp(), kServerNow);

        Managers::DataStore()->Save(kSaveKey, kSave, true, false);
        RunUntilWithPool([this] { return SaveOnDisk() == kSave; });
        Await(mail().OpenMailBoxAsync(true));
        ASSERT_EQ(IdsOf(mail().currentMails()), (std::vector<std::int32_t>{11, 12}));
        // The count poll would send on its own while a time-out is waited out.
        mail().StopCheckingGetUnclaimedMailCount();
    }

private:
    campz::fake::FakeUserDataRoute userData_;
    std::shared_ptr<platform::ScriptedHttpTransport> scripted_;
};

// A provider's login by itself, past the account manager's "already logged in".
bool GuestLogin(ExchangeFaults& f) {
    return f.Finish(f.accounts().Impl(LoginType::Guest)->LoginAsync());
}

// Account linking to Apple, whose key is the stored uid; the player is asked about the server's save
// when there is one and answers `useServerData`.
IAccountManager::AddMappingResult LinkApple(ExchangeFaults& f, bool useServerData, int& asked) {
    return f.Finish(f.accounts().AddMappingAsync(
        LoginType::Apple, [useServerData, &asked](std::string, platform::DateTime) {
            ++asked;
            return Task<std::optional<bool>>::FromResult(useServerData);
        }));
}

const std::vector<Exchange>& Exchanges() {
    static const std::vector<Exchange> exchanges = {
        {"Authenticate", platform::HttpMethod::Post, "/api/authenticate", "/api/authenticate",
         [](ExchangeFaults& f) { f.accounts().Logout(); },
         [](ExchangeFaults& f, const Fault& fault) {
             EXPECT_FALSE(GuestLogin(f));
             if (fault.hangs) {
                 // Each attempt gave its request up after 10 s rather than waiting for it.
                 EXPECT_EQ(f.scripted().cancelled().size(), 3u);
             }
             return Expect(Credentials::Kept, 3);
         }},
        {"LoginByToken",
         platform::HttpMethod::Get,
         "/api/authentications",
         "/api/authentications",
         {},
         [](ExchangeFaults& f, const Fault& fault) {
             const bool loggedIn = GuestLogin(f);
             if (fault.logsOut && !fault.hangs) {
                 // The fault logged the player out: the next attempt is the sign-in with the key, which
                 // the server answers.
                 EXPECT_TRUE(loggedIn);
                 EXPECT_EQ(f.SendsTo("POST", "/api/authenticate"), 1u);
                 return Expect(Credentials::Renewed, 1);
             }
             EXPECT_FALSE(loggedIn);
             return Expect(Credentials::Kept, 3);
         }},
        {"Nickname",
         platform::HttpMethod::Put,
         "/api/users",
         "/api/users",
         {},
         [](ExchangeFaults& f, const Fault& fault) {
             const std::int32_t channel = f.accounts().ChannelId();
             EXPECT_EQ(f.Finish(f.accounts().ChangeNickNameAsync("Renamed")), std::nullopt);
             EXPECT_EQ(f.accounts().ChannelId(), channel);
             return Expect(LoggedOutOrKept(fault));
         }},
        {"HasGameData",
         platform::HttpMethod::Get,
         "/api/has-gamedata",
         "/api/has-gamedata",
         {},
         [](ExchangeFaults& f, const Fault& fault) {
             int asked = 0;
             const IAccountManager::AddMappingResult result = LinkApple(f, true, asked);
             // An unreadable answer counts as no save on the server: nobody is asked and no save is
             // adopted; the link goes on through update-provider, which needs the session.
             EXPECT_EQ(asked, 0);
             EXPECT_EQ(result.ProviderSerializedUserData, std::nullopt);
             EXPECT_EQ(result.IsSuccess, !fault.logsOut);
             EXPECT_EQ(f.accounts().LinkedLoginType(),
                       result.IsSuccess ? LoginType::Apple : LoginType::Guest);
             return Expect(fault.logsOut ? Credentials::LoggedOut : Credentials::Renewed);
         }},
        {"UpdateProvider",
         platform::HttpMethod::Post,
         "/api/update-provider",
         "/api/update-provider",
         {},
         [](ExchangeFaults& f, const Fault& fault) {
             int asked = 0;
             EXPECT_FALSE(LinkApple(f, false, asked).IsSuccess);
             EXPECT_EQ(f.accounts().LinkedLoginType(), LoginType::Guest);
             return Expect(LoggedOutOrKept(fault));
         }},
        {"SwitchToProvider", platform::HttpMethod::Post, "/api/switch-to-provider", "/api/switch-to-provider",
         [](ExchangeFaults& f) {
             f.accountBook().UpdateByToken("token-7", [](campz::fake::FakeAccountBook::Account& account) {
                 account.gameData = R"({"name":"server","level":99})";
                 account.gameDataUpdatedAt = "2024-05-01T09:30:00Z";
             });
         },
         [](ExchangeFaults& f, const Fault& fault) {
             int asked = 0;
             const IAccountManager::AddMappingResult result = LinkApple(f, true, asked);
             EXPECT_EQ(asked, 1);
             EXPECT_FALSE(result.IsSuccess);
             // The server's save is not adopted: the device's stays (checked for every row).
             EXPECT_EQ(result.ProviderSerializedUserData, std::nullopt);
             EXPECT_EQ(f.accounts().LinkedLoginType(), LoginType::Guest);
             return Expect(LoggedOutOrKept(fault));
         }},
        {"Timestamp",
         platform::HttpMethod::Get,
         "/api/timestamp",
         "/api/timestamp",
         {},
         [](ExchangeFaults& f, const Fault& fault) {
             EXPECT_FALSE(f.Finish(OrvaneLib::TimeManager::Instance()->_UpdateCurTimestampAsync()));
             return Expect(LoggedOutOrKept(fault));
         }},
        {"UserDataGet",
         platform::HttpMethod::Get,
         "/api/user-data",
         "/api/user-data",
         {},
         [](ExchangeFaults& f, const Fault& fault) {
             std::vector<std::tuple<bool, bool, std::optional<SaveDoc>>> calls;
             const OrvaneLib::Outcome<> load = f.Finish(Managers::DataStore()->LoadFromServerAsync<SaveDoc>(
                 "api/user-data",
                 [&calls](bool success, bool fromServer, std::optional<SaveDoc> serverValue) {
                     calls.emplace_back(success, fromServer, serverValue);
                     return std::optional(ExchangeFaults::kSave);
                 },
                 false, std::string(kSaveKey)));
             EXPECT_TRUE(load.ok());
             EXPECT_EQ(
                 calls,
                 (std::vector<std::tuple<bool, bool, std::optional<SaveDoc>>>{{true, false, std::nullopt}}));
             // Nothing goes up after a failure or a refusal: a newer save of another device may be on the
             // server.
             EXPECT_TRUE(f.userData().posts().empty());
             return Expect(LoggedOutOrKept(fault));
         }},
        {"UserDataPost",
         platform::HttpMethod::Post,
         "/api/user-data",
         "/api/user-data",
         {},
         [](ExchangeFaults& f, const Fault& fault) {
             const SaveDoc newer{"camp", 8};
             Managers::DataStore()->Save(kSaveKey, newer, true, true);
             f.RunUntilDone([&f] { return f.SendsTo("POST", "/api/user-data") == 1 && f.WorkerIdle(); });
             EXPECT_EQ(platform::Object::FindObjectsByType<OrvaneLib::PopupServerDataChangeNotice>().size(),
                       0u);
             Expected expected = Expect(LoggedOutOrKept(fault));
             expected.save = newer;
             return expected;
         }},
        {"GameEvents",
         platform::HttpMethod::Post,
         "/api/game-events",
         "/api/game-events",
         {},
         [](ExchangeFaults& f, const Fault& fault) {
             std::optional<std::optional<OrvaneLib::NetworkModel::BaseResponseDto>> reply;
             f.network().Post<OrvaneLib::NetworkModel::BaseResponseDto>(
                 f.network().BaseUrl() + "/api/game-events",
                 OrvaneLib::EventsRequestBody<GameEvent>{{{"stage_clear", "battle", "map01"}}},
                 [&reply](std::optional<OrvaneLib::NetworkModel::BaseResponseDto> got) { reply = got; });
             f.RunUntilDone([&reply] { return reply.has_value(); });
             if (fault.answered) {
                 // The caller learns of the refusal from the envelope's code.
                 EXPECT_TRUE(*reply && (*reply)->Code == "1003");
             } else {
                 EXPECT_EQ(*reply, std::nullopt);
             }
             return Expect(LoggedOutOrKept(fault));
         }},
        {"MailList",
         platform::HttpMethod::Get,
         "/api/received-mails",
         "/api/received-mails",
         {},
         [](ExchangeFaults& f, const Fault& fault) {
             f.Finish(f.mail().RequestAllMailsAsync());
             // A refetch empties the box first; a failed one leaves it empty, with no unclaimed mail.
             EXPECT_TRUE(f.mail().currentMails().empty());
             EXPECT_TRUE(f.mail().oldMails().empty());
             EXPECT_EQ(f.mail().GetUnclaimedMailCount(), 0);
             Expected expected = Expect(LoggedOutOrKept(fault));
             expected.mailBoxKept = false;
             return expected;
         }},
        {"MailRead",
         platform::HttpMethod::Get,
         "/api/received-mails/*",
         "/api/received-mails/11",
         {},
         [](ExchangeFaults& f, const Fault& fault) {
             EXPECT_EQ(f.Finish(f.mail().MarkAsReadMailAsync(11)), nullptr);
             return Expect(LoggedOutOrKept(fault));
         }},
        {"MailClaim",
         platform::HttpMethod::Put,
         "/api/received-mails/*",
         "/api/received-mails/11",
         {},
         [](ExchangeFaults& f, const Fault& fault) {
             EXPECT_TRUE(f.Finish(f.mail().ClaimMailRewardAsync(11)).empty());
             EXPECT_EQ(f.mail().GetUnclaimedMailCount(), 2);
             return Expect(LoggedOutOrKept(fault));
         }},
        {"MailClaimAll",
         platform::HttpMethod::Put,
         "/api/received-mails",
         "/api/received-mails",
         {},
         [](ExchangeFaults& f, const Fault& fault) {
             EXPECT_TRUE(f.Finish(f.mail().ClaimAllMailRewardsAsync()).empty());
             EXPECT_EQ(f.mail().GetUnclaimedMailCount(), 2);
             return Expect(LoggedOutOrKept(fault));
         }},
        {"MailCount",
         platform::HttpMethod::Get,
         "/api/received-mail-count",
         "/api/received-mail-count",
         {},
         [](ExchangeFaults& f, const Fault& fault) {
             f.Finish(f.mail().StartCheckingGetUnclaimedMailCountAsync());
             f.mail().StopCheckingGetUnclaimedMailCount();
             // A failed count reads as no unclaimed mail.
             EXPECT_EQ(f.mail().GetUnclaimedMailCount(), 0);
             return Expect(LoggedOutOrKept(fault));
         }},
    };
    return exchanges;
}

TEST_P(ExchangeFaults, TheCallerGetsItsFailureAndTheDeviceKeepsWhatItHad) {
    const Exchange& row = exchange();
    const Fault& cell = fault();
    if (row.prepare) {
        row.prepare(*this);
    }
    const std::string uid = accounts().UID();
    const std::string token = accounts().BearerToken();
    const std::string userKey = accounts().UserKey();
    const std::int64_t clockBefore = Managers::Time()->CurrentTimestamp();
    const std::int64_t frameBefore = platform::Time::frameCount();
    const std::vector<std::int32_t> current = IdsOf(mail().currentMails());
    const std::vector<std::int32_t> old = IdsOf(mail().oldMails());
    const std::string method(platform::HttpMethodName(row.method));
    const std::size_t sendsBefore = SendsTo(method, row.route);
    if (cell.reply) {
        server.Fault(method, row.route, *cell.reply);
    } else {
        scripted().On(row.method, row.path, *cell.scripted);
    }

    const Expected expected = row.run(*this, cell);
    RunUntilDone([this] { return WorkerIdle(); });

    EXPECT_EQ(SendsTo(method, row.route) - sendsBefore, expected.sends);
    EXPECT_EQ(accounts().UID(), uid);
    switch (expected.credentials) {
        case Credentials::Kept:
            EXPECT_EQ(accounts().BearerToken(), token);
            EXPECT_EQ(accounts().UserKey(), userKey);
            break;
        case Credentials::LoggedOut:
            EXPECT_FALSE(accounts().HasBearerToken());
            EXPECT_EQ(accounts().UserKey(), "");
            break;
        case Credentials::Renewed:
            EXPECT_TRUE(accounts().HasBearerToken());
            break;
    }
    const SaveDoc save = expected.save.value_or(kSave);
    EXPECT_EQ(SaveInStore(), save);
    EXPECT_EQ(SaveOnDisk(), save);
    // The clock went on from its last good time by the frames that passed, and no further.
    const double elapsed = static_cast<double>(platform::Time::frameCount() - frameBefore) / 60.0;
    EXPECT_NEAR(static_cast<double>(Managers::Time()->CurrentTimestamp()),
                static_cast<double>(clockBefore) + elapsed, 1.0);
    if (expected.mailBoxKept) {
        EXPECT_EQ(IdsOf(mail().currentMails()), current);
        EXPECT_EQ(IdsOf(mail().oldMails()), old);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryExchange, ExchangeFaults,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Exchanges().size()),
                                            ::testing::Range<std::size_t>(0, Faults().size())),
                         [](const ::testing::TestParamInfo<std::tuple<std::size_t, std::size_t>>& info) {
                             return std::string(Exchanges()[std::get<0>(info.param)].name) + "_" +
                                    Faults()[std::get<1>(info.param)].name;
                         });

}  // namespace
