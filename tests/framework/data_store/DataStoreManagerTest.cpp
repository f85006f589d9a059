/*
 * Checks the local side of the data store: its start, the cache, the debounced and immediate
 * writes, the save stamp, the diagnostics and the wipe. Most tests share a fixture whose store
 * writes through a recording backend, so a test can check the order, the frame and the text of
 * each write handed over, and the posts the store asks for are collected in a list instead of
 * going to a server. Saves return before their writes finish, so tests drive frames and the pool
 * with AwaitWrites or RunUntilWithPool before they read a file.
 */
#include "framework/data_store/DataStoreManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/Managers.h"
#include "framework/data_store/DataStoreNative.h"
#include "platform/Log.h"
#include "platform/storage/FileSystem.h"
#include "platform/time/Time.h"
#include "tests/framework/data_store/DataStoreServerFixture.h"
#include "tests/framework/data_store/RecordingBackend.h"
#include "tests/framework/data_store/SaveDoc.h"

namespace {

using campz::test::kSaveKey;
using campz::test::SaveDoc;
using campz::test::Ticks;
namespace fs = std::filesystem;
using campz::test::RecordingBackend;
using campz::test::Text;
using OrvaneLib::DataBytes;
using OrvaneLib::DataStoreManager;
using OrvaneLib::Outcome;
using platform::Task;

// A document that carries its own save-time member, in the middle.
struct StampedDoc {
    std::string name;
    std::int64_t client_saved_at = 0;
    std::int32_t after = 0;
};
// The order given here is the order in the JSON, which puts the save time between the two other
// members.
CAMPZ_JSON_RECORD(StampedDoc, name, client_saved_at, after)

class DataStore : public campz::test::DataStoreServerFixture {
protected:
    void SetUp() override {
        OrvaneLib::OrvaneLibSettings settings;
        settings.OrvaneServerUrlLive = "https://api.example";
        // "dup" is listed twice to show which entry counts; the later one does.
        settings._dataStoreEndpoints = {{kSaveKey, "api/user-data"},
                                        {"", "api/nobody"},
                                        {"no-endpoint", ""},
                                        {"dup", "first"},
                                        {"dup", "second"}};
        StartStore(settings);
        // Copies the key and the bytes as text, so a test can check them after the store has gone
        // on.
        posts_ =
            store().OnPostRequested().Subscribe([this](const std::string& key, const DataBytes& snapshot) {
                posted.push_back({key, Text(snapshot)});
            });
    }

    std::vector<std::pair<std::string, std::string>> posted;

private:
    platform::Subscription posts_;
};

// The second start fails at once, without a frame being run. It passes default settings, so the
// endpoint would be lost if they were taken over before the refusal.
TEST_F(DataStore, SecondInitFailsAndLeavesTheStoreAsItWas) {
    const Task<Outcome<>> again = store().InitAsync(OrvaneLib::OrvaneLibSettings{});
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.Result().ok());
    EXPECT_EQ(store().ServerEndpoint(kSaveKey), "api/user-data");
    EXPECT_TRUE(store().isInitialized());
}

class DataStoreFirstStart : public campz::test::DataStoreServerFixture {};

TEST_F(DataStoreFirstStart, AStartWhoseFolderCannotBeMadeMayBeTriedAgain) {
    // A file stands where the store's folder belongs.
    ASSERT_TRUE(platform::FileSystem::WriteAtomic(dataDir() / "save", std::string("in the way")));
    const Task<Outcome<>> first =
        store().InitAsync<OrvaneLib::DataStoreNative>(OrvaneLib::OrvaneLibSettings{});
    // The folder is made away from the main thread, so the result needs frames and the pool.
    RunUntilWithPool([&] { return first.IsCompleted(); });
    EXPECT_FALSE(first.Result().ok());
    EXPECT_FALSE(store().isInitialized());

    // With the obstacle gone, the same store object must be able to start; a failed start may not
    // count as the one allowed start.
    ASSERT_TRUE(platform::FileSystem::Delete(dataDir() / "save"));
    const Task<Outcome<>> second =
        store().InitAsync<OrvaneLib::DataStoreNative>(OrvaneLib::OrvaneLibSettings{});
    RunUntilWithPool([&] { return second.IsCompleted(); });
    EXPECT_TRUE(second.Result().ok());
    EXPECT_TRUE(store().isInitialized());
    // Gives the engine a frame to remove the failed backend's object before the children are
    // counted; the one left belongs to the second start.
    RunFrames(1);
    EXPECT_EQ(store().gameObject().childCount(), 1u) << "the failed backend went";
}

