#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/FileSystem.h"
#include "tests/app/CampzRun.h"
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

TEST(Campz, BootsOfflineKeepsItsRecordAndQuitsThroughTheEnginesLoopWithStatusZero) {
    const campz::test::TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    for (const char* count : {"1", "2"}) {
        const CampzRun run = RunCampz(data);
        EXPECT_EQ(run.status, 0) << "run " << count;
        ASSERT_EQ(run.lines.size(), 6u) << "run " << count;
        EXPECT_EQ(run.lines[0], "[campz] data folder " + data.string());
        EXPECT_EQ(run.lines[1].rfind("[campz] framework started: ", 0), 0u) << run.lines[1];
        EXPECT_NE(run.lines[1].find(std::string(" managers, server ") + kNoServer), std::string::npos)
            << run.lines[1];
        EXPECT_EQ(run.lines[2], "[campz] login (Guest) failed: no answer from the game server");
        EXPECT_EQ(run.lines[3], "[campz] offline: no bearer token, the device's data only");
        EXPECT_EQ(run.lines[4], std::string("[campz] kept \"campz_boot\" in the data store: run ") + count);
        EXPECT_EQ(run.lines[5], "[campz] quit");
    }
    const std::optional<std::string> record =
        platform::FileSystem::ReadText(data / "save" / "campz_boot.bin");
    ASSERT_TRUE(record.has_value());
    EXPECT_NE(record->find(R"("runs":2)"), std::string::npos) << *record;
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
    ASSERT_EQ(ios.lines.size(), 7u);
    EXPECT_EQ(ios.lines[1], "[campz] target ios, platform iOS");

    const CampzRun unknown = RunCampz(dir.path() / "data", {"--target", "toss"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.lines.empty());
}

}  // namespace
