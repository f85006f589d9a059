/*
 * Checks what SaveToServerAuto does when a section is handed over: it marks the data store for
 * upload if its conditions hold, and pushes waiting events to the server at a limited rate. The
 * fixture starts a signed-out game with a route for the events, and the tests sign in and move the
 * real-time clock themselves.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstddef>
#include <cstdint>

#include "game_state/events/ServerEventLogger.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/save/UserGameDataStore.h"
#include "platform/time/Time.h"
#include "tests/game_state/save/GameStartFixture.h"
#include "tools/fake_server/FakeReply.h"

namespace {

class AutoSave : public campz::test::GameStartFixture {
protected:
    void SetUp() override {
        GameStartFixture::SetUp();
        server.Answer("POST", "/api/game-events", campz::fake::FakeReply::Json(200, "{}"));
        StartApp();
        StartGame();
    }
    std::size_t EventPushes() const {
        std::size_t pushes = 0;
        for (const auto& request : server.requests()) {
            pushes += request.path == "/api/game-events" ? 1 : 0;
        }
        return pushes;
    }
    // One section save's hand-over, with an event waiting in the log.
    void SaveSection() {
        ServerEventLogger::Log("probe", "test", std::nullopt);
        MgrNetwork::Instance()->SaveToServerAuto("worldData", std::any(1));
    }
    // Real time moved on to the given second since start (never back).
    void AtSecond(double second) {
        const double now = platform::Time::realtimeSinceStartup();
        // A second already passed leaves the clock alone. Otherwise the gap is scaled by 1e9, so
        // 1.5 seconds becomes 1,500,000,000.
        if (second > now) {
            clock().Advance(static_cast<std::int64_t>((second - now) * 1e9));
        }
    }
};

// The conditions are met one by one and stay met, so each refused call lacks exactly one of them.
TEST_F(AutoSave, MarksTheSaveOnlyWithAutoSaveATokenAndASection) {
    MgrNetwork& network = *MgrNetwork::Instance();
    network.SaveToServerAuto("worldData", std::any(1));
    EXPECT_FALSE(store().isDirty());  // auto-save off
    network.IsAutoSaveReady(true);
    network.SaveToServerAuto("worldData", std::any(1));
    EXPECT_FALSE(store().isDirty());  // no token
    SignIn();
    network.SaveToServerAuto("worldData", std::any());
    EXPECT_FALSE(store().isDirty());  // no section
    network.SaveToServerAuto("worldData", std::any(1));
    EXPECT_TRUE(store().isDirty());
}

// A push takes the waiting events off the log at once, so whether one happened shows right away.
TEST_F(AutoSave, PushesTheEventLogAtMostEveryTwoSecondsOfRealTime) {
    SignIn();
    const ServerEventLogger& log = *ServerEventLogger::Instance();
    // Start-up takes a varying amount of real time, so the early hand-over is judged only if the
    // first interval has not yet passed.
    const bool beforeTwoSeconds = platform::Time::realtimeSinceStartup() < MgrNetwork::EVENT_FLUSH_INTERVAL;
    SaveSection();
    if (beforeTwoSeconds) {
        EXPECT_EQ(log.QueuedCount(), 1u);
    }
    // Ten seconds on, the interval has surely passed, whatever the first hand-over did.
    const double base = platform::Time::realtimeSinceStartup() + 10.0;
    AtSecond(base);
    SaveSection();
    EXPECT_EQ(log.QueuedCount(), 0u);
    AtSecond(base + 1.0);
    SaveSection();
    EXPECT_EQ(log.QueuedCount(), 1u);
    // Exactly two seconds after the last push is enough. The event held back at base + 1 leaves
    // together with the new one.
    AtSecond(base + 2.0);
    SaveSection();
    EXPECT_EQ(log.QueuedCount(), 0u);
    RunUntilRealTime([this] { return EventPushes() == 2; });
}

}  // namespace