// The periodic flush waits again after its first run: an optimised build once crashed right there.
TEST_F(DataStoreFirstStart, AStoreLeftAloneRunsPastItsSecondPeriodicFlush) {
    const Task<Outcome<>> init =
        store().InitAsync<OrvaneLib::DataStoreNative>(OrvaneLib::OrvaneLibSettings{});
    RunUntilWithPool([&] { return init.IsCompleted(); });
    ASSERT_TRUE(init.Result().ok());
    // At 60 frames a second, 5 * 60 * 60 frames are five minutes. Two of those and 60 frames more
    // make 36,060 frames or 601 s, just past the second flush at 600 s.
    engine().RunFrames(2 * 5 * 60 * 60 + 60);
    EXPECT_GT(platform::Time::unscaledTime(), 600.0);
    EXPECT_TRUE(store().isInitialized());
}

TEST_F(DataStore, TheCacheHoldsTheSavedObjectItselfAndAnotherTypeReadsTheFile) {
    // Game code reaches the store through the locator's interface.
    OrvaneLib::Managers::Instance()->_dataStore.Set(store());
    OrvaneLib::IDataStoreManager& api = *OrvaneLib::Managers::DataStore();
    auto doc = std::make_shared<SaveDoc>(SaveDoc{"Mina", 1});
    api.Save("doc", doc, true, false);
    AwaitWrites(1);
    // Changed after the write is done, so memory says 2 and the file says 1; the loads below show
    // by the level where they got their value.
    doc->level = 2;

    // Asks for the same type that was saved, so the cache answers with the very same object and
    // the backend reads nothing.
    const Outcome<std::shared_ptr<SaveDoc>> cached =
        api.LoadFromLocal<std::shared_ptr<SaveDoc>>("doc", nullptr);
    ASSERT_TRUE(cached.ok());
    EXPECT_EQ(cached.value().get(), doc.get());
    EXPECT_EQ(backend().reads, 0);
    EXPECT_EQ(FileText("doc"), R"({"name":"Mina","level":1})");

    // SaveDoc is not the shared_ptr type that is cached, so the store decodes the file and gives
    // level 1.
    const Outcome<SaveDoc> asValue = store().LoadFromLocal<SaveDoc>("doc", SaveDoc{"fallback", 0});
    ASSERT_TRUE(asValue.ok());
    EXPECT_EQ(asValue.value().level, 1);
    EXPECT_EQ(backend().reads, 1);

    // The file holds a JSON object, which cannot become a list: the load fails with Format and
    // does not fall back.
    const Outcome<std::vector<std::int32_t>> wrongShape =
        store().LoadFromLocal<std::vector<std::int32_t>>("doc", {});
    ASSERT_FALSE(wrongShape.ok());
    EXPECT_EQ(wrongShape.failure().kind, OrvaneLib::FailureKind::Format);
}

