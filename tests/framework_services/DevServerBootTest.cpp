#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/Managers.h"
#include "platform/storage/FileSystem.h"
#include "platform/text/Json.h"
#include "tests/framework_services/StartUpFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace {

using OrvaneLib::Managers;
using platform::Task;

constexpr auto kLimit = std::chrono::seconds(10);

struct TestSave {
    std::string marker;
    std::int32_t level = 0;
};

CAMPZ_JSON_RECORD(TestSave, marker, level)

// The real campz_devserver binary on a free port, with a state file of the test's own, and the framework
// booted against it.
class DevServerBoot : public campz::test::StartUpFixture {
protected:
    DevServerBoot() : StartUpFixture(campz::test::EngineFixtureOptions{.privateResources = true}) {}

    void SetUp() override {
        StartUpFixture::SetUp();
        server = StartServer("0");
        ASSERT_TRUE(address.rfind("http://127.0.0.1:", 0) == 0) << address;
        ShipSettings(address);
    }

    // Runs the binary on the port; its address once it listens.
    std::unique_ptr<campz::test::ChildProcess> StartServer(const std::string& port) {
        auto child = std::make_unique<campz::test::ChildProcess>(
            CAMPZ_DEVSERVER_PATH, std::vector<std::string>{"--port", port, "--state", StatePath().string()});
        EXPECT_TRUE(child->started());
        listening = child->WaitForLine("listening on", kLimit).value_or("");
        address = campz::test::ListeningAddress(listening);
        return child;
    }
    std::filesystem::path StatePath() const { return stateDir.path() / "devserver-state.json"; }
    std::string StateText() const { return platform::FileSystem::ReadText(StatePath()).value_or(""); }

    campz::test::TempDir stateDir;
    std::unique_ptr<campz::test::ChildProcess> server;
    std::string listening;
    std::string address;
};

TEST_F(DevServerBoot, TheFrameworkStartsLogsInSyncsAndSavesAndARestartedServerStillKnowsThePlayer) {
    Await(Boot());
    ASSERT_TRUE(Await(Managers::Account()->LoginAsync(OrvaneLib::LoginType::Guest)));
    OrvaneLib::IAccountManager& account = *Managers::Account();
    EXPECT_TRUE(account.HasBearerToken());
    EXPECT_FALSE(account.UID().empty());
    // The server's clock is the machine's: some time after 2023.
    EXPECT_GT(Managers::Time()->CurrentTimestamp(), 1'700'000'000);
    EXPECT_EQ(Managers::Mail()->GetUnclaimedMailCount(), 2);

    // The save is posted with the player's token and kept in the server's state file.
    Managers::DataStore()->Save("__user_game_data__", TestSave{"boot-test", 7}, true, true);
    RunUntilRealTime([this] { return StateText().find("boot-test") != std::string::npos; });
    EXPECT_NE(StateText().find(account.BearerToken()), std::string::npos);

    // Stopped and started again on the same port, the server answers the same token with the save.
    const std::string port = address.substr(address.rfind(':') + 1);
    ASSERT_EQ(server->Terminate(kLimit), 0);
    server = StartServer(port);
    EXPECT_NE(listening.find("1 account(s)"), std::string::npos) << listening;
    std::optional<TestSave> fromServer;
    bool answered = false;
    const Task<OrvaneLib::Outcome<>> load = Managers::DataStore()->LoadFromServerAsync<TestSave>(
        "api/user-data",
        [&](bool success, bool, std::optional<TestSave> serverValue) {
            answered = success;
            fromServer = serverValue;
            return serverValue;
        },
        true, std::nullopt);
    EXPECT_TRUE(Await(load).ok());
    EXPECT_TRUE(answered);
    ASSERT_TRUE(fromServer.has_value());
    EXPECT_EQ(fromServer->marker, "boot-test");
    EXPECT_EQ(fromServer->level, 7);
    EXPECT_TRUE(account.HasBearerToken());
    EXPECT_EQ(server->Terminate(kLimit), 0);
}

}  // namespace
