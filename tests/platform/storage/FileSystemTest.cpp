/*
 * Runs the file helpers against real temporary folders and checks the promises that storage code
 * relies on. An atomic write goes to a temporary file and then renames it over the target, so a
 * reader sees either the old content or the new. Several tests build the awkward state by hand
 * first, such as a leftover temporary file, a folder or link in the way, or a pipe, and then check
 * both the returned value and what is left on disk. Path checks come in two kinds: ResolveUnder
 * judges the written path, and FolderStaysInside also takes links into account.
 */
#include "platform/storage/FileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::FileSystem;

// Copies the characters one by one by the view's length, so a NUL inside the text would not cut it
// short.
FileSystem::Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(FileSystem, WriteAtomicCreatesFoldersReplacesContentAndLeavesNoTemporaryFile) {
    campz::test::TempDir dir;
    const fs::path target = dir.path() / "save" / "a" / "record.bin";
    // Has NUL bytes, a newline and a byte above 0x7F, which handling as text could cut or change.
    const FileSystem::Bytes binary{0x00, 0xFF, 0x0A, 0x00, 0x7F};

    // The first content is longer on purpose: a write in place without truncation would leave its
    // tail after the five new bytes.
    ASSERT_TRUE(FileSystem::WriteAtomic(target, "first version, longer than the second"));
    ASSERT_TRUE(FileSystem::WriteAtomic(target, binary));

    EXPECT_EQ(FileSystem::ReadBytes(target), binary);
    EXPECT_FALSE(FileSystem::Exists(FileSystem::TempPathFor(target)));
    // The suffix is added after the full name and does not replace the extension.
    EXPECT_EQ(FileSystem::TempPathFor(target).filename(), "record.bin.tmp");
}

TEST(FileSystem, AppendTextCreatesTheFileAndItsFoldersThenAddsAtTheEnd) {
    campz::test::TempDir dir;
    const fs::path target = dir.path() / "logs" / "events.jsonl";
    ASSERT_TRUE(FileSystem::AppendText(target, "one\n"));
    ASSERT_TRUE(FileSystem::AppendText(target, "two\n"));
    EXPECT_EQ(FileSystem::ReadText(target), "one\ntwo\n");
    // The temporary folder itself is the target here, and a folder cannot be opened for appending.
    EXPECT_FALSE(FileSystem::AppendText(dir.path(), "a folder is no file"));
}

TEST(FileSystem, CrashBeforeRenameKeepsOldFileAndNextWriteCompletes) {
    campz::test::TempDir dir;
    const fs::path target = dir.path() / "record.bin";
    ASSERT_TRUE(FileSystem::WriteAtomic(target, "old"));

    // Leaves the disk as a crash between writing the temporary file and renaming it would.
    ASSERT_TRUE(FileSystem::WriteTempOnly(target, BytesOf("new but never moved in")));

    EXPECT_EQ(FileSystem::ReadText(target), "old");
    // The leftover temporary file must not block the next write, which replaces it and moves its
    // own content in.
    ASSERT_TRUE(FileSystem::WriteAtomic(target, "newer"));
    EXPECT_EQ(FileSystem::ReadText(target), "newer");
    EXPECT_FALSE(FileSystem::Exists(FileSystem::TempPathFor(target)));
}

TEST(FileSystem, FailedWriteKeepsTargetAndRemovesTemporaryFile) {
    campz::test::TempDir dir;
    // A folder in the target's place: the temporary file is written, the rename over it fails.
    const fs::path folderTarget = dir.path() / "taken";
    // A regular file cannot be renamed over a folder, and the inner folder lets the test see that
    // the existing tree survived.
    ASSERT_TRUE(FileSystem::CreateDirectories(folderTarget / "inner"));
    EXPECT_FALSE(FileSystem::WriteAtomic(folderTarget, "text"));
    EXPECT_TRUE(fs::is_directory(folderTarget / "inner"));
    EXPECT_FALSE(FileSystem::Exists(FileSystem::TempPathFor(folderTarget)));

    // A file where a parent folder must go: nothing can be written.
    ASSERT_TRUE(FileSystem::WriteAtomic(dir.path() / "plain", "kept"));
    // "plain" is a regular file, so it can't act as the parent folder of "child", and it must not
    // be replaced by one.
    EXPECT_FALSE(FileSystem::WriteAtomic(dir.path() / "plain" / "child", "text"));
    EXPECT_EQ(FileSystem::ReadText(dir.path() / "plain"), "kept");

    EXPECT_FALSE(FileSystem::WriteAtomic(dir.path() / "", "no file name"));
}

