#pragma once

#include <string>

#include "framework/Managers.h"
#include "framework_services/FrameworkServices.h"
#include "platform/FileSystem.h"
#include "platform/Task.h"
#include "tests/support/EngineFixture.h"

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

}  // namespace campz::test