TEST_F(DataStore, AMissingFileGivesTheFallbackUncachedAndAnAbsentObjectIsCached) {
    // The fallback must not be cached: a file that appears later would otherwise stay hidden
    // behind it.
    const Outcome<SaveDoc> first = store().LoadFromLocal<SaveDoc>("later", SaveDoc{"fallback", 0});
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.value().name, "fallback");
    ASSERT_TRUE(platform::FileSystem::WriteAtomic(dataDir() / "save" / "later.bin",
                                                  std::string_view(R"({"NAME":"disk","level":4})")));
    // Finds the file put there since the first load. Its "NAME" fills the member name, so member
    // names are matched without regard to case.
    const Outcome<SaveDoc> second = store().LoadFromLocal<SaveDoc>("later", SaveDoc{"fallback", 0});
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.value().name, "disk");
    EXPECT_EQ(backend().reads, 2);

    // A null pointer is a value of its own: it is written as "null", and the load below gives
    // nullptr although the fallback is a real object.
    store().Save("none", std::shared_ptr<SaveDoc>(), true, false);
    AwaitWrites(1);
    EXPECT_EQ(FileText("none"), "null");
    const Outcome<std::shared_ptr<SaveDoc>> none =
        store().LoadFromLocal<std::shared_ptr<SaveDoc>>("none", std::make_shared<SaveDoc>());
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none.value(), nullptr);

    // A file that exists but does not parse is a failure, unlike a missing one, which gives the
    // fallback.
    ASSERT_TRUE(
        platform::FileSystem::WriteAtomic(dataDir() / "save" / "bad.bin", std::string_view("{not json")));
    const Outcome<SaveDoc> bad = store().LoadFromLocal<SaveDoc>("bad", SaveDoc{});
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.failure().kind, OrvaneLib::FailureKind::Format);

    store().Save("", SaveDoc{"nobody", 0}, true, true);
    RunFrames(3);
    // The one write is that of "none"; the files placed through FileSystem do not pass through the
    // backend.
    EXPECT_EQ(backend().writes.size(), 1u);
}

TEST_F(DataStore, AFileThatDoesNotReadIsKeptAsideSoNoSaveReplacesIt) {
    const std::filesystem::path file = dataDir() / "save" / "bad.bin";
    platform::LogCapture log;
    // The second round breaks the file again while the first copy still lies aside, so the number
    // has to go up to 2 instead of replacing copy 1.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(platform::FileSystem::WriteAtomic(file, std::string_view("{not json")));
        EXPECT_FALSE(store().LoadFromLocal<SaveDoc>("bad", SaveDoc{}).ok());
        const std::string aside = "bad.bin.corrupt-" + std::to_string(round);
        EXPECT_EQ(platform::FileSystem::ReadText(file.parent_path() / aside), "{not json");
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "kept as " + aside));
        // The broken file has been moved away, so the same key now counts as missing and gives the
        // fallback.
        EXPECT_EQ(store().LoadFromLocal<SaveDoc>("bad", SaveDoc{"fallback", 0}).value().name, "fallback");
    }
    store().Save("bad", SaveDoc{"new", 1}, true, false);
    AwaitWrites(1);
    EXPECT_EQ(FileText("bad"), R"({"name":"new","level":1})");
    EXPECT_TRUE(platform::FileSystem::Exists(file.parent_path() / "bad.bin.corrupt-1"));
}

TEST_F(DataStore, OnlyKeysWithAnEndpointCarryTheSaveStampInPlaceOrLast) {
    EXPECT_EQ(store().ServerEndpoint("dup"), "second");
    EXPECT_EQ(store().ServerEndpoint("no-endpoint"), std::nullopt);
    EXPECT_EQ(store().ServerEndpoint(""), std::nullopt);

    // Taken in the same frame as the save below, so both see the same time.
    std::string ticks = Ticks();
    store().Save(kSaveKey, SaveDoc{"a", 1}, true, false);
    AwaitWrites(1);
    EXPECT_EQ(FileText(kSaveKey), R"({"name":"a","level":1,"client_saved_at":)" + ticks + "}");

    // Moves the clock on, so that a stamp left over from the first save would show.
    RunFrames(5);
    ticks = Ticks();
    store().Save(kSaveKey, StampedDoc{"b", 5, 7}, true, false);
    AwaitWrites(2);
    // The document has the member already, so its 5 is replaced where it stands and no second one
    // is added at the end.
    EXPECT_EQ(FileText(kSaveKey), R"({"name":"b","client_saved_at":)" + ticks + R"(,"after":7})");

    // A bare number has no members, so it is written as it is, even under a key with an endpoint.
    store().Save(kSaveKey, 42, true, false);
    store().Save("no-endpoint", SaveDoc{"c", 3}, true, false);
    // This key has no endpoint, so the document keeps its own 5.
    store().Save("plain", StampedDoc{"d", 5, 7}, true, false);
    // The count runs from the start of the test: two writes above and three here.
    AwaitWrites(5);
    EXPECT_EQ(FileText(kSaveKey), "42");
    EXPECT_EQ(FileText("no-endpoint"), R"({"name":"c","level":3})");
    EXPECT_EQ(FileText("plain"), R"({"name":"d","client_saved_at":5,"after":7})");
}