TEST(FileSystem, OwnerOnlyWriteIsNotReadableByOthers) {
    campz::test::TempDir dir;
    const fs::path target = dir.path() / "credentials";
    // Written first with the default access, so the second write must narrow the mode of a name
    // already in use.
    ASSERT_TRUE(FileSystem::WriteAtomic(target, "shared first"));
    ASSERT_TRUE(FileSystem::WriteAtomic(target, "secret", platform::FileAccess::OwnerOnly));
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // st_mode also holds the file type; the mask keeps the nine permission bits. 0600 is read and
    // write for the owner and nothing for the others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(FileSystem, ReadsGiveNoneForMissingFilesAndFolders) {
    campz::test::TempDir dir;
    EXPECT_EQ(FileSystem::ReadBytes(dir.path() / "missing"), std::nullopt);
    EXPECT_EQ(FileSystem::ReadText(dir.path()), std::nullopt);
    ASSERT_TRUE(FileSystem::WriteAtomic(dir.path() / "empty", ""));
    EXPECT_EQ(FileSystem::ReadText(dir.path() / "empty"), "");
}

// A pipe left where a file is expected has no writer: the read must say "none" at once rather than wait
// for one, or the game would hang on start-up.
TEST(FileSystem, ReadsGiveNoneForAPipeWithoutWaitingForAWriter) {
    campz::test::TempDir dir;
    const fs::path pipe = dir.path() / "prefs.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(FileSystem::ReadBytes(pipe), std::nullopt);
    EXPECT_EQ(FileSystem::ReadText(pipe), std::nullopt);
}

TEST(FileSystem, SyncFileNeedsAFileToOpen) {
    campz::test::TempDir dir;
    ASSERT_TRUE(FileSystem::WriteAtomic(dir.path() / "record.bin", "content"));

    EXPECT_TRUE(FileSystem::SyncFile(dir.path() / "record.bin"));
    // Syncing pushes the content to disk and must not alter it.
    EXPECT_EQ(FileSystem::ReadText(dir.path() / "record.bin"), "content");
    EXPECT_FALSE(FileSystem::SyncFile(dir.path() / "missing.bin"));
}

TEST(FileSystem, DeleteAndDeleteTreeTreatMissingAsDone) {
    campz::test::TempDir dir;
    const fs::path tree = dir.path() / "tree";
    ASSERT_TRUE(FileSystem::WriteAtomic(tree / "a" / "b.bin", "x"));
    ASSERT_TRUE(FileSystem::WriteAtomic(tree / "c.bin", "y"));

    // Delete removes no folder that still has entries; DeleteTree is the call for that.
    EXPECT_FALSE(FileSystem::Delete(tree));  // not empty
    EXPECT_TRUE(FileSystem::Delete(tree / "c.bin"));
    EXPECT_FALSE(FileSystem::Exists(tree / "c.bin"));
    // The file is already gone, and this counts as success because the wanted state is reached.
    // Callers can repeat a delete without checking first.
    EXPECT_TRUE(FileSystem::Delete(tree / "c.bin"));
    EXPECT_TRUE(FileSystem::DeleteTree(tree));
    EXPECT_FALSE(FileSystem::Exists(tree));
    EXPECT_TRUE(FileSystem::DeleteTree(tree));
}

TEST(FileSystem, ResolveUnderKeepsResultsInsideTheRoot) {
    const fs::path root = "/data/campz";
    struct Case {
        fs::path root;
        std::string relative;
        // No value means the path is refused.
        std::optional<fs::path> expected;
    };
    // The rows show the rule on the cleaned-up path. "save/x/../b.bin" drops x and stays inside,
    // while "save/../../etc/passwd" climbs one level above the root. "." and "save/.." end at the
    // root itself and are refused as well. "../campz2/x" leads to /data/campz2/x, which begins
    // with the same characters as the root, so comparing plain text prefixes would wrongly accept
    // it. The row with a NUL passes length 3, or the string would end after "a".
    const Case cases[] = {
        {root, "prefs.json", "/data/campz/prefs.json"},
        {root, "save/a/b/c.bin", "/data/campz/save/a/b/c.bin"},
        {root, "save/./a//b.bin", "/data/campz/save/a/b.bin"},
        {root, "save/x/../b.bin", "/data/campz/save/b.bin"},
        {"/data/campz/", "b.bin", "/data/campz/b.bin"},
        {"relative/root", "x/y", "relative/root/x/y"},
        {root, "../campz2/x", std::nullopt},
        {root, "save/../../etc/passwd", std::nullopt},
        {root, "..", std::nullopt},
        {root, ".", std::nullopt},
        {root, "save/..", std::nullopt},
        {root, "/etc/passwd", std::nullopt},
        {root, "", std::nullopt},
        {root, std::string("a\0b", 3), std::nullopt},
        {"", "x", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileSystem::ResolveUnder(c.root, c.relative), c.expected) << c.root << " + " << c.relative;
    }
}

