/*
 * Loads a save from a fake game server over real HTTP and checks what the callback is told, what
 * the device file holds afterwards and what is posted back. SetUp prepares the clock, the route,
 * the network and the store; a test then lays out the two copies with GiveDevice and GiveServer
 * and calls Load, which drives the engine until the task and its writes are done. The results are
 * read from the recorded calls, the device file and the route's posts. One table covers which copy
 * wins, another covers replies that cannot be used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "framework/data_store/ClientSavedAt.h"
#include "framework/data_store/DataStoreManager.h"
#include "platform/Log.h"
#include "platform/http/CurlHttpTransport.h"
#include "platform/storage/FileSystem.h"
#include "platform/time/Time.h"
#include "tests/framework/data_store/DataStoreServerFixture.h"
#include "tests/framework/data_store/SaveDoc.h"
#include "tests/support/FakeGameServer.h"
#include "tools/fake_server/FakeUserDataRoute.h"

namespace {

using campz::fake::FakeReply;
using campz::fake::FakeUserDataRoute;
using campz::test::kSaveKey;
using campz::test::SaveDoc;
using OrvaneLib::ClientSavedAt;
using OrvaneLib::Outcome;
using platform::DateTime;
using platform::DateTimeKind;
using platform::Task;

// The libcurl transport with every queued request's time-out cut short, so that a hanging route
// times out within a test.
class ShortTimeoutTransport : public platform::HttpTransport {
public:
    static constexpr std::chrono::milliseconds kTimeout{500};

    platform::HttpTransferId Start(platform::HttpRequest request, Completion completion) override {
        // Lowers the limit and never raises it: a request with 30 s goes out with 500 ms, one with
        // 200 ms keeps its 200 ms.
        request.timeout = std::min(request.timeout, kTimeout);
        return inner_.Start(std::move(request), std::move(completion));
    }
    void Poll() override { inner_.Poll(); }
    bool Cancel(platform::HttpTransferId id) override { return inner_.Cancel(id); }
    std::optional<platform::HttpDownloadProgress> DownloadProgress(
        platform::HttpTransferId id) const override {
        return inner_.DownloadProgress(id);
    }
    std::size_t inFlight() const override { return inner_.inFlight(); }
    // The request goes on with its own time-out here; the cut applies to Start.
    platform::HttpResponse Send(const platform::HttpRequest& request) override {
        return inner_.Send(request);
    }

private:
    platform::CurlHttpTransport inner_;
};

// Where the device keeps the save time of its copy, if anywhere.
enum class DeviceStamp { None, InFile, InOldRecord, InOldPreference };
// What the server keeps: nothing (a null result), an empty document "{}", or a document.
enum class ServerHolds { Nothing, Empty, Document };

// The save times are ticks counted from an hour before the clock's now.
constexpr std::int64_t kDeviceStamp = 10;
const DateTime kNow(2024, 5, 1, 9, 0, 0, 0, DateTimeKind::Utc);
// An hour is 3600 s of 10,000,000 ticks, which makes 36,000,000,000. The stamps 9, 10 and 11 used
// below therefore lie before kNow, and a stamp made while a test runs is later than any of them.
// kNow has to stay defined above this line, because this initialiser reads it at start-up.
const std::int64_t kBaseTicks = kNow.Ticks() - 36'000'000'000;

// Builds the JSON by hand in the exact member order and spacing the store writes, so that whole
// texts can be compared. Doc("device", 1, 10) gives name, level and then client_saved_at with
// kBaseTicks + 10; without a stamp the last member is left out altogether. The name is not
// escaped, so it must not hold quotes or backslashes.
std::string Doc(const std::string& name, std::int32_t level, std::optional<std::int64_t> stamp) {
    std::string text = R"({"name":")" + name + R"(","level":)" + std::to_string(level);
    if (stamp) {
        text += R"(,"client_saved_at":)" + std::to_string(kBaseTicks + *stamp);
    }
    return text + "}";
}

// The copies on both sides before a load, and what the callback gets and keeps.
class DataStoreLoadFixture : public campz::test::DataStoreServerFixture {
protected:
    struct Call {
        bool success;
        bool shouldUpdateFromServer;
        std::string serverValue;  // its name, or "none"
        // Lets a test compare the whole list of calls at once, which also checks how often the
        // callback ran.
        bool operator==(const Call&) const = default;
    };

    void SetUp() override {
        ASSERT_TRUE(server.listening());
        // Comes before the store starts, so that the saves of a test are stamped with kNow or
        // later.
        clock().SetUtcNow(kNow);
        route.AddTo(server.routes());
        // Without this step the store starts with no network, although the server is listening and
        // has its route.
        if (withNetwork) {
            StartNetworkOn(std::make_shared<ShortTimeoutTransport>(), server.baseUrl());
        }
        StartStore(server.baseUrl());
    }

    // Writes the file directly, not through Save, so the store has no snapshot of this run and
    // must find the save time on disk or in the preferences. The document is the same in each
    // case, "device" at level 1; only InFile puts the stamp 10 inside it. The two old places hold
    // the same moment as plain decimal text.
    void GiveDevice(DeviceStamp stamp) {
        const std::filesystem::path folder = dataDir() / "save";
        const std::optional<std::int64_t> inFile =
            stamp == DeviceStamp::InFile ? std::optional<std::int64_t>(kDeviceStamp) : std::nullopt;
        ASSERT_TRUE(platform::FileSystem::WriteAtomic(folder / (std::string(kSaveKey) + ".bin"),
                                                      std::string_view(Doc("device", 1, inFile))));
        const std::string ticks = std::to_string(kBaseTicks + kDeviceStamp);
        if (stamp == DeviceStamp::InOldRecord) {
            ASSERT_TRUE(platform::FileSystem::WriteAtomic(folder / "__local_saved_at__.bin",
                                                          std::string_view(ticks)));
        }
        if (stamp == DeviceStamp::InOldPreference) {
            engine().preferences().SetString("__local_saved_at__", ticks);
            engine().preferences().Save();
        }
    }
    // For Nothing it returns before Keep, so route.kept() stays empty. For Empty the stamp is
    // ignored, since "{}" has no member to carry it.
    void GiveServer(ServerHolds holds, std::optional<std::int64_t> stamp, bool updatedByServer) {
        if (holds == ServerHolds::Nothing) {
            return;
        }
        FakeUserDataRoute::Document document;
        document.data = holds == ServerHolds::Empty ? "{}" : Doc("server", 2, stamp);
        document.updated_by_server = updatedByServer;
        route.Keep(document);
    }

    // Runs a load of the save (the callback keeps the server's value when it should win, else the
    // device's, or nothing) until its task and the file work it started are done.
    Outcome<> Load(bool forceUseServerData = false, bool keepNothing = false, bool callbackFails = false) {
        // The callback captures this function's parameters by reference, so the load must have
        // finished before Load returns; the first wait below sees to that.
        const Task<Outcome<>> load = store().LoadFromServerAsync<SaveDoc>(
            "api/user-data",
            [&](bool success, bool shouldUpdate,
                std::optional<SaveDoc> serverValue) -> std::optional<SaveDoc> {
                // Recorded before the throw, so that a callback that fails still counts as called.
                calls.push_back({success, shouldUpdate, serverValue ? serverValue->name : "none"});
                if (callbackFails) {
                    throw std::runtime_error("the game could not take it");
                }
                if (keepNothing) {
                    return std::nullopt;
                }
                // Reading *serverValue relies on the store passing a value whenever it says the
                // server should win. The device's value is returned without a stamp, so a stamp in
                // an upload was added by the store.
                return shouldUpdate ? *serverValue : SaveDoc{"device", 1};
            },
            forceUseServerData, std::string(kSaveKey));
        RunUntilRealTime([&] { return load.IsCompleted(); });
        // A load can hand over a write of the value that the callback returned. Waiting for it
        // keeps the file checks from racing the pool; with no writes the condition holds at once.
        RunUntilWithPool([&] { return backend().finished == static_cast<int>(backend().writes.size()); });
        return load.Result();
    }

    // A missing or broken file gives a marker name, so the comparison fails with a readable
    // message instead of an exception.
    SaveDoc DeviceCopy() const {
        return platform::JsonDecodeText<SaveDoc>(FileText(kSaveKey)).value_or(SaveDoc{"<unreadable>", 0});
    }

    bool withNetwork = true;
    campz::test::FakeGameServer server;
    FakeUserDataRoute route;
    std::vector<Call> calls;
};

struct ConflictCase {
    const char* name;
    ServerHolds server;
    // Counted from kBaseTicks like the device's 10, so 11 is one tick newer and 9 one tick older.
    std::optional<std::int64_t> serverStamp;
    bool updatedByServer;
    DeviceStamp device;
    bool forceUseServerData;
    bool keepNothing;
    // What follows.
    bool shouldUpdateFromServer;
    // Separate from the flag above, because the callback is given the server's value even when the
    // device wins, as in DeviceNewer.
    bool serverValueGiven;
    const char* deviceCopyAfter;
    // The post's "force_update"; nothing when nothing is posted.
    std::optional<std::int32_t> postedForce;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in a failure in
// place of the bytes of the struct.
void PrintTo(const ConflictCase& c, std::ostream* out) {
    *out << c.name;
}

class DataStoreConflictTest : public DataStoreLoadFixture,
                              public ::testing::WithParamInterface<ConflictCase> {};

// Runs one row of the table below: lays out both copies, loads once, then checks the callback, the
// device file, the post and the old places of the save time.
TEST_P(DataStoreConflictTest, TheSaveTimesDecideWhichCopyWinsAndWhatGoesBack) {
    const ConflictCase& c = GetParam();
    GiveDevice(c.device);
    GiveServer(c.server, c.serverStamp, c.updatedByServer);
    // Taken before the load, because a post replaces the document that the route keeps.
    const std::optional<FakeUserDataRoute::Document> serverBefore = route.kept();

    const Outcome<> loaded = Load(c.forceUseServerData, c.keepNothing);
    ASSERT_TRUE(loaded.ok()) << loaded.failure().message;

    EXPECT_EQ(calls,
              (std::vector<Call>{{true, c.shouldUpdateFromServer, c.serverValueGiven ? "server" : "none"}}));
    EXPECT_EQ(DeviceCopy().name, c.deviceCopyAfter);
    if (std::string(c.deviceCopyAfter) == "server") {
        // Saved back at once, stamped with the time of the save-back.
        const std::optional<DateTime> stamp = ClientSavedAt::ExtractFromPayload(FileText(kSaveKey));
        ASSERT_TRUE(stamp);
        // The server's own stamp lies an hour earlier, so this passes only if the copy was stamped
        // anew when it was saved back.
        EXPECT_GE(stamp->Ticks(), kNow.Ticks());
    }
    const std::vector<FakeUserDataRoute::Post> posts = route.posts();
    // Asserted, not just expected, since posts[0] is read next.
    ASSERT_EQ(posts.size(), c.postedForce ? 1u : 0u);
    if (c.postedForce) {
        EXPECT_EQ(posts[0].force_update, *c.postedForce);
        EXPECT_EQ(posts[0].save_mode, "instant");
        EXPECT_EQ(posts[0].data_version, 0);
        // An upload carries the device's value with the device's save time; a confirmation the copy just
        // saved back.
        EXPECT_EQ(posts[0].data, *c.postedForce == 0 ? Doc("device", 1, kDeviceStamp) : FileText(kSaveKey));
        EXPECT_EQ(posts[0].body, campz::test::PlainBody(posts[0].data, *c.postedForce));
        ASSERT_TRUE(route.kept());
        EXPECT_EQ(route.kept()->data, posts[0].data);
    } else {
        EXPECT_EQ(route.kept().has_value(), serverBefore.has_value());
        if (serverBefore) {
            EXPECT_EQ(route.kept()->data, serverBefore->data);
        }
    }
    // The old preference goes once it has given the save time; the store's old record stays.
    EXPECT_FALSE(engine().preferences().HasKey("__local_saved_at__"));
    // The old record must be there exactly when the case put it there, so the load neither deletes
    // nor creates it.
    EXPECT_EQ(platform::FileSystem::ReadText(dataDir() / "save" / "__local_saved_at__.bin").has_value(),
              c.device == DeviceStamp::InOldRecord);
}

// After the name, a row gives the server's document, stamp and mark, the device's stamp, the two
// load options, and then the results. With the device at 10, a server at 11 wins, at 9 loses and
// gets the device's copy with force 0, and at 10 nothing moves. A missing stamp loses to a present
// one: a device without one yields even to 9. The updated-by-server mark wins in spite of 9 and is
// confirmed with force 1; the forced load also wins with 9 but posts nothing.
INSTANTIATE_TEST_SUITE_P(
    Copies, DataStoreConflictTest,
    ::testing::Values(ConflictCase{"ServerNewer", ServerHolds::Document, 11, false, DeviceStamp::InFile,
                                   false, false, true, true, "server", std::nullopt},
                      ConflictCase{"DeviceNewer", ServerHolds::Document, 9, false, DeviceStamp::InFile, false,
                                   false, false, true, "device", 0},
                      ConflictCase{"SameSaveTime", ServerHolds::Document, 10, false, DeviceStamp::InFile,
                                   false, false, false, true, "device", std::nullopt},
                      ConflictCase{"ServerEmpty", ServerHolds::Empty, std::nullopt, false,
                                   DeviceStamp::InFile, false, false, false, false, "device", 0},
                      ConflictCase{"ServerHoldsNothing", ServerHolds::Nothing, std::nullopt, false,
                                   DeviceStamp::InFile, false, false, false, false, "device", 0},
                      ConflictCase{"NoDeviceStamp", ServerHolds::Document, 9, false, DeviceStamp::None, false,
                                   false, true, true, "server", std::nullopt},
                      ConflictCase{"NoServerStamp", ServerHolds::Document, std::nullopt, false,
                                   DeviceStamp::InFile, false, false, false, true, "device", 0},
                      ConflictCase{"UpdatedByServer", ServerHolds::Document, 9, true, DeviceStamp::InFile,
                                   false, false, true, true, "server", 1},
                      // Nothing was saved in this run, so there is no snapshot to confirm.
                      ConflictCase{"UpdatedByServerKeptNothing", ServerHolds::Document, 9, true,
                                   DeviceStamp::InFile, false, true, true, true, "device", std::nullopt},
                      ConflictCase{"ForcedToTheServer", ServerHolds::Document, 9, false, DeviceStamp::InFile,
                                   true, false, true, true, "server", std::nullopt},
                      ConflictCase{"StampInTheOldPreference", ServerHolds::Document, 9, false,
                                   DeviceStamp::InOldPreference, false, false, false, true, "device", 0},
                      ConflictCase{"StampInTheOldRecord", ServerHolds::Document, 11, false,
                                   DeviceStamp::InOldRecord, false, false, true, true, "server",
                                   std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The file says 10 and the server 11, so going by the file the server would win. The save made in
// this run is stamped at kNow or later and turns the result round.
TEST_F(DataStoreLoadFixture, TheSnapshotOfThisRunGivesTheDeviceSaveTimeBeforeTheFile) {
    GiveDevice(DeviceStamp::InFile);
    GiveServer(ServerHolds::Document, 11, false);
    // Saved now, so later than the server's copy although the file is older.
    store().Save(kSaveKey, SaveDoc{"fresh", 3}, true, false);
    // Read with no frame in between, so it equals the stamp that the save has just been given.
    const std::string ticks = campz::test::Ticks();
    RunUntilWithPool([&] { return backend().finished == 1; });

    ASSERT_TRUE(Load().ok());
    EXPECT_EQ(calls, (std::vector<Call>{{true, false, "server"}}));
    ASSERT_EQ(route.posts().size(), 1u);
    // The value is the one the callback returned, not "fresh", while the stamp is that of the save
    // of this run.
    EXPECT_EQ(route.posts()[0].data, R"({"name":"device","level":1,"client_saved_at":)" + ticks + "}");
}

// A load whose GET gets no usable reply cannot know what the server holds: nothing is uploaded.
struct FailedReplyCase {
    const char* name;
    FakeReply reply;
};

void PrintTo(const FailedReplyCase& c, std::ostream* out) {
    *out << c.name;
}

class DataStoreFailedLoadTest : public DataStoreLoadFixture,
                                public ::testing::WithParamInterface<FailedReplyCase> {};

// The device's 10 is newer than the server's 9, so a usable reply would lead to an upload and use
// up the old preference, as the StampInTheOldPreference row shows. Both must fail to happen here.
TEST_P(DataStoreFailedLoadTest, LeavesBothCopiesAsTheyAre) {
    const platform::LogCapture log;
    GiveDevice(DeviceStamp::InOldPreference);
    GiveServer(ServerHolds::Document, 9, false);
    // Changes the answer to GETs while the route still keeps the document, so the check of kept()
    // below can tell whether it was replaced.
    route.ReplyToGets(GetParam().reply);
    const std::string deviceBefore = FileText(kSaveKey);

    // A GET without a usable reply does not fail the load: the outcome is ok and the callback
    // still runs, with success true but no value.
    ASSERT_TRUE(Load().ok());
    // Comes after the load, so that in the TimeOut case the request runs into kTimeout instead of
    // getting its reply.
    server.ReleaseHeld();

    EXPECT_EQ(calls, (std::vector<Call>{{true, false, "none"}}));
    EXPECT_TRUE(route.posts().empty());
    EXPECT_EQ(route.kept()->data, Doc("server", 2, 9));
    EXPECT_EQ(FileText(kSaveKey), deviceBefore);
    // The device's save time is still there for a load that reaches the server.
    EXPECT_TRUE(engine().preferences().HasKey("__local_saved_at__"));
    const std::vector<std::string> warnings = log.Texts(platform::LogLevel::Warning);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& line) {
        return line.find("not uploaded") != std::string::npos;
    }));
}

// The Refusal row answers with HTTP status 200, so the status alone does not make a reply usable;
// the body counts too.
INSTANTIATE_TEST_SUITE_P(Replies, DataStoreFailedLoadTest,
                         ::testing::Values(FailedReplyCase{"ServerError", FakeReply::Json(500, "{}")},
                                           FailedReplyCase{"TimeOut", FakeReply::Hang()},
                                           FailedReplyCase{"ConnectionClosed", FakeReply::CloseConnection()},
                                           FailedReplyCase{"Undecodable", FakeReply::Garbage()},
                                           FailedReplyCase{
                                               "Refusal",
                                               FakeReply::Json(200, FakeUserDataRoute::ReplyBody(std::nullopt,
                                                                                                 "1003"))}),
                         [](const auto& info) { return std::string(info.param.name); });

class DataStoreLoadWithoutNetworkTest : public DataStoreLoadFixture {
protected:
    // Set in the constructor because GoogleTest calls SetUp, which reads the flag, after
    // construction.
    DataStoreLoadWithoutNetworkTest() { withNetwork = false; }
};

// The callback is told success false here, unlike after a failed GET, yet it still runs once and
// the load's outcome is ok.
TEST_F(DataStoreLoadWithoutNetworkTest, ReportsNoSuccessAndSendsNothing) {
    GiveDevice(DeviceStamp::InFile);
    GiveServer(ServerHolds::Document, 9, false);

    ASSERT_TRUE(Load().ok());
    EXPECT_EQ(calls, (std::vector<Call>{{false, false, "none"}}));
    EXPECT_EQ(server.requestCount(), 0u);
}

// Covers two failures in a row on the same store, one before the callback and one inside it.
// Neither may touch the device file or post anything.
TEST_F(DataStoreLoadFixture,
       AServerDocumentThatDoesNotDecodeOrAFailingCallbackFailsTheLoadAndChangesNothing) {
    GiveDevice(DeviceStamp::InFile);
    const std::string deviceBefore = FileText(kSaveKey);
    // The name is a number where SaveDoc wants a string, so decoding fails and the callback is
    // never reached.
    route.Keep({R"({"name":5,"client_saved_at":1})"});
    const Outcome<> undecodable = Load();
    ASSERT_FALSE(undecodable.ok());
    EXPECT_EQ(undecodable.failure().kind, OrvaneLib::FailureKind::Format);
    EXPECT_TRUE(calls.empty());

    // Replaces the broken document with a readable one that is newer than the device's (11 against
    // 10), so the store would save it back if the callback did not throw.
    GiveServer(ServerHolds::Document, 11, false);
    const Outcome<> refused = Load(false, false, true);
    ASSERT_FALSE(refused.ok());
    // The first load added no call, so this one comes from the load whose callback threw.
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(FileText(kSaveKey), deviceBefore);
    EXPECT_TRUE(route.posts().empty());
}

}  // namespace
