#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/FileSystem.h"
#include "tests/app/CampzRun.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace {

constexpr auto kLimit = std::chrono::seconds(20);
// Nothing listens there, so the login fails at once and the run goes on offline.
constexpr const char* kNoServer = "http://127.0.0.1:1";

using campz::test::CampzRun;

// Runs campz to its own end with the data folder given (and the other arguments).
CampzRun RunCampz(const std::filesystem::path& dataDir, std::vector<std::string> more = {}) {
    std::vector<std::string> arguments{"--data-dir", dataDir.string(), "--server", kNoServer};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return CampzRun::Of(arguments, kLimit);
}

// The day of a "world from …" or "one day on" line; -1 when it names none.
int DayIn(const std::string& line) {
    const std::size_t at = line.find(": day ");
    return at == std::string::npos ? -1 : std::stoi(line.substr(at + 6));
}

// The lines from the game's start on, for a failure's message and the checks.
struct GameLines {
    std::string world;
    std::string day;
    std::string upload;
};

GameLines GameLinesOf(const CampzRun& run) {
    GameLines lines;
    for (const std::string& line : run.lines) {
        if (line.rfind("[campz] world from ", 0) == 0) {
            lines.world = line;
        } else if (line.rfind("[campz] one day on: ", 0) == 0) {
            lines.day = line;
        } else if (line.rfind("[campz] upload", 0) == 0) {
            lines.upload = line;
        }
    }
    return lines;
}

TEST(Campz, BootsOfflinePlaysADayKeepsTheWorldOnTheDeviceAndQuitsWithStatusZero) {
    const campz::test::TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    int lastDay = -1;
    for (const char* from : {"new", "the device"}) {
        const CampzRun run = RunCampz(data);
        EXPECT_EQ(run.status, 0) << run.Text();
        ASSERT_EQ(run.lines.size(), 9u) << run.Text();
        EXPECT_EQ(run.lines[0], "[campz] data folder " + data.string());
        EXPECT_EQ(run.lines[1].rfind("[campz] framework started: ", 0), 0u) << run.lines[1];
        EXPECT_NE(run.lines[1].find(std::string(" managers, server ") + kNoServer), std::string::npos)
            << run.lines[1];
        EXPECT_EQ(run.lines[2], "[campz] login (Guest) failed: no answer from the game server");
        EXPECT_EQ(run.lines[3], "[campz] offline: no bearer token, the device's data only");
        EXPECT_EQ(run.lines[4].rfind(std::string("[campz] world from ") + from + ": day ", 0), 0u)
            << run.Text();
        if (lastDay >= 0) {
            EXPECT_EQ(DayIn(run.lines[4]), lastDay) << run.Text();
        }
        EXPECT_EQ(run.lines[5].rfind("[campz] one day on: day ", 0), 0u) << run.Text();
        EXPECT_EQ(DayIn(run.lines[5]), DayIn(run.lines[4]) + 1) << run.Text();
        lastDay = DayIn(run.lines[5]);
        EXPECT_EQ(run.lines[6], "[campz] upload skipped: offline");
        EXPECT_EQ(run.lines[7].rfind("[campz] event log: ", 0), 0u) << run.lines[7];
        EXPECT_EQ(run.lines[8], "[campz] quit");
    }
    EXPECT_FALSE(std::filesystem::exists(data / "save" / "campz_boot.bin"));
}

TEST(Campz, AgainstTheDevServerTheFirstRunUploadsTheWorldAndTheSecondRestoresItADayFurther) {
    campz::test::ChildProcess server(CAMPZ_DEVSERVER_PATH, {"--port", "0"});
    ASSERT_TRUE(server.started());
    const std::string address = campz::test::DevServerAddress(server, kLimit);
    ASSERT_FALSE(address.empty());
    const campz::test::TempDir dir;
    const std::vector<std::string> arguments{"--data-dir", (dir.path() / "data").string(), "--server",
                                             address};

    const CampzRun first = CampzRun::Of(arguments, kLimit);
    EXPECT_EQ(first.status, 0) << first.Text();
    EXPECT_TRUE(first.Has("[campz] login sync: auto-save on")) << first.Text();
    const GameLines played = GameLinesOf(first);
    EXPECT_EQ(played.world.rfind("[campz] world from new: day ", 0), 0u) << first.Text();
    EXPECT_EQ(played.upload, "[campz] upload: accepted by the server") << first.Text();
    ASSERT_FALSE(first.lines.empty());
    EXPECT_EQ(first.lines.back(), "[campz] quit");

    const CampzRun second = CampzRun::Of(arguments, kLimit);
    EXPECT_EQ(second.status, 0) << second.Text();
    const GameLines restored = GameLinesOf(second);
    EXPECT_EQ(restored.world.rfind("[campz] world from the server: day ", 0), 0u) << second.Text();
    EXPECT_EQ(DayIn(restored.world), DayIn(played.day)) << second.Text();
    EXPECT_EQ(DayIn(restored.day), DayIn(played.day) + 1) << second.Text();
    EXPECT_EQ(restored.upload, "[campz] upload: accepted by the server") << second.Text();
    for (const CampzRun* run : {&first, &second}) {
        for (const std::string& line : run->lines) {
            EXPECT_EQ(line.find("Bearer"), std::string::npos) << line;
        }
    }
}

TEST(Campz, AStartThatFailsEndsTheLoopWithStatusOne) {
    const campz::test::TempDir dir;
    // A file where the data folder belongs: the data store cannot make its folder.
    ASSERT_TRUE(platform::FileSystem::WriteAtomic(dir.path() / "data", "not a folder"));
    const CampzRun run = RunCampz(dir.path() / "data");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.lines.size(), 1u);
}

TEST(Campz, AnotherTargetIsNamedAtTheStartAndAnUnknownOneIsRefused) {
    const campz::test::TempDir dir;
    const CampzRun ios = RunCampz(dir.path() / "data", {"--target", "ios"});
    EXPECT_EQ(ios.status, 0);
    ASSERT_EQ(ios.lines.size(), 10u) << ios.Text();
    EXPECT_EQ(ios.lines[1], "[campz] target ios, platform iOS");

    const CampzRun unknown = RunCampz(dir.path() / "data", {"--target", "toss"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.lines.empty());
}

}  // namespace
