/*
 * Drives the data store through saves, frames, trips to the background, quits and a wipe, and
 * checks the files and the posts that result. A save reaches RecordingBackend at once or when its
 * debounce window ends, and its key's endpoint gets it through a queued post, the periodic flush
 * or the blocking background flush. The posting tests script the replies, while the background
 * test needs a real server because that flush blocks the calling thread. Several tests set
 * failWrites so that ordinary writes leave no file, and a file found afterwards must come from a
 * blocking flush. The time when the system manager is set matters to the store, and the subscribe
 * tests vary it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "framework/data_store/DataStoreManager.h"
#include "framework/system/SystemManager.h"
#include "platform/Log.h"
#include "platform/http/CurlHttpTransport.h"
#include "platform/http/ScriptedHttpTransport.h"
#include "platform/storage/FileSystem.h"
#include "platform/time/Time.h"
#include "tests/framework/data_store/DataStoreServerFixture.h"
#include "tests/framework/data_store/SaveDoc.h"
#include "tests/support/FakeGameServer.h"
#include "tools/fake_server/FakeUserDataRoute.h"

namespace {

using namespace std::chrono_literals;
using campz::fake::FakeReply;
using campz::fake::FakeRequest;
using campz::fake::FakeUserDataRoute;
using campz::test::DataStoreServerFixture;
using campz::test::kSaveKey;
using campz::test::PlainBody;
using campz::test::SaveDoc;
using campz::test::Ticks;
using OrvaneLib::DataStoreManager;
using OrvaneLib::IDataStoreManager;
using OrvaneLib::Managers;
using OrvaneLib::SystemManager;
using platform::HttpMethod;
using platform::ScriptedHttpReply;
using platform::Time;

// Queued posts on the scripted transport: every frame is the same, whatever the machine.
class DataStorePostingTest : public DataStoreServerFixture {
protected:
    using DataStoreServerFixture::DataStoreServerFixture;

    // Starts the network before the store. Both endpoints answer 200 by default, so a test scripts
    // only the replies that differ, with Once.
    void SetUp() override {
        StartNetworkOn(transport, "https://api.example");
        StartStore("https://api.example");
        transport->On(HttpMethod::Post, "/api/user-data", ScriptedHttpReply::Status(200, "{}"));
        transport->On(HttpMethod::Post, "/api/profile", ScriptedHttpReply::Status(200, "{}"));
    }

    // Gives the bodies in the order they were sent, so back() is the newest post.
    std::vector<std::string> Bodies(const std::string& path) const {
        std::vector<std::string> bodies;
        for (const platform::HttpRequest& request : transport->SentTo(HttpMethod::Post, path)) {
            bodies.push_back(request.body);
        }
        return bodies;
    }
    // Saves at once with a post and runs frames until the post has gone out; the body it sent.
    std::string SaveAndPost(const SaveDoc& doc, std::string* document = nullptr) {
        // Counted before the save, so that the wait below ends on this save's post and not on an
        // earlier one.
        const std::size_t before = transport->SentTo(HttpMethod::Post, "/api/user-data").size();
        std::string text = platform::JsonEncodeText(doc);
        // Puts the save time before the closing brace: {"name":"a","level":1} becomes
        // {"name":"a","level":1,"client_saved_at":N}. No frame runs between Ticks() and Save,
        // because the expected text must carry the same time as the store's own.
        text.insert(text.size() - 1, R"(,"client_saved_at":)" + Ticks());
        // The third argument asks for a write without the debounce window, the fourth for a post.
        store().Save(kSaveKey, doc, true, true);
        // Returns as soon as the post is sent. Its reply may not be handled yet, so a test that
        // looks at the reply's effects runs more frames first.
        RunUntilWithPool(
            [&] { return transport->SentTo(HttpMethod::Post, "/api/user-data").size() > before; });
        if (document != nullptr) {
            *document = text;
        }
        return Bodies("/api/user-data").back();
    }

    // Kept here as well as in the network manager, so that a test can script replies and read what
    // was sent on the same object.
    std::shared_ptr<platform::ScriptedHttpTransport> transport =
        std::make_shared<platform::ScriptedHttpTransport>();
};

TEST_F(DataStorePostingTest, ASavePostsItsSnapshotAsTheExactBodyToItsEndpoint) {
    session.token = "tok";
    std::string document;
    const std::string body = SaveAndPost(SaveDoc{"Mina \"M\"", 3}, &document);

    EXPECT_EQ(body, PlainBody(document));
    const std::vector<platform::HttpRequest> sent = transport->SentTo(HttpMethod::Post, "/api/user-data");
    EXPECT_EQ(sent[0].url, "https://api.example/api/user-data");
    EXPECT_EQ(sent[0].headers.Find("Authorization"), "Bearer tok");
    EXPECT_EQ(sent[0].headers.Find("Content-Type"), "application/json");

    // A key without an endpoint asks in vain.
    store().Save("local-only", SaveDoc{"x", 1}, true, true);
    // Tried both at once and through the debounce window, since either way could queue a post.
    store().Save("local-only", SaveDoc{"y", 2}, false, true);
    RunFrames(30);
    // The one request is the post from SaveAndPost; thirty frames brought no other.
    EXPECT_EQ(transport->sentCount(), 1u);
}

// An entry named like one of the four members replaces the value in place, and a new name goes to
// the end. Here save_mode becomes "x" and force_update becomes 1 where they stand, and only device
// is added after them.
TEST_F(DataStorePostingTest, AnEnricherMergesItsEntriesAfterTheFourMembersInItsOrder) {
    store().RegisterPayloadEnricher(kSaveKey, [] {
        return IDataStoreManager::PayloadEntries{
            {"force_update", 1}, {"device", "pixel"}, {"save_mode", "x"}};
    });
    // This registration and the null one for "profile" must leave the save's body alone: the
    // expected text has no "a" entry.
    store().RegisterPayloadEnricher("", [] { return IDataStoreManager::PayloadEntries{{"a", 1}}; });
    store().RegisterPayloadEnricher("profile", nullptr);
    std::string document;
    std::string body = SaveAndPost(SaveDoc{"a", 1}, &document);
    EXPECT_EQ(body, R"({"data":)" + platform::JsonEncodeText(document) +
                        R"(,"save_mode":"x","data_version":0,"force_update":1,"device":"pixel"})");

    // An enricher that gives nothing, no entries or fails leaves the plain body; each replaces the last.
    const std::vector<IDataStoreManager::PayloadEnricher> plain = {
        [] { return std::optional<IDataStoreManager::PayloadEntries>(); },
        [] { return std::optional<IDataStoreManager::PayloadEntries>(IDataStoreManager::PayloadEntries{}); },
        []() -> std::optional<IDataStoreManager::PayloadEntries> { throw std::runtime_error("no device"); },
    };
    // Each pass replaces the enricher of the pass before and saves another level (0, 1, 2). The
    // last enricher throws, and the post must still go out with the plain body.
    for (std::size_t i = 0; i < plain.size(); ++i) {
        store().RegisterPayloadEnricher(kSaveKey, plain[i]);
        body = SaveAndPost(SaveDoc{"b", static_cast<std::int32_t>(i)}, &document);
        EXPECT_EQ(body, PlainBody(document)) << "enricher " << i;
    }
}

// The six scripted replies are used up in order, one for each save. Two of them bring up a notice,
// and the first, a 200 with code 3001, is also the one used by the test without the notice's
// template.
TEST_F(DataStorePostingTest, EachReplyThatSaysTheDataChangedElsewhereBringsUpOneNotice) {
    transport->Once(HttpMethod::Post, "/api/user-data",
                    ScriptedHttpReply::Status(200, FakeUserDataRoute::ReplyBody(std::nullopt, "3001")));
    transport->Once(HttpMethod::Post, "/api/user-data",
                    ScriptedHttpReply::Status(200, FakeUserDataRoute::ReplyBody(std::nullopt, "0")));
    transport->Once(HttpMethod::Post, "/api/user-data", ScriptedHttpReply::Status(500));
    transport->Once(HttpMethod::Post, "/api/user-data",
                    ScriptedHttpReply::Status(400, FakeUserDataRoute::ReplyBody(std::nullopt, "3001")));
    transport->Once(HttpMethod::Post, "/api/user-data",
                    ScriptedHttpReply::Status(200, FakeUserDataRoute::ReplyBody(std::nullopt, "1003")));
    transport->Once(HttpMethod::Post, "/api/user-data",
                    ScriptedHttpReply::Status(200, FakeUserDataRoute::ReplyBody(std::nullopt, "")));
    // The level rises from 0 to 5, so the value read back at the end tells which save the store
    // holds.
    for (int i = 0; i < 6; ++i) {
        SaveAndPost(SaveDoc{"n", i});
    }
    // SaveAndPost returns when the last post is sent; these frames let its reply be handled before
    // the notices are counted.
    RunFrames(5);

    EXPECT_EQ(Notices(), 2u);
    // No reply, error or notice changed the local data: it is still the last save.
    EXPECT_EQ(store().LoadFromLocal<SaveDoc>(kSaveKey, SaveDoc{}).value().level, 5);
}

// The store alone, without the UI manager's start: the notice's template is missing.
class DataStorePostingWithoutNoticeTest : public DataStorePostingTest {
protected:
    // The false goes through the inherited constructor to the fixture, which then skips
    // registering the popup templates.
    DataStorePostingWithoutNoticeTest() : DataStorePostingTest(false) {}
};

TEST_F(DataStorePostingWithoutNoticeTest, ADataChangedReplyShowsNothingWhenTheNoticeIsMissing) {
    transport->Once(HttpMethod::Post, "/api/user-data",
                    ScriptedHttpReply::Status(200, FakeUserDataRoute::ReplyBody(std::nullopt, "3001")));
    // Capturing starts before the save, so that the error logged while its reply is handled is
    // caught.
    const platform::LogCapture log;
    SaveAndPost(SaveDoc{"n", 1});
    RunFrames(5);

    EXPECT_EQ(Notices(), 0u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, DataStoreManager::kServerDataChangeNoticePath));
    // The store must go on working after the failed notice; this post gets the default reply.
    SaveAndPost(SaveDoc{"n", 2});
    EXPECT_EQ(store().LoadFromLocal<SaveDoc>(kSaveKey, SaveDoc{}).value().level, 2);
}

// Two keys are saved without a post, but only the save key has an endpoint, so each flush adds one
// request. The same test then holds a flush open to show how the timer treats one that runs long.
TEST_F(DataStorePostingTest, ThePeriodicFlushPostsEveryKeyWithASnapshotEveryFiveMinutesOfUnscaledTime) {
    store().Save(kSaveKey, SaveDoc{"once", 1}, true, false);
    // The save time belongs to the document, so both later flushes must post this very text.
    const std::string saveDocument = R"({"name":"once","level":1,"client_saved_at":)" + Ticks() + "}";
    store().Save("local-only", SaveDoc{"local", 1}, true, false);
    AwaitWrites(2);
    // A key read from its file but never saved in this run has no snapshot, and so no post.
    ASSERT_TRUE(platform::FileSystem::WriteAtomic(dataDir() / "save" / "profile.bin",
                                                  std::string_view(R"({"name":"disk","level":9})")));
    ASSERT_EQ(store().LoadFromLocal<SaveDoc>("profile", SaveDoc{}).value().name, "disk");
    // Scaled time stands still from here on, so a timer that counted it would never fire.
    engine().timeScale(0.f);
    const auto minutes = [](double count) {
        return [count] { return Time::unscaledTime() >= count * 60.0; };
    };

    // 4.99 minutes is 299.4 seconds, just short of the first flush. The post must then come before
    // 5.01 minutes, or 300.6 seconds.
    RunUntil(minutes(4.99), 20'000);
    EXPECT_EQ(transport->sentCount(), 0u);
    RunUntil([&] { return transport->sentCount() == 1; }, 100);
    EXPECT_LT(Time::unscaledTime(), 5.01 * 60.0);
    RunUntil(minutes(9.99), 20'000);
    EXPECT_EQ(transport->sentCount(), 1u);
    RunUntil([&] { return transport->sentCount() == 2; }, 100);
    // The second flush repeats the first body, client_saved_at included: the time is that of the
    // save and not of the flush.
    EXPECT_EQ(Bodies("/api/user-data"), (std::vector<std::string>(2, PlainBody(saveDocument))));
    EXPECT_TRUE(Bodies("/api/profile").empty());

    // A flush that has not finished holds the next one back: they never overlap.
    backend().holdFlushes = true;
    // The third flush, due at about 15 minutes, stops inside the backend's FlushAsync. Its posts
    // wait for that step, which is why the count of requests stays at 2 until the release.
    RunUntil([&] { return backend().heldFlushes() == 1; }, 20'000);
    const double heldAt = Time::unscaledTime();
    // Goes past 20 minutes, when a timer that did not wait would have started a second flush and
    // heldFlushes() would be 2.
    RunUntil(minutes(21.0), 40'000);
    EXPECT_EQ(backend().heldFlushes(), 1u);
    EXPECT_EQ(transport->sentCount(), 2u);
    backend().holdFlushes = false;
    backend().ReleaseFlushes();
    RunUntil([&] { return transport->sentCount() == 3; }, 100);
    const double releasedAt = Time::unscaledTime();
    RunUntil([&] { return transport->sentCount() == 4; }, 20'000);
    // The interval runs from the end of a flush and not on a fixed grid: the next post comes 300
    // seconds after the release.
    EXPECT_NEAR(Time::unscaledTime() - releasedAt, 300.0, 0.1);
    // The flush was held for about six minutes, longer than a whole interval, so the check for
    // overlap above really had one to miss.
    EXPECT_GT(releasedAt - heldAt, 300.0);
}

// The background flush on the real transport against the fake server, whose routes hang or answer.
class DataStoreBackgroundTest : public DataStoreServerFixture {
protected:
    // The system manager is set before the store starts, so that the store finds it and listens
    // for the background; the test checks for that one listener before it relies on it.
    void SetUp() override {
        ASSERT_TRUE(server.listening());
        Managers::Instance()->_system.Set(*SystemManager::Instance());
        StartNetworkOn(std::make_shared<platform::CurlHttpTransport>(), server.baseUrl());
        StartStore(server.baseUrl());
    }

    // The files of the keys as they stand, in key order.
    std::vector<std::string> Files() const {
        return {FileText(kSaveKey), FileText("local-only"), FileText("profile")};
    }

    campz::test::FakeGameServer server;
    // The test's thread is blocked inside OnFocus while the posts are answered, so the routes run
    // on another thread. This guards filesSeenByPosts between the two.
    std::mutex seenMutex;
    std::vector<std::vector<std::string>> filesSeenByPosts;
};

TEST_F(DataStoreBackgroundTest, WritesEverySnapshotThenPostsEachKeyBlockingWithinItsTimeOut) {
    // Wraps a reply so that each post first records what the files hold when it arrives. That
    // shows whether the writes came before the posts.
    const auto seeFiles = [this](FakeReply reply) {
        return [this, reply](const FakeRequest&) {
            const std::lock_guard lock(seenMutex);
            filesSeenByPosts.push_back(Files());
            return reply;
        };
    };
    // The first key's route never answers, so the second key is reached only if the first post
    // gives up.
    server.On("POST", "/api/user-data", seeFiles(FakeReply::Hang()));
    server.On("POST", "/api/profile", seeFiles(FakeReply::Json(200, "{}")));
    session.token = "tok";
    ASSERT_EQ(SystemManager::Instance()->OnBackground().count(), 1u);

    // No write reaches the disk by itself: what is there afterwards, the background flush wrote.
    backend().failWrites = true;
    // Read before the saves with no frame in between, as the expected documents must carry the
    // same time.
    const std::string ticks = Ticks();
    // The three saves mix the flags: debounced without a post, debounced with one, and immediate
    // without one. The background flush ignores these differences: it writes all three and posts
    // the two keys that have an endpoint.
    store().Save(kSaveKey, SaveDoc{"saved", 1}, false, false);
    store().Save("profile", SaveDoc{"pending", 2}, false, true);
    store().Save("local-only", SaveDoc{"local", 3}, true, false);
    // In key order, as Files() gives them. The "local-only" text has no client_saved_at, unlike
    // those of the keys with an endpoint.
    const std::vector<std::string> expected = {
        R"({"name":"saved","level":1,"client_saved_at":)" + ticks + "}", R"({"name":"local","level":3})",
        R"({"name":"pending","level":2,"client_saved_at":)" + ticks + "}"};
    // The recorder also lists writes that failed, so the later checks count from this position.
    const std::size_t writesBefore = backend().writes.size();

    const auto start = std::chrono::steady_clock::now();
    // Losing the focus starts the background flush, and the call returns only when its writes and
    // posts are over.
    SystemManager::Instance()->OnFocus(false);
    const auto blocked = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(Files(), expected);
    const std::vector<FakeRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/api/user-data");
    EXPECT_EQ(requests[0].body, PlainBody(expected[0]));
    EXPECT_EQ(requests[1].path, "/api/profile");
    EXPECT_EQ(requests[1].body, PlainBody(expected[2]));
    EXPECT_EQ(requests[1].headers.Find("Authorization"), "Bearer tok");
    {
        const std::lock_guard lock(seenMutex);
        // Both posts saw all three files complete, so no post starts before the last write is
        // done.
        EXPECT_EQ(filesSeenByPosts, (std::vector<std::vector<std::string>>(2, expected)));
    }
    // The hanging post ends at its time-out and the next key still goes.
    EXPECT_LT(blocked, std::chrono::milliseconds(DataStoreManager::BACKGROUND_POST_TIMEOUT_MS) + 2s);
    EXPECT_EQ(Notices(), 0u);
    EXPECT_TRUE(events.empty());  // a blocking post never logs out
    server.ReleaseHeld();

    // The debounced saves are still pending: the pump writes them when frames resume.
    backend().failWrites = false;
    // The background flush leaves no entry in writes, as the recorder passes it straight on. The
    // two new entries are therefore the debounced saves.
    RunUntilWithPool([&] { return backend().writes.size() == writesBefore + 2; });
    EXPECT_EQ(backend().writes[writesBefore].key, kSaveKey);
    EXPECT_EQ(backend().writes[writesBefore + 1].key, "profile");
}

// The background flush with no network manager: only its file writes.
class DataStoreBackgroundWriteTest : public DataStoreServerFixture {};

TEST_F(DataStoreBackgroundWriteTest, AKeyWhoseWriteFailsIsWarnedOfByNameAndTheOthersAreStillWritten) {
    Managers::Instance()->_system.Set(*SystemManager::Instance());
    StartStore("https://api.example");
    // A folder stands where the key's file belongs, so the file cannot be put in its place.
    ASSERT_TRUE(platform::FileSystem::CreateDirectories(dataDir() / "save" / "blocked.bin" / "in-the-way"));
    backend().failWrites = true;  // only the background flush reaches the disk
    store().Save("blocked", SaveDoc{"SECRET-CONTENT", 1}, false, false);
    store().Save("fine", SaveDoc{"fine", 2}, false, false);
    // Starts after the saves, so that the single warning counted below is the flush's own.
    const platform::LogCapture log;

    SystemManager::Instance()->OnFocus(false);

    EXPECT_EQ(FileText("fine"), R"({"name":"fine","level":2})");
    const std::vector<std::string> warnings = log.Texts(platform::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"blocked\""), std::string::npos) << warnings[0];
    // A warning may name the key but no log line, at any level, may carry the saved content.
    for (const platform::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("SECRET-CONTENT"), std::string::npos) << line.text;
    }
}

TEST_F(DataStoreBackgroundWriteTest, SavesStillWaitingForTheirWindowAreWrittenWhenTheAppQuits) {
    StartStore("https://api.example");
    backend().failWrites = true;  // only the quit's blocking write reaches the disk
    store().Save("notes", SaveDoc{"late", 3}, false, false);
    // No frame runs between the save and the quit, so the debounce pump gets no chance to write
    // first.
    engine().application().RaiseQuit();
    EXPECT_EQ(FileText("notes"), R"({"name":"late","level":3})");
}

TEST_F(DataStoreBackgroundWriteTest, ASaveFromAQuitHookAfterTheStoresOwnIsWrittenAtOnce) {
    StartStore("https://api.example");
    // The store's own quit work is over after this call, and the saves that follow stand for those
    // of a later hook.
    engine().ProcessQuit();
    // Nothing flushes a debounce window after the quit: the second save would stay in memory.
    store().Save("notes", SaveDoc{"first", 1}, false, false);
    store().Save("notes", SaveDoc{"second", 2}, false, false);
    // Only the pool's jobs run here and no frames, so the second text reaches the file only if its
    // Save handed the write over itself.
    DrainPool();
    EXPECT_EQ(FileText("notes"), R"({"name":"second","level":2})");
}

// A wipe with the cache kept or emptied, while a save of its key is still inside its window.
class DataStoreWipeTest : public DataStoreServerFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        Managers::Instance()->_system.Set(*SystemManager::Instance());
        StartStore("https://api.example");
    }
};

// A snapshot of "d" left pending could come back through any later flush, so a background flush, a
// periodic interval and a quit all run before the files are read. This must hold with the cache
// kept as well as with it cleared.
TEST_P(DataStoreWipeTest, NoSaveOfBeforeTheWipeIsWrittenAgainAndOneOfAfterItIsKept) {
    const bool clearCache = GetParam();
    store().Save("d", SaveDoc{"first", 1}, false, false);
    store().Save("d", SaveDoc{"second", 2}, false, false);
    // The task is kept and not waited for, so the next save lands while the wipe is still under
    // way and must survive it.
    const platform::Task<void> wipe = store().DeleteAllAsync(clearCache);
    store().Save("after", SaveDoc{"kept", 3}, false, false);
    // The background flush while the wipe waits for the debounce pump, then the periodic flush and the
    // quit after it.
    SystemManager::Instance()->OnFocus(false);
    RunUntilWithPool([&] { return wipe.IsCompleted(); });
    // The wipe asks the app to quit, but the test keeps stepping frames so that the periodic flush
    // also gets its turn.
    EXPECT_TRUE(engine().application().quitRequested());
    const double wipedAt = Time::unscaledTime();
    // Waits until more than one whole interval has passed since the wipe, so a flush falls due in
    // that time.
    RunUntilWithPool(
        [&] {
            return Time::unscaledTime() - wipedAt >
                   std::chrono::duration<double>(DataStoreManager::PERIODIC_FLUSH_INTERVAL).count();
        },
        20'000);
    engine().ProcessQuit();
    DrainPool();

    // FileText gives "<no file>" for a key that has no file.
    EXPECT_EQ(FileText("d"), "<no file>");
    EXPECT_EQ(FileText("after"), R"({"name":"kept","level":3})");
}

INSTANTIATE_TEST_SUITE_P(CacheKeptOrCleared, DataStoreWipeTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("CacheCleared") : std::string("CacheKept");
                         });

struct SubscribeCase {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    // Unscaled milliseconds after the start at which the system manager arrives; -1 before the start.
    std::int64_t arrivesAtMs;
    // Whether the store is expected to have found the system manager and to listen for the
    // background.
    bool hearsBackground;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const SubscribeCase& c, std::ostream* out) {
    *out << c.name;
}

class DataStoreSubscribeTest : public DataStoreServerFixture,
                               public ::testing::WithParamInterface<SubscribeCase> {};

// The first try comes at the start, so the hundredth comes 99 x 100 = 9,900 ms later. A system
// manager that arrives after that is not noticed.
TEST_P(DataStoreSubscribeTest, TheStoreLooksForTheSystemManager100Times100MillisecondsApart) {
    const SubscribeCase& c = GetParam();
    const auto arrive = [] { Managers::Instance()->_system.Set(*SystemManager::Instance()); };
    if (c.arrivesAtMs < 0) {
        arrive();
    }
    // With scaled time stopped, the tries can only be paced by unscaled time.
    engine().timeScale(0.f);
    StartStore("https://api.example");
    const double startedAt = Time::unscaledTime();
    if (c.arrivesAtMs >= 0) {
        // Measured from startedAt, because starting the store takes frames of its own.
        RunUntil([&] {
            return (Time::unscaledTime() - startedAt) * 1000.0 >= static_cast<double>(c.arrivesAtMs);
        });
        arrive();
    }
    // Gives the store frames to make a try that is still due after the arrival.
    RunFrames(300);

    EXPECT_EQ(SystemManager::Instance()->OnBackground().count(), c.hearsBackground ? 1u : 0u);
    // When it listens, going to the background writes the snapshot that is pending at that moment.
    backend().failWrites = true;
    store().Save("k", SaveDoc{"first", 1}, false, false);
    store().Save("k", SaveDoc{"second", 2}, false, false);
    // With ordinary writes failing, the file can only come from the store's background listener;
    // where there is none, it stays missing.
    SystemManager::Instance()->OnFocus(false);
    EXPECT_EQ(FileText("k"), c.hearsBackground ? R"({"name":"second","level":2})" : "<no file>");
}

// The last two cases stand 50 ms on either side of the last try at 9,900 ms.
INSTANTIATE_TEST_SUITE_P(Arrivals, DataStoreSubscribeTest,
                         ::testing::Values(SubscribeCase{"BeforeTheStart", -1, true},
                                           SubscribeCase{"RightAfterTheStart", 0, true},
                                           SubscribeCase{"BeforeTheLastTry", 9'850, true},
                                           SubscribeCase{"AfterTheLastTry", 9'950, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
