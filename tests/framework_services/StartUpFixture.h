#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/Managers.h"
#include "framework_services/FrameworkServices.h"
#include "platform/storage/FileSystem.h"
#include "platform/tasks/Task.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeGameServer.h"
#include "tools/fake_server/FakeAccountRoutes.h"
#include "tools/fake_server/FakeMailBox.h"
#include "tools/fake_server/FakeMailRoutes.h"
#include "tools/fake_server/FakeTimestampRoute.h"

namespace campz::test {

// The real start-up: the framework's and the services' starts, over a settings asset of the test's own
// (ShipSettings) or, with the fixture's default options, the shipped one.
class StartUpFixture : public EngineFixture {
protected:
    StartUpFixture() = default;
    explicit StartUpFixture(const EngineFixtureOptions& options) : EngineFixture(options) {}

    void SetUp() override { OrvaneLib::InstallFrameworkServices(); }

    // A settings asset with the game server's address and the save's endpoint pair.
    void ShipSettings(const std::string& serverUrl) {
        ASSERT_TRUE(platform::FileSystem::WriteAtomic(
            resourcesDir() / "OrvaneLibSettings.json",
            R"({"OrvaneServerUrlLive": ")" + serverUrl +
                R"(", "_dataStoreEndpoints": [{"DataKey": "__user_game_data__", "Endpoint": "api/user-data"}]})"));
    }

    platform::Task<void> Boot(bool curTimeCheck = true, bool unclaimedMailCheck = true) {
        return OrvaneLib::Managers::InitAsync(OrvaneLib::CI::AgeType::None,
                                              OrvaneLib::OrientationType::Landscape, true, curTimeCheck,
                                              unclaimedMailCheck);
    }

    // Runs frames, with real time for sockets and workers, until the task has ended; gives its result.
    template <class T>
    T Await(const platform::Task<T>& task) {
        RunUntilRealTime([&task] { return task.IsCompleted(); });
        return task.Result();
    }
};

// The real start-up against the tests' fake game server, which answers the sign-in, the server clock
// and the mail routes (two unclaimed mails) at a fixed server time.
class FakeServerStartUpFixture : public StartUpFixture {
protected:
    static constexpr std::int64_t kServerNow = 1'714'555'800;

    FakeServerStartUpFixture() : StartUpFixture(EngineFixtureOptions{.privateResources = true}) {}

    void SetUp() override {
        StartUpFixture::SetUp();
        ASSERT_TRUE(server.listening());
        ShipSettings(server.baseUrl());
        fake::AddAccountRoutes(server.routes(), book);
        fake::AddTimestampRoute(server.routes(), [] { return kServerNow; });
        fake::AddMailRoutes(server.routes(), mailBox);
    }

    FakeGameServer server;
    std::shared_ptr<fake::FakeAccountBook> book = std::make_shared<fake::FakeAccountBook>();
    std::shared_ptr<fake::FakeMailBox> mailBox =
        std::make_shared<fake::FakeMailBox>([] { return kServerNow; });
};

}  // namespace campz::test