TEST_F(DataStore, TheDebounceWritesTheFirstBytesAtOnceAndTheNewestAt200Milliseconds) {
    // The window runs on unscaled time: a paused game does not stretch it.
    engine().timeScale(0.f);
    const std::int64_t opened = platform::Time::frameCount();
    store().Save("k", SaveDoc{"first", 1}, false, false);
    // No frame has run yet: the save that opens a window hands its write over within the call.
    ASSERT_EQ(backend().writes.size(), 1u);
    EXPECT_EQ(backend().writes[0].frame, opened);
    EXPECT_EQ(backend().writes[0].text, R"({"name":"first","level":1})");

    RunFrames(3);
    store().Save("k", SaveDoc{"second", 2}, false, false);
    // Replaces "second", which is never written; within a window only the newest value of a key is
    // kept.
    store().Save("k", SaveDoc{"third", 3}, false, false);
    EXPECT_EQ(backend().writes.size(), 1u);

    RunUntilWithPool([&] { return backend().writes.size() == 2; });
    EXPECT_EQ(backend().writes[1].frame, opened + 12);  // 12 frames of 1/60 s: the first at or after 200 ms
    EXPECT_EQ(backend().writes[1].text, R"({"name":"third","level":3})");
    AwaitWrites(2);
    EXPECT_EQ(FileText("k"), R"({"name":"third","level":3})");

    // The window is closed: the next debounced save opens another and is written at once.
    RunFrames(2);
    store().Save("k", SaveDoc{"fourth", 4}, false, false);
    EXPECT_EQ(backend().writes.size(), 3u);
}

// The window is shared by all keys: a1 opens it and is written at once, while b1 and a2 wait for
// its end. The writes come in the order a1, a2, b2, b1, b2. So b1 is handed over after the newer
// b2, and the file must still end with b2.
TEST_F(DataStore, ASaveDuringAFlushOpensANewWindowAndAnOlderFlushWriteNeverLandsOverIt) {
    store().Save("a", SaveDoc{"a1", 1}, false, false);
    store().Save("b", SaveDoc{"b1", 1}, false, false);
    store().Save("a", SaveDoc{"a2", 2}, false, false);
    const std::int64_t opened = platform::Time::frameCount();
    RunUntilWithPool([&] { return backend().writes.size() == 2; });
    // The flush has handed over the write of "a" and waits for it; "b" is still to come.
    ASSERT_EQ(backend().writes[1].key, "a");
    // The flush has taken its values and the old window is over, so this save opens a new one and
    // is written at once, ahead of b1.
    store().Save("b", SaveDoc{"b2", 2}, false, false);
    ASSERT_EQ(backend().writes.size(), 3u);
    EXPECT_EQ(backend().writes[2].text, R"({"name":"b2","level":2})");

    RunUntilWithPool([&] { return backend().writes.size() == 4; });
    EXPECT_EQ(backend().writes[3].text, R"({"name":"b1","level":1})");
    AwaitWrites(4);
    EXPECT_EQ(FileText("b"), R"({"name":"b2","level":2})");
    EXPECT_EQ(FileText("a"), R"({"name":"a2","level":2})");

    // The same pump serves the new window when it ends.
    RunUntilWithPool([&] { return backend().writes.size() == 5; });
    // The first window ends 12 frames after it opened. The new one opens in that same frame and
    // lasts 12 more, which makes 24.
    EXPECT_EQ(backend().writes[4].frame, opened + 24);
    EXPECT_EQ(backend().writes[4].text, R"({"name":"b2","level":2})");
}

