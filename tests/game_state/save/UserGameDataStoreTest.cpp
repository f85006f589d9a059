/*
 * Tests when the game record goes up to the server and what the move of older saves does with
 * preference keys. The upload tests begin signed in with a dirty record, send it by a pause, a
 * direct flush or the periodic tick, and then compare the posts seen by the fake route with the
 * store's dirty flag. A pause or a tick only begins an upload, so those tests wait for the reply
 * before they read the result. The migration test runs a table of cases, restarting the app on
 * cleared files for each.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game_state/save/DataConverter.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/world/World.h"
#include "platform/storage/FileSystem.h"
#include "platform/time/DateTime.h"
#include "platform/time/Time.h"
#include "tests/game_state/save/GameStartFixture.h"

namespace {

using campz::test::GameStartFixture;
using Outcome = UserGameDataStore::UploadOutcome;

// Signed in with auto-save on and the game loaded; the new game's save has marked the record dirty.
class SaveUpload : public GameStartFixture {
protected:
    void SetUp() override {
        GameStartFixture::SetUp();
        StartApp();
        SignIn();
        StartGame();
        // The tests count on this: a pause with a clean record sends nothing. A fatal failure in
        // SetUp also keeps the test body from running.
        ASSERT_TRUE(store().isDirty());
    }
    // Waits only for the in-flight flag to drop. With no upload begun the condition already holds,
    // so this does not show that anything was sent.
    void WaitForReply() {
        RunUntilRealTime([this] { return !store().uploadInFlight(); });
    }
};

TEST_F(SaveUpload, PausesSendOneBeaconWhileDirtyAndARegularFlushSendsEvenWhenClean) {
    engine().application().RaisePause(true);
    // Raised before the first upload has been answered; it must not lead to a second post.
    engine().application().RaisePause(true);
    WaitForReply();
    std::vector<campz::fake::FakeUserDataRoute::Post> uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].save_mode, "beacon");
    EXPECT_EQ(uploads[0].force_update, 1);
    EXPECT_FALSE(store().isDirty());

    // The record is clean now, so this pause must not begin an upload, and there is no reply to
    // wait for.
    engine().application().RaisePause(true);
    EXPECT_FALSE(store().uploadInFlight());

    // A regular flush does not look at the dirty flag. It is told apart from the beacon by its
    // mode and by force_update 0.
    EXPECT_EQ(Await(store()._FlushToServerAsRegular()), Outcome::Accepted);
    uploads = Uploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[1].save_mode, "periodic");
    EXPECT_EQ(uploads[1].force_update, 0);
}

TEST_F(SaveUpload, AChangeGoesUpAtTheFiveMinuteTickOfRealTimeAsTheLiveRecordStamped) {
    // The period is counted from here, just after SetUp, and the flush on the next line must not
    // push the tick back.
    const double enabledAt = platform::Time::realtimeSinceStartup();
    // Sends the change left by SetUp, so that the dirty flag checked below can only come from the
    // new day count.
    EXPECT_EQ(Await(store()._FlushToServerAsRegular()), Outcome::Accepted);
    clock().Advance(10'000'000'000);
    World& world = *World::Instance();
    world.CountDay(5);
    world.SaveData();
    ASSERT_TRUE(store().isDirty());
    // Stops game time; a tick that ran on scaled time would not come.
    platform::Time::timeScale(0.f);
    // Dividing by 1000.0 turns milliseconds into seconds. The wait ends 0.05 s short of the tick,
    // where the flush above must still be the only upload.
    const double tick = enabledAt + UserGameDataStore::PERIODIC_FLUSH_INTERVAL_MS / 1000.0;
    RunUntil([tick] { return platform::Time::realtimeSinceStartup() >= tick - 0.05; });
    EXPECT_EQ(Uploads().size(), 1u);

    clock().SetUtcNow(platform::DateTime(2024, 1, 1, 0, 0, 0, platform::DateTimeKind::Utc));
    RunUntil([this] { return store().uploadInFlight(); }, 10);
    // Read as soon as the upload is seen in flight, before the wait lets the clock run on, because
    // the stamp must be the time of sending and not of the reply.
    const int64_t sentAt = platform::Time::UtcNow().Ticks();
    WaitForReply();
    const std::vector<campz::fake::FakeUserDataRoute::Post> uploads = Uploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[1].save_mode, "periodic");
    const std::optional<platform::Json> data = platform::JsonParse(uploads[1].data);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->back(), sentAt);
    // The stamp has to be the last key of the record, which back() above relies on.
    EXPECT_EQ(std::prev(data->end()).key(), "client_saved_at");
    // With the stamp taken out of a copy, the rest must equal a fresh encoding of the live state
    // as text, so key order counts as well as values.
    platform::Json record = *data;
    record.erase("client_saved_at");
    EXPECT_EQ(platform::JsonDump(record), platform::JsonEncodeText(*DataConverter::CreateUserGameData()));
    EXPECT_FALSE(store().isDirty());
}

TEST_F(SaveUpload, ARefusedUploadLeavesTheRecordDirtyForTheNextTick) {
    userData.PostReplyCode("1");
    EXPECT_EQ(Await(store()._FlushToServerAsRegular()), Outcome::Failed);
    EXPECT_TRUE(store().isDirty());

    // Changing the reply sends nothing by itself. No new change is made either, so the next upload
    // comes from the tick finding the record still dirty.
    userData.PostReplyCode("0");
    RunUntil([this] { return store().uploadInFlight(); }, 20'000);
    WaitForReply();
    EXPECT_EQ(Uploads().size(), 2u);
    EXPECT_FALSE(store().isDirty());
}

TEST_F(SaveUpload, NothingGoesUpWithoutAutoSaveAndTheRecordStaysDirty) {
    // Closes both ways up: the direct flush reports NotSent and the pause posts nothing. The flag
    // stays set, so the change is not taken for saved.
    MgrNetwork::Instance()->IsAutoSaveReady(false);
    EXPECT_EQ(Await(store()._FlushToServerAsRegular()), Outcome::NotSent);
    engine().application().RaisePause(true);
    EXPECT_TRUE(Uploads().empty());
    EXPECT_TRUE(store().isDirty());
}

// The one-time move of older saves, before anything else has loaded.
class SaveMigration : public GameStartFixture {};

TEST_F(SaveMigration, MovesAPreferenceCopyAndSettlesTheFlag) {
    const std::string record = R"({"worldData":null,"tutorialData":{"indexTutorial":12}})";
    // prepare lays out the old state before the migration runs, and check looks at what it left
    // behind.
    struct Case {
        const char* name;
        std::function<void(platform::Preferences&, const std::filesystem::path&)> prepare;
        std::function<void(UserGameDataStore&, platform::Preferences&, const std::filesystem::path&)> check;
    };
    const std::vector<Case> cases = {
        {"a copy in the data store",
         [&](platform::Preferences& prefs, const std::filesystem::path& file) {
             // With a file already in place the preference copy is left alone, and the migration
             // does not load the file into Current. A failed ASSERT here leaves only the lambda,
             // not the test.
             ASSERT_TRUE(platform::FileSystem::CreateDirectories(file.parent_path()));
             ASSERT_TRUE(platform::FileSystem::WriteAtomic(file, record));
             prefs.SetString("__user_game_data__", record);
         },
         [&](UserGameDataStore& s, platform::Preferences& prefs, const std::filesystem::path&) {
             EXPECT_FALSE(s.Current.has_value());
             EXPECT_TRUE(prefs.HasKey("__user_game_data__"));
         }},
        {"a copy of the preferences era",
         [&](platform::Preferences& prefs, const std::filesystem::path&) {
             prefs.SetString("__user_game_data__", record);
             prefs.SetString("__local_saved_at__", "638396640000000000");
         },
         [&, this](UserGameDataStore& s, platform::Preferences& prefs, const std::filesystem::path& file) {
             // The move ends in a file that appears some time after the call, so the checks wait
             // for it before they expect both keys to be gone.
             RunUntilRealTime([&file] { return platform::FileSystem::Exists(file); });
             ASSERT_TRUE(s.Current.has_value());
             EXPECT_EQ(s.Current->tutorialData->indexTutorial, 12);
             EXPECT_FALSE(prefs.HasKey("__user_game_data__"));
             EXPECT_FALSE(prefs.HasKey("__local_saved_at__"));
         }},
        {"migrated before",
         [](platform::Preferences& prefs, const std::filesystem::path&) {
             prefs.SetInt("__user_game_data_migrated__", 1);
             prefs.SetString("jsonString", "{}");
         },
         [](UserGameDataStore&, platform::Preferences& prefs, const std::filesystem::path&) {
             EXPECT_TRUE(prefs.HasKey("jsonString"));
         }},
        {"no older saves",
         [](platform::Preferences& prefs, const std::filesystem::path&) {
             prefs.SetString("jsonString_Book", "{}");
         },
         [](UserGameDataStore&, platform::Preferences& prefs, const std::filesystem::path&) {
             // The flag is settled even though nothing was moved; a jsonString_Book key alone does
             // not count as an older save and stays.
             EXPECT_EQ(prefs.GetInt("__user_game_data_migrated__"), 1);
             EXPECT_TRUE(prefs.HasKey("jsonString_Book"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The app is stopped before its files are deleted, so that the next one starts without the
        // save or the preferences of the case before.
        StopApp();
        platform::FileSystem::DeleteTree(dataDir() / "save");
        std::filesystem::remove(dataDir() / "prefs.json");
        StartApp();
        platform::Preferences& prefs = engine().preferences();
        c.prepare(prefs, SaveFile());
        // The result is false in all four cases, even where a copy is moved, so only check can
        // tell them apart.
        EXPECT_FALSE(store().TryMigrateFromLegacy());
        c.check(store(), prefs, SaveFile());
    }
}

}  // namespace
