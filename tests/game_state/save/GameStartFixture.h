#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/Managers.h"
#include "framework/interfaces/IAccountManager.h"
#include "framework_services/FrameworkServices.h"
#include "game_state/data/MgrData.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/save/UserGameData.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/storage/FileSystem.h"
#include "platform/tasks/Task.h"
#include "platform/text/Json.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/TempDir.h"
#include "tools/fake_server/FakeAccountBook.h"
#include "tools/fake_server/FakeAccountRoutes.h"
#include "tools/fake_server/FakeTimestampRoute.h"
#include "tools/fake_server/FakeUserDataRoute.h"

namespace campz::test {

// Starts of the game on one data folder, each on a new engine on the manual clock: the real framework
// start-up against the fake game server (sign-in, clock and the save endpoint), then the game state. A
// test may start the app again on the same folder, as a player does.
class GameStartFixture : public ::testing::Test {
protected:
    static constexpr std::int64_t kServerNow = 1'714'555'800;

    void SetUp() override {
        ASSERT_TRUE(server.listening());
        fake::AddAccountRoutes(server.routes(), book);
        fake::AddTimestampRoute(server.routes(), [] { return kServerNow; });
        userData.AddTo(server.routes());
        ASSERT_TRUE(platform::FileSystem::WriteAtomic(
            resources_.path() / "OrvaneLibSettings.json",
            R"({"OrvaneServerUrlLive": ")" + server.baseUrl() +
                R"(", "_dataStoreEndpoints": [{"DataKey": "__user_game_data__", "Endpoint": "api/user-data"}]})"));
    }
    void TearDown() override { engine_.reset(); }

    platform::Engine& engine() { return *engine_; }
    platform::ManualClock& clock() { return static_cast<platform::ManualClock&>(engine_->clock()); }
    const std::filesystem::path& dataDir() const { return data_.path(); }
    std::filesystem::path SaveFile() const { return data_.path() / "save" / "__user_game_data__.bin"; }

    // Ends the running engine, with its quit.
    void StopApp() { engine_.reset(); }
    // A new engine on the data folder with the framework started (an engine running before ends first).
    void StartApp() {
        engine_.reset();
        engine_ = std::make_unique<platform::Engine>(ManualEngineConfig(data_.path(), resources_.path()));
        OrvaneLib::InstallFrameworkServices();
        Await(OrvaneLib::Managers::InitAsync(OrvaneLib::CI::AgeType::None,
                                             OrvaneLib::OrientationType::Landscape, true, false, false));
    }
    // Signs in as a guest and switches auto-save on, as the login sync does.
    void SignIn() {
        ASSERT_TRUE(Await(OrvaneLib::Managers::Account()->LoginAsync(OrvaneLib::LoginType::Guest)));
        MgrNetwork::Instance()->IsAutoSaveReady(true);
    }
    // The title's part: World starts (its first frame opens the managers' gates), then the save loads.
    World& StartGame() {
        World& world = *World::Instance();
        world.bStart = true;
        // An installation whose survivors' unique ids were renewed already: the first frame starts no
        // renewal, whose save would otherwise land in the middle of the tests' counts.
        engine_->preferences().SetInt("ResetUniqueID", 1);
        engine_->Step();
        world.InitializeData();
        // The game network object, made by the load, names a nameless group and saves at its first
        // frame: let that land before the tests change the save behind the live state.
        engine_->Step();
        return world;
    }
    UserGameDataStore& store() { return *UserGameDataStore::Instance(); }

    // The save on the device, as JSON; nothing when there is no file or it does not read.
    std::optional<platform::Json> StoredSave() const {
        const std::optional<std::string> text = platform::FileSystem::ReadText(SaveFile());
        return text ? platform::JsonParse(*text) : std::nullopt;
    }
    // Runs frames until the save on the device is Current (with the data store's stamp).
    void WaitForStoredCurrent() {
        RunUntilRealTime([this] {
            std::optional<platform::Json> stored = StoredSave();
            if (!stored || !store().Current) {
                return false;
            }
            stored->erase("client_saved_at");
            return platform::JsonDump(*stored) == platform::JsonEncodeText(*store().Current);
        });
    }
    // The four sections the timers' start loads.
    static void LoadTimerSections() {
        MgrData& data = *MgrData::Instance();
        data.LoadData_InAppPurchase();
        data.LoadData_Friend();
        data.LoadData_Book();
        data.LoadData_Dispatch();
    }
    // The uploads of the game's own save (the data store's own posts say "instant").
    std::vector<fake::FakeUserDataRoute::Post> Uploads() const {
        std::vector<fake::FakeUserDataRoute::Post> uploads;
        for (const auto& post : userData.posts()) {
            if (post.save_mode == "beacon" || post.save_mode == "periodic") {
                uploads.push_back(post);
            }
        }
        return uploads;
    }

    // Runs frames with the pool's work finished before each, until the condition holds.
    void RunUntil(const std::function<bool()>& condition, int maxFrames = 20'000) {
        for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
            engine_->Step();
        }
        ASSERT_TRUE(condition());
    }
    // Runs frames, giving real time between them, until the condition holds: for the socket.
    void RunUntilRealTime(const std::function<bool()>& condition,
                          std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the condition did not hold in time";
            engine_->Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    template <class T>
    T Await(const platform::Task<T>& task) {
        RunUntilRealTime([&task] { return task.IsCompleted(); });
        return task.Result();
    }

    FakeGameServer server;
    std::shared_ptr<fake::FakeAccountBook> book = std::make_shared<fake::FakeAccountBook>();
    fake::FakeUserDataRoute userData;

private:
    TempDir data_;
    TempDir resources_;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace campz::test