TEST_F(DataStore, AFlushPostsOnlyWhenTheNewestPendingSaveAskedForIt) {
    store().Save(kSaveKey, SaveDoc{"asked", 1}, false, true);
    // Takes the place of the pending value together with its wish to post, so the request made by
    // the save before it is gone.
    store().Save(kSaveKey, SaveDoc{"withdrawn", 2}, false, false);
    // 15 frames take the test past the end of the window at 12.
    RunFrames(15);
    AwaitWrites(2);
    EXPECT_TRUE(posted.empty());

    store().Save(kSaveKey, SaveDoc{"quiet", 3}, false, false);
    // The flush comes 12 frames later, but the post must carry the time of the save, which is this
    // one.
    const std::string ticks = Ticks();
    store().Save(kSaveKey, SaveDoc{"asked", 4}, false, true);
    RunUntilWithPool([&] { return !posted.empty(); });
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].first, kSaveKey);
    EXPECT_EQ(posted[0].second, R"({"name":"asked","level":4,"client_saved_at":)" + ticks + "}");
    // Long enough for another window to end, so a repeated post would show.
    RunFrames(20);
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(DataStore, AnImmediateSavePostsAfterItsWriteAndDropsThePendingOne) {
    store().Save(kSaveKey, SaveDoc{"debounced", 1}, false, true);
    store().Save(kSaveKey, SaveDoc{"pending", 2}, false, true);
    // Takes over from the pending save: its value is not written when the window ends, and its
    // request to post goes with it.
    store().Save(kSaveKey, SaveDoc{"immediate", 3}, true, false);
    RunFrames(20);
    ASSERT_EQ(backend().writes.size(), 2u);
    // rfind from position 0 tests how the text begins, which leaves the stamp at its end out of
    // the comparison.
    EXPECT_EQ(backend().writes[1].text.rfind(R"({"name":"immediate")", 0), 0u);
    EXPECT_TRUE(posted.empty());

    store().Save(kSaveKey, SaveDoc{"sent", 4}, true, true);
    store().Save("no-endpoint", SaveDoc{"local only", 5}, true, true);
    store().Save("plain", SaveDoc{"local only", 6}, false, true);
    RunFrames(20);
    // All three saves asked for a post, but "no-endpoint" and "plain" have nowhere to send it.
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].second.rfind(R"({"name":"sent")", 0), 0u);
    // The debounced save is written twice: at once, and when its window ends.
    EXPECT_EQ(backend().writes.size(), 6u);
}

TEST_F(DataStore, AFailedWriteKeepsTheNewValueWarnsWithoutContentAndTheNextSaveWritesAgain) {
    const platform::LogCapture log;
    backend().failWrites = true;
    auto doc = std::make_shared<SaveDoc>(SaveDoc{"SECRET-CONTENT", 1});
    store().Save(kSaveKey, doc, true, true);
    // The post follows the write attempt even when that fails, so the server can still get a value
    // the disk did not take.
    RunUntilWithPool([&] { return !posted.empty(); });
    EXPECT_NE(posted[0].second.find("SECRET-CONTENT"), std::string::npos);
    // The cache keeps the object as well, so the game goes on with the new value although there is
    // no file.
    EXPECT_EQ(store().LoadFromLocal<std::shared_ptr<SaveDoc>>(kSaveKey, nullptr).value(), doc);
    EXPECT_EQ(FileText(kSaveKey), "<no file>");
    const std::vector<std::string> warnings = log.Texts(platform::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(kSaveKey), std::string::npos);
    EXPECT_NE(warnings[0].find("disk full"), std::string::npos);
    RunFrames(30);
    EXPECT_EQ(backend().writes.size(), 1u);  // not retried by itself

    backend().failWrites = false;
    store().Save(kSaveKey, SaveDoc{"second", 2}, false, false);
    // The failed write counts too, so this waits for the second one.
    AwaitWrites(2);
    EXPECT_EQ(FileText(kSaveKey).rfind(R"({"name":"second")", 0), 0u);
    // Goes through the lines of every level, not just the warning, since a save may hold private
    // data.
    for (const platform::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("SECRET-CONTENT"), std::string::npos) << line.text;
    }
}

