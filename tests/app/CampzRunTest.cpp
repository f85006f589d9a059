#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/FileSystem.h"
#include "tests/app/CampzRun.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/MissingContent.h"
#include "tests/support/TempDir.h"

namespace {

constexpr auto kLimit = std::chrono::seconds(60);
// Nothing listens there, so the login fails at once and the run goes on offline.
constexpr const char* kNoServer = "http://127.0.0.1:1";

using campz::test::CampzRun;

// Runs campz to its own end with the data folder given (and the other arguments).
CampzRun RunCampz(const std::filesystem::path& dataDir, std::vector<std::string> more = {}) {
    std::vector<std::string> arguments{"--data-dir", dataDir.string(), "--server", kNoServer};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return CampzRun::Of(arguments, kLimit);
}

// The lines from the title's leave on: the framework's start line has the server's address in it and
// the login line a masked uid, so they are checked apart.
std::vector<std::string> RoadOf(const CampzRun& run) {
    std::vector<std::string> road;
    bool on = false;
    for (const std::string& line : run.lines) {
        on = on || line.rfind("[campz] world from ", 0) == 0;
        if (on) {
            road.push_back(line);
        }
    }
    return road;
}

const std::string kPick = "[campz] press Canvas_GunSelect/FirstGunControl/content/Gun_0/btnSelect";
const std::string kOk = "[campz] press Canvas_GunSelect/FirstGunControl/PanelFindPlayer/btnOK";

// The road's end in "Lobby Main": the first step's event and hand, then the upload's line and the quit.
std::vector<std::string> LobbyEnd(std::vector<std::string> road, const std::string& upload) {
    road.insert(road.end(), {"[campz] scene Lobby Main (loading screen on)", "[campz] tutorial_step 0 start",
                             "[campz] the tutorial's hand shows (step 1)", upload,
                             "[campz] event log: 0 events left after the flush", "[campz] quit"});
    return road;
}

// The new player's road from the world's line on: the intro and the first weapon on the way.
std::vector<std::string> NewRoad(const std::string& upload) {
    return LobbyEnd({"[campz] world from new: day 1, survivors 0, tutorial 0",
                     "[campz] scene Synopsis (loading screen off)",
                     "[campz] scene GunSelect (loading screen on)", kPick, kOk},
                    upload);
}

// The returning player's road: straight to the lobby, the tutorial resumed at the start of its block.
std::vector<std::string> ReturningRoad(const std::string& from, const std::string& upload) {
    return LobbyEnd({"[campz] world from " + from + ": day 1, survivors 1, tutorial 1"}, upload);
}

TEST(Campz, OfflineTheNewPlayersRoadReachesTheLobbyAndTheNextRunGoesOnFromTheDevice) {
    const campz::test::TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    const CampzRun first = RunCampz(data);
    EXPECT_EQ(first.status, 0) << first.Text();
    ASSERT_GE(first.lines.size(), 4u) << first.Text();
    EXPECT_EQ(first.lines[0], "[campz] data folder " + data.string());
    EXPECT_EQ(first.lines[1], "[campz] scene StartScene (loading screen off)");
    EXPECT_EQ(first.lines[2], std::string("[campz] framework started: 15 managers, server ") + kNoServer);
    EXPECT_EQ(first.lines[3], "[campz] login (Guest): no token, the device's data only");
    EXPECT_EQ(RoadOf(first), NewRoad("[campz] upload skipped: offline")) << first.Text();

    const CampzRun second = RunCampz(data);
    EXPECT_EQ(second.status, 0) << second.Text();
    EXPECT_EQ(RoadOf(second), ReturningRoad("the device", "[campz] upload skipped: offline"))
        << second.Text();
    for (const CampzRun* run : {&first, &second}) {
        EXPECT_EQ(campz::test::MissingContent(run->errors), std::vector<std::string>()) << run->Text();
    }
}

TEST(Campz, AgainstTheDevServerTheSecondRunLogsInWithTheStoredAccountAndRestoresTheWorld) {
    campz::test::ChildProcess server(CAMPZ_DEVSERVER_PATH, {"--port", "0"});
    ASSERT_TRUE(server.started());
    const std::string address = campz::test::DevServerAddress(server, kLimit);
    ASSERT_FALSE(address.empty());
    const campz::test::TempDir dir;
    const std::vector<std::string> arguments{"--data-dir", (dir.path() / "data").string(), "--server",
                                             address};

    const CampzRun first = CampzRun::Of(arguments, kLimit);
    EXPECT_EQ(first.status, 0) << first.Text();
    EXPECT_EQ(first.CountStarting("[campz] login (Guest): a new account, a token came, uid "), 1u)
        << first.Text();
    EXPECT_EQ(RoadOf(first), NewRoad("[campz] upload: accepted by the server")) << first.Text();

    const CampzRun second = CampzRun::Of(arguments, kLimit);
    EXPECT_EQ(second.status, 0) << second.Text();
    EXPECT_EQ(second.CountStarting("[campz] login (Guest): the stored account, a token came, uid "), 1u)
        << second.Text();
    EXPECT_EQ(RoadOf(second), ReturningRoad("the server", "[campz] upload: accepted by the server"))
        << second.Text();
    for (const CampzRun* run : {&first, &second}) {
        EXPECT_EQ(campz::test::MissingContent(run->errors), std::vector<std::string>()) << run->Text();
        for (const std::string& line : run->lines) {
            EXPECT_EQ(line.find("Bearer"), std::string::npos) << line;
        }
    }
}

TEST(Campz, AFrameworkThatCannotStartIsReportedAndEndsTheRunWithStatusOne) {
    const campz::test::TempDir dir;
    // A file where the data folder belongs: the data store cannot make its folder.
    ASSERT_TRUE(platform::FileSystem::WriteAtomic(dir.path() / "data", "not a folder"));
    const CampzRun run = RunCampz(dir.path() / "data");
    EXPECT_EQ(run.status, 1) << run.Text();
    EXPECT_TRUE(run.Has("[campz] framework start failed: the title goes on with what the device holds"))
        << run.Text();
    EXPECT_EQ(run.CountStarting("[campz] framework started"), 0u) << run.Text();
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.back(), "[campz] quit");
}

TEST(Campz, AnotherTargetIsNamedAtTheStartAndAnUnknownOneIsRefused) {
    const campz::test::TempDir dir;
    const CampzRun ios = RunCampz(dir.path() / "data", {"--target", "ios"});
    EXPECT_EQ(ios.status, 0) << ios.Text();
    ASSERT_GE(ios.lines.size(), 2u) << ios.Text();
    EXPECT_EQ(ios.lines[1], "[campz] target ios, platform iOS");
    EXPECT_EQ(RoadOf(ios), NewRoad("[campz] upload skipped: offline")) << ios.Text();

    const CampzRun unknown = RunCampz(dir.path() / "data", {"--target", "toss"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.lines.empty());
}

}  // namespace
