/*
 * Pins down how a resource name turns into text: which endings are tried after the name, in what
 * order, and how texts added in memory rank against files. Each test fills a temporary directory
 * of its own through FileSystem and then asks a Resources object for names, so the tests share no
 * state. A name that finds nothing gives an empty optional.
 */
#include "platform/storage/Resources.h"

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/storage/FileSystem.h"
#include "tests/support/TempDir.h"

namespace {

using platform::FileSystem;
using platform::LogCapture;
using platform::LogLevel;
using platform::Resources;

TEST(Resources, NamesTryJsonThenTxtThenExactUnderTheRoot) {
    campz::test::TempDir dir;
    const auto root = dir.path() / "resources";
    // ASSERT_TRUE returns from the function it stands in, so a failed write leaves only this
    // lambda and the test goes on to the lookups.
    const auto put = [&](const char* name, const char* text) {
        ASSERT_TRUE(FileSystem::WriteAtomic(root / name, text));
    };
    put("OrvaneLibSettings.json", "settings");
    put("Sounds/manifest.txt", "clips");
    put("Prefab/Popup/PopupLoading", "template");
    put("both.json", "json");
    put("both.txt", "txt");
    // The ending is appended, not swapped: "plain.txt" is first tried as "plain.txt.json" and
    // gives this text.
    put("plain.txt.json", "double extension");
    // Lies beside the root, so "../secret" with ".json" added names a file that does exist. The
    // empty result below then shows the escape being refused, not a file being absent.
    ASSERT_TRUE(FileSystem::WriteAtomic(dir.path() / "secret.json", "outside"));
    // A folder under the root matches the exact name but has no text to give, so it must count as
    // not found.
    ASSERT_TRUE(FileSystem::CreateDirectories(root / "folder"));
    const Resources resources(root);

    struct Case {
        const char* name;
        std::optional<std::string> expected;
    };
    // "both" settles that .json goes before .txt. A name that already has its ending falls through
    // to the exact match, and dots inside a path are fine as long as it stays under the root.
    const Case cases[] = {
        {"OrvaneLibSettings", "settings"},
        {"OrvaneLibSettings.json", "settings"},
        {"Sounds/manifest", "clips"},
        {"Prefab/Popup/PopupLoading", "template"},
        {"Prefab/./Popup/../Popup/PopupLoading", "template"},
        {"both", "json"},
        {"plain.txt", "double extension"},
        {"missing", std::nullopt},
        {"folder", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resources.LoadText(c.name), c.expected) << c.name;
    }

    // Capture starts after the table, so the two warnings belong to the two escaping names: one
    // climbs out with "..", the other is an absolute path.
    LogCapture log;
    EXPECT_EQ(resources.LoadText("../secret"), std::nullopt);
    EXPECT_EQ(resources.LoadText((dir.path() / "secret").string()), std::nullopt);
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 2u);
}

TEST(Resources, AddedTextsComeBeforeFiles) {
    campz::test::TempDir dir;
    ASSERT_TRUE(FileSystem::WriteAtomic(dir.path() / "OrvaneLibSettings.json", "from disk"));
    Resources resources(dir.path());
    resources.AddText("OrvaneLibSettings.json", "from test");
    resources.AddText("Prefab/CI", "ci");
    resources.AddText("../escape", "ignored");

    // The added key carries its ending and the lookup does not, so added texts go through the same
    // endings as files.
    EXPECT_EQ(resources.LoadText("OrvaneLibSettings"), "from test");
    EXPECT_EQ(resources.LoadText("Prefab/CI"), "ci");

    Resources memoryOnly("");
    memoryOnly.AddText("a/b", "text");
    // "a//b" finds what was added as "a/b", so names are normalised before they are compared.
    EXPECT_EQ(memoryOnly.LoadText("a//b"), "text");
    EXPECT_EQ(memoryOnly.LoadText("c"), std::nullopt);
}

}  // namespace