// Both keys lead to slot/_/a.bin, because the part that is a single space becomes "_" in the file
// name. The first key to use the file keeps it; otherwise two keys would overwrite each other
// unnoticed.
TEST_F(DataStore, ASecondKeyThatNamesTheFileOfAnotherIsRefusedWithAWarningAndWritesNothing) {
    const platform::LogCapture log;
    store().Save("slot/_/a", SaveDoc{"first", 1}, true, false);
    AwaitWrites(1);
    store().Save("slot/ /a", SaveDoc{"second", 2}, true, false);
    // The refused write is counted as finished as well, so the total is 2.
    AwaitWrites(2);

    EXPECT_EQ(platform::FileSystem::ReadText(dataDir() / "save" / "slot" / "_" / "a.bin"),
              R"({"name":"first","level":1})");
    const std::vector<std::string> warnings = log.Texts(platform::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(R"(key "slot/ /a" was not written)"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(R"("slot/_/a")"), std::string::npos) << warnings[0];
}

TEST_F(DataStore, DiagnosticsNumberOnlySummarisedWritesAndNeverLogTheDocument) {
    const platform::LogCapture log;
    // Gives the length alone: the document with level 1 is 30 bytes long, and the one with level
    // 33 is 31.
    store().RegisterDiagSummary(
        "k", [](std::span<const std::uint8_t> bytes) { return "len=" + std::to_string(bytes.size()); });
    // A summary that throws must not stop the write; its message takes the place of the summary in
    // the log.
    store().RegisterDiagSummary("boom", [](std::span<const std::uint8_t>) -> std::string {
        throw std::runtime_error("bad summary");
    });
    store().RegisterDiagSummary("", [](std::span<const std::uint8_t>) { return std::string("ignored"); });
    store().RegisterDiagSummary("nothing", nullptr);

    store().Save("plain", SaveDoc{"TOKEN-abc", 1}, true, false);
    store().Save("nothing", SaveDoc{"TOKEN-abc", 1}, true, false);
    store().Save("k", SaveDoc{"TOKEN-abc", 1}, true, false);
    // Waits here so that "k" is numbered before "boom" is saved; the writes finish on the pool,
    // and the order of the lines below depends on it.
    AwaitWrites(3);
    store().Save("boom", SaveDoc{"TOKEN-abc", 2}, true, false);
    AwaitWrites(4);
    EXPECT_EQ(FileText("boom"), R"({"name":"TOKEN-abc","level":2})");
    // The start-up description of the stored documents comes 500 ms of real time after the start.
    RunFrames(40);
    backend().failWrites = true;
    // A failed write also takes a number and names its error, which gives the last line below.
    store().Save("k", SaveDoc{"TOKEN-abc", 33}, true, false);
    RunFrames(2);

    // Compares the whole list, so an extra line for "plain" or "nothing" would fail the test, as
    // would a number used up by either.
    EXPECT_EQ(log.Texts(platform::LogLevel::Info),
              (std::vector<std::string>{
                  "[DataStoreManager] diag seq=1 key=k summary=len=30 written=true",
                  "[DataStoreManager] diag seq=2 key=boom summary=summary-err=bad summary written=true",
                  "[DataStoreManager] diag stored key=boom summary=summary-err=bad summary",
                  "[DataStoreManager] diag stored key=k summary=len=30",
                  "[DataStoreManager] diag seq=3 key=k summary=len=31 written=false error=disk full",
              }));
    for (const platform::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("TOKEN-abc"), std::string::npos) << line.text;
    }
}

TEST_F(DataStore, DeleteAllEmptiesTheFolderAndTheCacheThenQuits) {
    store().Save("a", SaveDoc{"a", 1}, true, false);
    // The slash puts this file in a folder of its own, so the wipe has to clear nested folders
    // too.
    store().Save("b/c", SaveDoc{"c", 1}, true, false);
    AwaitWrites(2);
    store().Save("d", SaveDoc{"d", 1}, false, false);
    // Still pending when the wipe starts. If it survived, its window would end later and put a
    // file back into the emptied folder.
    store().Save("d", SaveDoc{"d", 2}, false, false);
    const Task<void> wipe = store().DeleteAllAsync(true);
    RunUntilWithPool([&] { return wipe.IsCompleted(); });
    // Runs past the end of the window, so that a leftover write would show.
    RunFrames(20);

    EXPECT_TRUE(fs::is_directory(dataDir() / "save"));
    EXPECT_TRUE(fs::is_empty(dataDir() / "save"));
    EXPECT_EQ(backend().writes.size(), 3u);  // the pending save was dropped
    // This key was cached by its save, so the fallback proves that the cache was emptied along
    // with the files.
    EXPECT_EQ(store().LoadFromLocal<SaveDoc>("a", SaveDoc{"gone", 0}).value().name, "gone");
    EXPECT_TRUE(engine().application().quitRequested());
}

}  // namespace