TEST(FileSystem, WritesAndRefusingReadsNeverGoThroughALinkAtTheFilesName) {
    campz::test::TempDir dir;
    campz::test::TempDir outside;
    const fs::path victim = outside.path() / "victim";
    ASSERT_TRUE(FileSystem::WriteAtomic(victim, "untouched"));
    const fs::path target = dir.path() / "credentials.json";
    // Sits at the name the next write uses for its temporary file. Opening it as it is would send
    // the secret into the victim.
    fs::create_symlink(victim, FileSystem::TempPathFor(target));
    fs::create_symlink(victim, dir.path() / "linked.json");

    ASSERT_TRUE(FileSystem::WriteAtomic(target, "secret", platform::FileAccess::OwnerOnly));
    // The rename replaces the link itself, so the file it pointed to keeps its content.
    ASSERT_TRUE(FileSystem::WriteAtomic(dir.path() / "linked.json", "replaced"));

    EXPECT_EQ(FileSystem::ReadText(victim), "untouched");
    struct stat info {};
    ASSERT_EQ(::stat(victim.c_str(), &info), 0);
    // The owner-only write must not have changed the victim's mode through the link either.
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    EXPECT_EQ(FileSystem::ReadText(target), "secret");
    EXPECT_FALSE(fs::is_symlink(dir.path() / "linked.json"));
    fs::create_symlink(victim, dir.path() / "read.json");
    // By default a read follows the link; with LinkFollowing::Refuse the same name gives none.
    EXPECT_EQ(FileSystem::ReadBytes(dir.path() / "read.json"), BytesOf("untouched"));
    EXPECT_EQ(FileSystem::ReadBytes(dir.path() / "read.json", platform::LinkFollowing::Refuse), std::nullopt);
    EXPECT_TRUE(FileSystem::EntryExists(dir.path() / "read.json"));
    fs::create_symlink(dir.path() / "nowhere", dir.path() / "dangling");
    // EntryExists looks at the name itself and Exists at what it leads to, so a link to nothing is
    // present for the first and absent for the second.
    EXPECT_TRUE(FileSystem::EntryExists(dir.path() / "dangling"));
    EXPECT_FALSE(FileSystem::Exists(dir.path() / "dangling"));
}

TEST(FileSystem, AFolderStaysInsideItsRootUnlessALinkOnTheWayLeadsOut) {
    campz::test::TempDir dir;
    campz::test::TempDir outside;
    const fs::path root = dir.path() / "save";
    fs::create_directories(root / "real");
    // Three links: one to a folder within the root, one to a folder outside, and one to a folder
    // that does not exist.
    fs::create_directory_symlink(root / "real", root / "alias");
    fs::create_directory_symlink(outside.path(), root / "out");
    fs::create_directory_symlink(root / "missing", root / "dangling");
    struct Case {
        fs::path path;
        bool inside;
    };
    // Folders not made yet are fine as long as no link on the way leads out. The dangling link is
    // refused although its target is written as a path under the root.
    const Case cases[] = {
        {root / "x.bin", true},
        {root / "not" / "made" / "yet.bin", true},
        {root / "alias" / "x.bin", true},
        {root / "out" / "x.bin", false},
        {root / "out" / "not" / "made.bin", false},
        {root / "dangling" / "x.bin", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileSystem::FolderStaysInside(root, c.path), c.inside) << c.path;
    }
    // Through a root that is a link itself, compared by real paths.
    fs::create_directory_symlink(root, dir.path() / "root-link");
    // Root and path both go through the same link, so comparing the real locations still finds one
    // inside the other.
    EXPECT_TRUE(FileSystem::FolderStaysInside(dir.path() / "root-link", dir.path() / "root-link" / "x.bin"));
    // A root that does not exist can hold nothing, so the answer is false.
    EXPECT_FALSE(FileSystem::FolderStaysInside(dir.path() / "no-root", dir.path() / "no-root" / "x.bin"));
}

TEST(FileSystem, InvalidFileNameCharsAreNulAndSlash) {
    const auto chars = FileSystem::InvalidFileNameChars();
    // The size together with the two searches fixes the exact set without depending on its order.
    EXPECT_EQ(chars.size(), 2u);
    EXPECT_NE(std::find(chars.begin(), chars.end(), '\0'), chars.end());
    EXPECT_NE(std::find(chars.begin(), chars.end(), '/'), chars.end());
}

}  // namespace
