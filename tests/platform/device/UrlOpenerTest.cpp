/*
 * Tests that opening an address starts the configured program and records the address with the
 * program's exit code. Both tests replace the default program by a path in the fixture's data
 * folder, so no browser is started.
 */
#include "platform/device/UrlOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/storage/FileSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::FileSystem;
using platform::UrlOpener;

class UrlOpenerTest : public campz::test::EngineFixture {
protected:
    UrlOpener& opener() { return engine().System<UrlOpener>(); }

    std::filesystem::path Script(const std::string& name, const std::string& body) {
        const std::filesystem::path path = dataDir() / name;
        // The first line names the interpreter, and the mode set next lets the file be executed as
        // a program.
        EXPECT_TRUE(FileSystem::WriteAtomic(path, "#!/bin/sh\n" + body));
        EXPECT_EQ(::chmod(path.c_str(), 0700), 0);
        return path;
    }
};

TEST_F(UrlOpenerTest, TheProgramGetsTheAddressAsItsOnlyArgumentWithoutAShellAndNoInput) {
    const std::filesystem::path out = dataDir() / "args.txt";
    // Reads its standard input to the end: with /dev/null there it ends at once.
    opener().program(
        Script("open.sh", "cat > /dev/null\nprintf '%s|' \"$#\" \"$@\" > '" + out.string() + "'\nexit 3\n")
            .string());
    const std::string url = "https://example.com/?q=$(touch pwned)`id`;rm -rf x \"quoted\"";
    ASSERT_TRUE(opener().Open(url));
    ASSERT_EQ(opener().opened().size(), 1u);
    EXPECT_EQ(opener().opened().entries()[0].url, url);
    // Waits for the script to end, so it must come before its output is read.
    EXPECT_EQ(opener().opened().entries()[0].exit.get(), 3);
    // printf repeats its format for each argument: first the count, then the address. An address
    // split at its spaces would give a higher count and more bars.
    EXPECT_EQ(FileSystem::ReadText(out), "1|" + url + "|");
    EXPECT_FALSE(FileSystem::Exists(std::filesystem::current_path() / "pwned"));
}

TEST_F(UrlOpenerTest, AMissingProgramIsReportedAndNothingIsRecorded) {
    EXPECT_EQ(opener().program(), "xdg-open");
    opener().program((dataDir() / "absent-opener").string());
    EXPECT_FALSE(opener().Open("https://example.com"));
    EXPECT_TRUE(opener().opened().empty());
}

}  // namespace
