/*
 * Runs the save exchange between device and server through a started app and a fake server: the
 * sync at login, the manual save and load, a cancelled load, the reload from the device and the
 * change detection. Day numbers identify the copies, so reading the day from the world, the data
 * store, the snapshot or an upload tells which copy ended up there. ServerSave prepares the
 * device's save and the signed-in start, and ManualSaveLoad adds a finished sync, a running game
 * and the screens. The server outlives an app restart within a test, so request counts are
 * compared with an earlier count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "framework/interfaces/IAccountManager.h"
#include "game_state/loading/GameManager.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/save/DataConverter.h"
#include "game_state/save/UserGameData.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/screens/ILobbyController.h"
#include "game_state/screens/IMgrNewItems.h"
#include "game_state/screens/IPanelSetting.h"
#include "game_state/toasts/PanelTextAlram.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/util/Prefs2.h"
#include "game_state/world/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/text/Json.h"
#include "platform/time/Time.h"
#include "tests/game_state/save/GameStartFixture.h"

namespace {

using campz::fake::FakeReply;
using campz::fake::FakeUserDataRoute;
using campz::test::GameStartFixture;
using GameData::UserGameData;
using OrvaneLib::Managers;

// The two days differ so that a day read anywhere names its source: 7 is the device's save, 50 the
// server's copy.
constexpr int32_t kDeviceDay = 7;
constexpr int32_t kServerDay = 50;

// The lobby, its badge manager and the settings screen as far as the server API calls them.
class RecordingScreens : public platform::Behaviour,
                         public ILobbyController,
                         public IMgrNewItems,
                         public IPanelSetting {
public:
    void SetLoading(bool isLoading) override { loading.push_back(isLoading); }
    void InitLobbyData() override {}
    platform::GameObject* objNews() override { return nullptr; }
    IUICanvasView* CanvasViewLobby() override { return nullptr; }
    ICtrExpBuff* ctrExpBuff() override { return nullptr; }
    void Check_HiddenMenu() override {}
    void Check_UpgradeBuilding() override {}
    platform::GameObject* objHidden_Setting_Save() override { return reminder.get(); }
    void ResetLoadingFlag() override { ++loadingFlagResets; }

    // Holds the spinner calls in order: {true, false} is one full show and hide, and a last entry
    // of false means that it ended hidden.
    std::vector<bool> loading;
    int loadingFlagResets = 0;
    platform::Ref<platform::GameObject> reminder;
};

// A save's JSON text with the world's day, and the stamp given (in ticks) as its last member.
std::string SaveText(std::optional<int32_t> day, std::optional<int64_t> stamp) {
    UserGameData record;
    if (day) {
        record.worldData.emplace();
        record.worldData->countDay = *day;
    }
    // Filled in regardless of the day, so a document without a world is still a save with content
    // and not an empty record.
    record.tutorialData.emplace();
    record.tutorialData->indexTutorial = 3;
    platform::Json json = platform::JsonEncode(record);
    if (stamp) {
        json["client_saved_at"] = *stamp;
    }
    return platform::JsonDump(json);
}

// Gives no day for text that does not parse and for a world that is absent or null. A world that
// is present must have countDay, or the read throws.
std::optional<int32_t> DayOf(const std::string& saveText) {
    const std::optional<platform::Json> json = platform::JsonParse(saveText);
    if (!json || !json->contains("worldData") || (*json)["worldData"].is_null()) {
        return std::nullopt;
    }
    return (*json)["worldData"]["countDay"].get<int32_t>();
}

// Makes a device save in one run of the app and starts the next run signed in, leaving the sync
// itself to the test. The counters below read the fake server's records.
class ServerSave : public GameStartFixture {
protected:
    // A first run, signed out, that leaves a save of day kDeviceDay on the device.
    void MakeDeviceSave() {
        StartApp();
        World& world = StartGame();
        world.CountDay(kDeviceDay);
        world.SaveData();
        StopApp();
        // Read after the stop, so this is what the next start will find. A failed ASSERT leaves
        // only this helper, and the calling test goes on.
        ASSERT_TRUE(StoredSave().has_value());
    }
    // Needs a stored save with a stamp, so call it after MakeDeviceSave.
    int64_t DeviceStamp() const { return StoredSave()->at("client_saved_at").get<int64_t>(); }

    // A new start of the app, signed in as the title does it: auto-save still off, the world's gates open.
    void StartSignedIn() {
        StartApp();
        ASSERT_TRUE(Await(Managers::Account()->LoginAsync(OrvaneLib::LoginType::Guest)));
        World::Instance()->bStart = true;
    }
    MgrNetwork& network() { return *MgrNetwork::Instance(); }
    // Leaves out posts of other modes, such as the "periodic" one a manual save sends, so that
    // only the uploads the sync tests are about get counted.
    std::vector<FakeUserDataRoute::Post> InstantPosts() const {
        std::vector<FakeUserDataRoute::Post> posts;
        for (const FakeUserDataRoute::Post& post : userData.posts()) {
            if (post.save_mode == "instant") {
                posts.push_back(post);
            }
        }
        return posts;
    }
    std::size_t Gets() const {
        std::size_t count = 0;
        for (const campz::fake::FakeRequest& request : server.requests()) {
            count += request.method == "GET" && request.path == "/api/user-data" ? 1 : 0;
        }
        return count;
    }
    // A section without an entry and one recorded as absent both come back as nullopt; callers
    // that must tell them apart read dataSnapshot directly.
    std::optional<std::string> WorldSnapshot() {
        const auto found = network().dataSnapshot().find("worldData");
        return found == network().dataSnapshot().end() ? std::nullopt : found->second;
    }
};

TEST_F(ServerSave, TheLoginSyncKeepsTheNewerCopyWithAWorldAndUploadsOnlyTheStoredDeviceSave) {
    struct Case {
        const char* name;
        // The server's document from the device's stamp; none for no copy.
        std::function<std::optional<std::string>(int64_t)> document;
        int32_t currentDay;
        // The day the data store uploads; none for no upload.
        std::optional<int32_t> uploadedDay;
    };
    // Stamps sit one tick either side of the device's, so the comparison is tested at its edge.
    // With at + 1 the server's day 50 wins, unless that copy has no world; with at - 1 the
    // device's day 7 wins and is uploaded. Equal stamps keep the device's copy without an upload,
    // since the server is not behind.
    const std::vector<Case> cases = {
        {"server newer", [](int64_t at) { return SaveText(kServerDay, at + 1); }, kServerDay, std::nullopt},
        {"server newer without a world", [](int64_t at) { return SaveText(std::nullopt, at + 1); },
         kDeviceDay, std::nullopt},
        {"device newer", [](int64_t at) { return SaveText(kServerDay, at - 1); }, kDeviceDay, kDeviceDay},
        {"equal stamps", [](int64_t at) { return SaveText(kServerDay, at); }, kDeviceDay, std::nullopt},
        {"no server copy", [](int64_t) { return std::nullopt; }, kDeviceDay, kDeviceDay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeDeviceSave();
        const int64_t deviceStamp = DeviceStamp();
        if (const std::optional<std::string> document = c.document(deviceStamp)) {
            userData.Keep({*document});
        } else {
            userData.Keep({""});
        }
        // Counted after the device save was made and before the signed-in start, because the posts
        // of earlier cases are still in the list.
        const std::size_t postsBefore = InstantPosts().size();
        StartSignedIn();

        ASSERT_TRUE(Await(network().LoadServerDataAsync()));
        ASSERT_TRUE(store().Current && store().Current->worldData);
        EXPECT_EQ(store().Current->worldData->countDay, c.currentDay);
        // The snapshot must hold the winner's text, since later change detection compares against
        // it.
        EXPECT_EQ(WorldSnapshot(), platform::JsonEncodeText(*store().Current->worldData));
        // Expected in all cases, including those that upload nothing: a finished sync enables
        // auto-save and leaves the store marked for a later upload.
        EXPECT_TRUE(network().IsAutoSaveReady());
        EXPECT_TRUE(store().isDirty());
        EXPECT_EQ(network().serverCopyTaken(), c.currentDay == kServerDay);
        const std::vector<FakeUserDataRoute::Post> posts = InstantPosts();
        if (c.uploadedDay) {
            ASSERT_EQ(posts.size(), postsBefore + 1);
            EXPECT_EQ(DayOf(posts.back().data), c.uploadedDay);
            EXPECT_EQ(posts.back().force_update, 0);
        } else {
            EXPECT_EQ(posts.size(), postsBefore);
        }
        // The device keeps the copy that won.
        World::Instance()->InitializeData();
        EXPECT_EQ(World::Instance()->CountDay(), c.currentDay);
        StopApp();
        // Done only once the app has stopped. The next case needs a true first run, and a leftover
        // save would bring its own day and stamp.
        std::filesystem::remove_all(dataDir());
        std::filesystem::create_directories(dataDir());
    }
}

TEST_F(ServerSave, AFailedSyncLeavesAutoSaveOffAndReportsItsFailure) {
    MakeDeviceSave();
    // Not valid JSON, so the request itself succeeds and the failure comes from reading the
    // document.
    userData.Keep({"[not a save"});
    StartSignedIn();
    const OrvaneLib::Outcome<> synced = Await(network().LoadServerDataAsync());
    EXPECT_FALSE(synced);
    EXPECT_FALSE(network().IsAutoSaveReady());
    EXPECT_TRUE(network().dataSnapshot().empty());
    // A later call tries again.
    userData.Keep({SaveText(kServerDay, DeviceStamp() + 1)});
    EXPECT_TRUE(Await(network().LoadServerDataAsync()));
    EXPECT_TRUE(network().IsAutoSaveReady());
}

TEST_F(ServerSave, OverlappingSyncsLoadOnceAndALaterCallReturnsAtOnce) {
    StartSignedIn();
    // Both calls are made before the engine runs again, so the second meets the first still under
    // way. Waiting for the second alone also finishes the first, and one GET serves both.
    const platform::Task<OrvaneLib::Outcome<>> first = network().LoadServerDataAsync();
    const platform::Task<OrvaneLib::Outcome<>> second = network().LoadServerDataAsync();
    EXPECT_TRUE(Await(second));
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(Gets(), 1u);
    const platform::Task<OrvaneLib::Outcome<>> later = network().LoadServerDataAsync();
    // Checked without stepping the engine: after a successful sync the call ends before it
    // returns.
    EXPECT_TRUE(later.IsCompleted());
    EXPECT_EQ(Gets(), 1u);
}

// Signed in, synced and loaded, with the lobby and the settings screen open.
class ManualSaveLoad : public ServerSave {
protected:
    // The order matters: the sync runs before the game starts, and the screens fill their slots
    // after that. The final wait lets an upload begun by the start-up finish, so that it is not
    // still in flight when a test begins.
    void SetUp() override {
        ServerSave::SetUp();
        StartSignedIn();
        ASSERT_TRUE(Await(network().LoadServerDataAsync()));
        StartGame();
        GameManager::Instance();
        platform::GameObject& object = platform::GameObject::Create("Lobby");
        screens_ = platform::Ref<RecordingScreens>(&object.AddComponent<RecordingScreens>());
        screens_->reminder = platform::Ref<platform::GameObject>(&platform::GameObject::Create("Reminder"));
        ILobbyController::slot.Fill(*screens_);
        IMgrNewItems::slot.Fill(*screens_);
        IPanelSetting::slot.Fill(*screens_);
        RunUntilRealTime([this] { return !store().uploadInFlight(); });
    }
    RecordingScreens& screens() { return *screens_; }
    std::string Toast() { return GameManager::Instance()->_PanelTextAlram->middleText->text(); }
    // A toast that interrupts another one shows a few frames later; none for "".
    void ExpectToast(const std::string& text) {
        // For a text, stops at the first frame that shows it. For "", runs all 120 frames, so a
        // toast that appears late is still caught.
        for (int frame = 0; frame < 120 && (text.empty() || Toast() != text); ++frame) {
            engine().Step();
        }
        EXPECT_EQ(Toast(), text);
    }
    void SignOut() { Managers::Account()->UpdateCredentials(std::nullopt, "", std::nullopt); }

private:
    platform::Ref<RecordingScreens> screens_;
};

TEST_F(ManualSaveLoad, ASaveSucceedsOnlyWhenItsUploadIsAccepted) {
    Await(network().Vunto_SaveData());
    ExpectToast("저장 완료");
    EXPECT_TRUE(Prefs2::GetBool("bSaveData"));
    EXPECT_FALSE(screens().reminder->activeSelf());
    EXPECT_EQ(screens().loading, (std::vector<bool>{true, false}));
    EXPECT_EQ(Uploads().back().save_mode, "periodic");

    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    // The cases build on each other and must keep their order. The second sets the reply code back
    // to "0" before it makes posts hang, and the third releases the held request and restores
    // normal replies, so that auto-save being off is the only cause left.
    const std::vector<Case> failures = {
        {"a refused upload", [this] { userData.PostReplyCode("1"); }},
        {"a hanging route",
         [this] {
             userData.PostReplyCode("0");
             userData.ReplyToPosts(FakeReply::Hang());
         }},
        {"auto-save off",
         [this] {
             server.ReleaseHeld();
             userData.ReplyToPosts(std::nullopt);
             network().IsAutoSaveReady(false);
         }},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.name);
        // The successful save above set this flag, and the failure text is the same in each case.
        // Without clearing both, the checks below could pass on old values.
        Prefs2::SetBool("bSaveData", false);
        GameManager::Instance()->_PanelTextAlram->middleText->text("");
        c.prepare();
        const platform::Task<void> save = network().Vunto_SaveData();
        const double started = platform::Time::time();
        // The 30 seconds only bound the wait in real time. The limit under test is the next
        // line's, measured on the game clock with a leeway of 0.1 seconds.
        RunUntilRealTime([&save] { return save.IsCompleted(); }, std::chrono::seconds(30));
        EXPECT_LE(platform::Time::time() - started, MgrNetwork::kManualSaveLimitSeconds + 0.1);
        ExpectToast("저장 실패 안내");
        EXPECT_FALSE(Prefs2::GetBool("bSaveData"));
        EXPECT_FALSE(screens().loading.back());
    }

    SignOut();
    const std::size_t shown = screens().loading.size();
    // Signed out, the save ends within the call and never touches the spinner, so the count of
    // spinner calls stays the same.
    EXPECT_TRUE(network().Vunto_SaveData().IsCompleted());
    EXPECT_EQ(screens().loading.size(), shown);
}

TEST_F(ManualSaveLoad, ALoadTakesANewerServerWorldAndRestartsAtTheTitleASecondLater) {
    // The restart loads this scene by name; an empty one is enough to see that it became active.
    engine().sceneRegistry().Register("StartScene", [](platform::Scene&) {});
    // A stamp ahead of the current time is later than that of the device's save, so the server's
    // copy counts as newer.
    userData.Keep({SaveText(kServerDay, platform::Time::UtcNow().Ticks() + 10'000'000)});
    // The start-up's daily reset ran today already: only the forced one clears the flag again.
    Prefs2::SetBool("bSaveData", true);
    Await(network().Vunto_LoadDataAsync(true, true));
    EXPECT_EQ(World::Instance()->CountDay(), kServerDay);
    EXPECT_EQ(store().Current->worldData->countDay, kServerDay);
    ASSERT_TRUE(WorldSnapshot().has_value());
    // The snapshot holds the section's text alone, so it is wrapped as a worldData member to let
    // DayOf read it.
    EXPECT_EQ(DayOf(R"({"worldData":)" + *WorldSnapshot() + "}"), kServerDay);
    ExpectToast("불러오기 성공! 게임을 재실행합니다.");
    // The gate closes with the load and is still closed while the restart is pending, whereas a
    // load that applies nothing leaves it open.
    EXPECT_FALSE(World::Instance()->bStart);
    EXPECT_FALSE(Prefs2::GetBool("bSaveData"));

    // The awaited load has already ended here, so the restart delay runs after the task and is not
    // part of it.
    const double loadedAt = platform::Time::time();
    RunUntil([] { return platform::SceneManager::GetActiveScene().name() == "StartScene"; }, 600);
    EXPECT_GE(platform::Time::time() - loadedAt, MgrNetwork::kRestartDelaySeconds);
}

TEST_F(ManualSaveLoad, ALoadThatAppliesNothingFailsAndEveryEndingFreesTheLoadButton) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* toast;
    };
    const int64_t later = platform::Time::UtcNow().Ticks() + 10'000'000;
    // A stamp of 1 is older than the device's save, so that load has nothing to apply and shows no
    // toast, unlike the two real failures. Signing out comes last because nothing signs back in
    // for a case after it.
    const std::vector<Case> cases = {
        {"a newer server copy without a world", [&] { userData.Keep({SaveText(std::nullopt, later)}); },
         "불러오기를 실패했습니다. 고객센터에 문의해 주세요."},
        {"the device's save as new", [&] { userData.Keep({SaveText(kServerDay, 1)}); }, ""},
        {"no bearer token", [this] { SignOut(); }, "불러오기를 실패했습니다. 고객센터에 문의해 주세요."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the device back at day 7 with a fresh save before each case, so a day of 50
        // afterwards would mean that the server's copy was applied.
        World::Instance()->CountDay(kDeviceDay);
        World::Instance()->SaveData();
        GameManager::Instance()->_PanelTextAlram->middleText->text("");
        const int resets = screens().loadingFlagResets;
        c.prepare();
        Await(network().Vunto_LoadDataAsync(true, true));
        ExpectToast(c.toast);
        // Compared with the count before the case, so a missing reset and a double one both fail.
        EXPECT_EQ(screens().loadingFlagResets, resets + 1);
        EXPECT_FALSE(screens().loading.back());
        EXPECT_TRUE(World::Instance()->bStart);
        EXPECT_EQ(World::Instance()->CountDay(), kDeviceDay);
    }
}

TEST_F(ManualSaveLoad, ACancelledLoadHandsTheReplyBackAndShowsNothing) {
    struct Case {
        const char* name;
        int64_t serverStamp;
        // What the data store keeps: the newer server copy goes back as it came; an older one is never
        // uploaded in the device's name.
        std::optional<int32_t> storedDay;
        std::size_t instantPosts;
    };
    const std::vector<Case> cases = {
        {"a newer server copy", platform::Time::UtcNow().Ticks() + 10'000'000, kServerDay, 0},
        {"an older server copy", 1, kDeviceDay, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Instance()->CountDay(kDeviceDay);
        World::Instance()->SaveData();
        userData.Keep({SaveText(kServerDay, c.serverStamp)});
        // The reply is built now from the copy just kept, but held back until ReleaseHeld, which
        // lets the cancel fall between request and reply.
        userData.ReplyToGets(FakeReply::Hang(200, FakeUserDataRoute::ReplyBody(userData.kept())));
        const std::size_t posts = InstantPosts().size();
        const std::size_t spinnerCalls = screens().loading.size();
        GameManager::Instance()->_PanelTextAlram->middleText->text("");
        const platform::Task<void> load = network().Vunto_LoadDataAsync(true, true);
        // Cancelling before the server holds the request would test a load that has not reached
        // it. Only after the cancel is the reply released, so it arrives for a load nobody wants
        // any more.
        RunUntilRealTime([this] { return server.heldCount() > 0; });
        network().CancelLoadDataRequest();
        server.ReleaseHeld();
        userData.ReplyToGets(std::nullopt);
        RunUntilRealTime([&load] { return load.IsCompleted(); });
        ExpectToast("");
        // The running world stays at day 7 in both cases, even where the data store ends up with
        // the server's day 50.
        EXPECT_EQ(World::Instance()->CountDay(), kDeviceDay);
        EXPECT_TRUE(World::Instance()->bStart);
        // One spinner call over the whole cancelled load, where a load that runs to its end also
        // makes a closing one.
        EXPECT_EQ(screens().loading.size(), spinnerCalls + 1);
        EXPECT_EQ(InstantPosts().size(), posts + c.instantPosts);
        // Polls the device's file, since the expected day may reach it some frames after the load
        // has ended.
        RunUntilRealTime([this, &c] {
            const std::optional<platform::Json> stored = StoredSave();
            return stored && DayOf(platform::JsonDump(*stored)) == c.storedDay;
        });
    }
}

TEST_F(ManualSaveLoad, LoadFromLocalReloadsEverySectionOfTheDevicesSave) {
    World& world = *World::Instance();
    world.CountDay(kDeviceDay);
    MgrTutorial::Instance()->indexTutorial = 11;
    world.SaveData();
    MgrTutorial::Instance()->SaveData_Tutorial();
    // The file must hold day 7 and tutorial index 11 before memory is overwritten below; otherwise
    // the reload could read an older save.
    WaitForStoredCurrent();
    world.CountDay(1);
    MgrTutorial::Instance()->indexTutorial = 0;
    // With the world, the tutorial and the store's record all changed, the old values can only
    // come back from the device.
    store().SetCurrent(UserGameData{});

    network().LoadFromLocal();
    EXPECT_EQ(world.CountDay(), kDeviceDay);
    EXPECT_EQ(MgrTutorial::Instance()->indexTutorial, 11);
    // Collecting a record from the live objects and comparing it with the store's covers the
    // sections not checked by name above.
    EXPECT_EQ(platform::JsonEncodeText(DataConverter::CreateUserGameData()),
              platform::JsonEncodeText(store().Current));
    EXPECT_FALSE(screens().loading.back());
}

TEST_F(ManualSaveLoad, ChangedCursorsAreTheSectionsWhoseTextChangedAndTheyAreRecorded) {
    const std::optional<UserGameData> taken = DataConverter::CreateUserGameData();
    ASSERT_TRUE(taken);
    network().TakeSnapshot(taken);
    UserGameData current = *taken;
    // The record equals the snapshot just taken, so no section is reported.
    EXPECT_TRUE(network()._GetChangedCursors(current).empty());

    // Two kinds of change: a section with a new value and a section that is gone. Both must be
    // reported, and nothing else.
    current.worldData->countDay += 1;
    current.tutorialData.reset();
    MgrNetwork::ChangedCursors changed = network()._GetChangedCursors(current);
    ASSERT_EQ(changed.size(), 2u);
    // The value is held as an optional of the section's type. any_cast needs exactly that type and
    // throws on the bare section.
    EXPECT_EQ(std::any_cast<std::optional<GameData::WorldData>>(changed.at("worldData"))->countDay,
              current.worldData->countDay);
    EXPECT_FALSE(std::any_cast<std::optional<GameData::TutorialData>>(changed.at("tutorialData")));
    EXPECT_FALSE(network().dataSnapshot().at("tutorialData").has_value());
    // Asking has a side effect: the call above recorded the new texts, so the same record now
    // shows no change. A caller that drops the result loses those changes.
    EXPECT_TRUE(network()._GetChangedCursors(current).empty());
}

}  // namespace
