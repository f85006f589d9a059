/*
 * Tests the file-backed data store on a real folder: how a key becomes a path, what reaches the
 * disk and which of two competing operations wins. The main fixture finishes InitAsync before each
 * test and runs the engine until an awaited task is done. Revisions order the operations on a
 * file: once a higher one has landed, a lower one reports success but changes nothing. A second
 * fixture leaves the setup to its tests, so that they can choose the folder or the web component.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data_store/DataKeyPath.h"
#include "framework/data_store/DataStoreNative.h"
#include "framework/data_store/DataStoreWebGL.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/FileSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using OrvaneLib::DataBytes;
using OrvaneLib::DataKeyPath;
using OrvaneLib::DataSnapshots;
using OrvaneLib::DataStoreNative;
using OrvaneLib::Outcome;
using OrvaneLib::SharedDataBytes;
using platform::FileSystem;

// Returns shared ownership, so a write still under way can keep the bytes after the text they were
// copied from is gone.
SharedDataBytes Bytes(std::string_view text) {
    return std::make_shared<const DataBytes>(text.begin(), text.end());
}

std::string Text(const DataBytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

class DataStoreBackend : public campz::test::EngineFixture {
protected:
    void SetUp() override { ASSERT_TRUE(Await(backend().InitAsync("save")).ok()); }

    // Made on the first call, which comes from SetUp. The fixture keeps a plain pointer and never
    // deletes the component, which belongs to its scene object.
    DataStoreNative& backend() {
        if (backend_ == nullptr) {
            backend_ = &platform::GameObject::Create("DataStore").AddComponent<DataStoreNative>();
        }
        return *backend_;
    }
    fs::path root() const { return dataDir() / "save"; }

    // The result is read only after the task reports completion, so the engine is run until then;
    // simply blocking here would hold up frames the task may need.
    template <class T>
    T Await(const platform::Task<T>& task) {
        RunUntilWithPool([&] { return task.IsCompleted(); });
        return task.Result();
    }
    Outcome<> Write(const std::string& key, std::string_view text, OrvaneLib::WriteRevision revision) {
        return Await(backend().WriteAsync(key, Bytes(text), revision));
    }
    // A missing key and a failed read both give "", but the failed read also fails the test. A
    // comparison with "" that passes therefore means missing or empty.
    std::string ReadKey(std::string_view key) {
        const Outcome<DataBytes> bytes = backend().Read(key);
        EXPECT_TRUE(bytes.ok()) << key;
        return bytes ? Text(bytes.value()) : "";
    }
    // Lists folders as well as files, so an empty result means that not even an empty folder was
    // left behind.
    std::vector<fs::path> FilesUnderRoot() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root())) {
            files.push_back(entry.path().lexically_relative(root()));
        }
        return files;
    }

private:
    DataStoreNative* backend_ = nullptr;
};

struct KeyCase {
    const char* name;
    std::string key;
    // The file under the root, or none when the key fails with `message`.
    std::optional<std::string> file;
    // Compared only when `file` is empty.
    std::string_view message = {};
};

// The dot rules apply after trimming: " .. " is refused just as ".." is, while "..." counts as an
// ordinary name and gives "....bin".
TEST_F(DataStoreBackend, KeysMapToFilesOrFailWithTheirArgumentMessage) {
    const std::string long120(120, 'k');
    // Empty pieces drop out, but a blank one between separators becomes "_", so "a/   /b" gives
    // a/_/b.bin. The length limit counts bytes: 119 letters and a four-byte character make 123,
    // and a cut at 120 would keep one byte of that character, so all four go and 119 remain.
    const std::vector<KeyCase> cases = {
        {"plain", "x", "x.bin"},
        {"leading slash", "/x", "x.bin"},
        {"trailing slash", "x/", "x.bin"},
        {"leading back-slash", "\\x", "x.bin"},
        {"save record", "__user_game_data__", "__user_game_data__.bin"},
        {"mixed separators make folders", "a\\b/c", "a/b/c.bin"},
        {"doubled separators", "a//b", "a/b.bin"},
        {"outer separators", "/a/b/", "a/b.bin"},
        {"trimmed segment", "  name\t", "name.bin"},
        {"trimmed ideographic space", "\u3000name\u00a0", "name.bin"},
        {"blank middle segment", "a/   /b", "a/_/b.bin"},
        {"forbidden character", std::string("a\0b", 3), "a_b.bin"},
        {"dots that are a name", "...", "....bin"},
        {"over-long segment cut to 120", std::string(130, 'k'), long120 + ".bin"},
        {"first 120 shared with another key", long120 + "zz", long120 + ".bin"},
        {"cut never splits a character", std::string(119, 'k') + "\xF0\x9F\x98\x80",
         std::string(119, 'k') + ".bin"},
        {"empty", "", std::nullopt, DataKeyPath::kNullOrEmpty},
        {"white space", " \t ", std::nullopt, DataKeyPath::kNullOrEmpty},
        {"single slash", "/", std::nullopt, DataKeyPath::kNoValidSegments},
        {"only separators", "//\\", std::nullopt, DataKeyPath::kNoValidSegments},
        {"dot", ".", std::nullopt, DataKeyPath::kTraversal},
        {"parent in the middle", "a/../b", std::nullopt, DataKeyPath::kTraversal},
        {"parent that trims to ..", "a/ .. /b", std::nullopt, DataKeyPath::kTraversal},
        {"dot that trims to .", "\u3000.\u3000", std::nullopt, DataKeyPath::kTraversal},
    };
    for (const KeyCase& c : cases) {
        const Outcome<fs::path> path = backend().GetPathForKey(c.key, false);
        if (c.file) {
            ASSERT_TRUE(path.ok()) << c.name << ": " << path.failure().message;
            EXPECT_EQ(path.value(), root() / *c.file) << c.name;
        } else {
            ASSERT_FALSE(path.ok()) << c.name;
            EXPECT_EQ(path.failure().kind, OrvaneLib::FailureKind::Argument) << c.name;
            EXPECT_EQ(path.failure().message, c.message) << c.name;
            EXPECT_EQ(path.failure().detail, "key") << c.name;
        }
    }
}

TEST_F(DataStoreBackend, AFailingKeyFailsEveryOperationAndCreatesNothing) {
    // Followed literally, this key would climb out of "a" and then out of the root, to escape.bin
    // in the data folder. That is why the last check looks there.
    EXPECT_FALSE(Write("a/../../escape", "x", 1).ok());
    EXPECT_FALSE(backend().Read("..").ok());
    EXPECT_FALSE(Await(backend().DeleteAsync("/", 2)).ok());
    EXPECT_FALSE(Await(backend().ExistsAsync("")).ok());
    // The refusal has to come before any folder is made, or the "a" of the first key would show up
    // here.
    EXPECT_TRUE(FilesUnderRoot().empty());
    EXPECT_FALSE(FileSystem::Exists(dataDir() / "escape.bin"));
}

TEST_F(DataStoreBackend, WritesMakeFoldersAndReplaceThroughTheTemporaryFile) {
    const fs::path target = root() / "a" / "b" / "c.bin";
    // A stale temporary file from an earlier interrupted write is taken over, not appended to.
    ASSERT_TRUE(FileSystem::WriteTempOnly(target, std::span<const std::uint8_t>(*Bytes("stale and longer"))));
    ASSERT_TRUE(Write("a/b/c", "doc", 1).ok());
    // Had the 16 stale bytes not been cut off, their tail would follow the 3 new ones.
    EXPECT_EQ(*FileSystem::ReadText(target), "doc");
    EXPECT_FALSE(FileSystem::Exists(FileSystem::TempPathFor(target)));
    EXPECT_EQ(ReadKey("a/b/c"), "doc");
    EXPECT_TRUE(Await(backend().ExistsAsync("a/b/c")).value());
}

TEST_F(DataStoreBackend, ACrashBeforeTheRenameLeavesTheOldFileWhole) {
    ASSERT_TRUE(Write("k", "old document", 1).ok());
    const fs::path target = root() / "k.bin";
    // Stands for a process that stopped partway through the temporary file. Only the rename brings
    // new bytes to the real name, so a read still finds the old document.
    ASSERT_TRUE(FileSystem::WriteTempOnly(target, std::span<const std::uint8_t>(*Bytes("new docu"))));
    EXPECT_EQ(ReadKey("k"), "old document");
    ASSERT_TRUE(Write("k", "new document", 2).ok());
    EXPECT_EQ(ReadKey("k"), "new document");
    EXPECT_FALSE(FileSystem::Exists(FileSystem::TempPathFor(target)));
}

TEST_F(DataStoreBackend, ReadOfAMissingOrDeletedKeyIsEmpty) {
    // A missing key is an empty success and not a failure; ReadKey would report a failure.
    EXPECT_EQ(ReadKey("never"), "");
    ASSERT_TRUE(Write("gone", "doc", 1).ok());
    EXPECT_TRUE(Await(backend().DeleteAsync("gone", 2)).value());
    EXPECT_EQ(ReadKey("gone"), "");
    EXPECT_FALSE(Await(backend().ExistsAsync("gone")).value());
    // Deleting a key that was never written succeeds too, so a caller need not check for it first.
    EXPECT_TRUE(Await(backend().DeleteAsync("never", 3)).value());
}

TEST_F(DataStoreBackend, DeviceRefusalsReachTheCaller) {
    // A folder sits where the file of key "dir" belongs, which makes both the write and the read
    // fail in the file system without touching any permissions.
    fs::create_directories(root() / "dir.bin");
    const Outcome<> write = Write("dir", "doc", 1);
    ASSERT_FALSE(write.ok());
    EXPECT_EQ(write.failure().kind, OrvaneLib::FailureKind::IO);
    const Outcome<DataBytes> read = backend().Read("dir");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.failure().kind, OrvaneLib::FailureKind::IO);
}

TEST_F(DataStoreBackend, AnOlderRevisionNeverLandsOverANewerOne) {
    ASSERT_TRUE(Write("k", "newer", 5).ok());
    // Being outdated is no error: newer data is already in place, so the older write is dropped
    // and reports success.
    EXPECT_TRUE(Write("k", "older", 4).ok());
    EXPECT_EQ(ReadKey("k"), "newer");
    // Another key that names the file is refused outright.
    EXPECT_FALSE(Write("/k", "older still", 3).ok());
    EXPECT_EQ(ReadKey("k"), "newer");
    // So does a delete, and the blocking flush.
    EXPECT_TRUE(Await(backend().DeleteAsync("k", 2)).value());
    EXPECT_EQ(ReadKey("k"), "newer");
    // Revision 7 is above the 5 on disk, so the flush lands. The worker's write with 6 then comes
    // too late, although it would have beaten 5.
    const DataSnapshots snapshots = {{"k", {Bytes("flushed"), 7}}};
    const std::vector<std::string> keys = {"k"};
    backend().FlushOnBackgroundBlocking(snapshots, keys);
    EXPECT_TRUE(Write("k", "late worker", 6).ok());
    EXPECT_EQ(ReadKey("k"), "flushed");
}

TEST_F(DataStoreBackend, ConcurrentWritesOfOneFileEndWithTheNewestWhole) {
    std::vector<platform::Task<Outcome<>>> writes;
    std::string newest;
    for (int revision = 1; revision <= 40; ++revision) {
        const std::string text = "revision " + std::to_string(revision) + std::string(4096, 'x');
        // The tasks are collected without waiting, so writes of the same file can overlap and
        // finish in an order other than the one they were started in.
        writes.push_back(backend().WriteAsync("k", Bytes(text), revision));
        // Flushes from the test's own thread while earlier writes may still be pending. It carries
        // the same text and revision as write 20, so it does not matter which of the two lands
        // first.
        if (revision == 20) {
            const DataSnapshots snapshots = {{"k", {Bytes(text), 20}}};
            const std::vector<std::string> keys = {"k"};
            backend().FlushOnBackgroundBlocking(snapshots, keys);
        }
        newest = text;
    }
    RunUntilWithPool([&] {
        for (const auto& write : writes) {
            if (!write.IsCompleted()) {
                return false;
            }
        }
        return true;
    });
    for (const auto& write : writes) {
        EXPECT_TRUE(write.Result().ok());
    }
    // Revision 40 must win whatever the order was. The 4096 filler characters make a cut or mixed
    // file differ from the expected text.
    EXPECT_EQ(ReadKey("k"), newest);
    EXPECT_FALSE(FileSystem::Exists(FileSystem::TempPathFor(root() / "k.bin")));
}

TEST_F(DataStoreBackend, BlockingFlushWritesOnlyListedKeysThatHaveBytes) {
    const DataSnapshots snapshots = {{"a", {Bytes("A"), 1}},
                                     {"b/c", {Bytes("C"), 2}},
                                     {"..", {Bytes("bad"), 3}},
                                     {"unlisted", {Bytes("U"), 4}}};
    // The empty key and "missing" are passed over without a failure, and ".." is reported. The two
    // good keys stand behind it in the list, so they land only if the flush goes on after a
    // failure.
    const std::vector<std::string> keys = {"", "..", "missing", "a", "b/c"};
    const OrvaneLib::IDataStoreImpl::KeyFailures failed =
        backend().FlushOnBackgroundBlocking(snapshots, keys);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].first, "..");
    EXPECT_EQ(failed[0].second.kind, OrvaneLib::FailureKind::Argument);
    EXPECT_EQ(ReadKey("a"), "A");
    EXPECT_EQ(ReadKey("b/c"), "C");
    EXPECT_EQ(ReadKey("unlisted"), "");
    EXPECT_EQ(ReadKey("missing"), "");
}

TEST_F(DataStoreBackend, DeleteAllLeavesAnEmptyRootAndRetiresEveryRevisionUpToTheWipe) {
    ASSERT_TRUE(Write("a", "A", 1).ok());
    ASSERT_TRUE(Write("deep/er/b", "B", 2).ok());
    // A save made after the wipe was asked for, whose file landed before the folder went.
    ASSERT_TRUE(Write("newer", "N", 5).ok());
    // Not awaited before the wipe, so its worker may run before or after it; the folder must end
    // up empty either way.
    const platform::Task<Outcome<>> late = backend().WriteAsync("late", Bytes("L"), 3);
    // The wipe at 4 falls between the revisions used here: 1 to 4 are retired for all keys, while
    // 5 and 6 can still be written afterwards.
    ASSERT_TRUE(backend().DeleteAll(4).ok());
    EXPECT_TRUE(Await(late).ok());
    // The root folder itself has to be there again, empty, for the writes that follow.
    EXPECT_TRUE(fs::is_directory(root()));
    EXPECT_TRUE(FilesUnderRoot().empty());

    // A revision of before the wipe never lands, however late it is handed over.
    EXPECT_TRUE(Write("a", "old", 2).ok());
    EXPECT_EQ(ReadKey("a"), "");
    // A later one lands, even over the revision its own deleted file had.
    ASSERT_TRUE(Write("newer", "N", 5).ok());
    EXPECT_EQ(ReadKey("newer"), "N");
    ASSERT_TRUE(Write("after", "new", 6).ok());
    EXPECT_EQ(ReadKey("after"), "new");
}

struct SharedFileCase {
    const char* name;
    std::string first;
    std::string second;
};

TEST_F(DataStoreBackend, TwoKeysThatNameOneFileNeverShareItTheFirstKeepsIt) {
    const std::vector<SharedFileCase> cases = {
        {"blank piece and underscore", "a/_/b", "a/ /b"},
        {"doubled slash", "c/d", "c//d"},
        {"outer slash", "x", "/x"},
        {"trimmed control characters", "name", "\tname\r"},
        {"forbidden character", "e_f", std::string("e\0f", 3)},
    };
    // Rises through all cases, five steps in each: 1 to 5 in the first, 6 to 10 in the second. No
    // call is outdated, so a refusal can only come from the clash of keys.
    OrvaneLib::WriteRevision revision = 0;
    for (const SharedFileCase& c : cases) {
        // The case means something only if both keys really lead to the same path.
        ASSERT_EQ(backend().GetPathForKey(c.first, false).value(),
                  backend().GetPathForKey(c.second, false).value())
            << c.name;
        // The first successful write ties the file to this exact spelling of the key.
        ASSERT_TRUE(Write(c.first, "first", ++revision).ok()) << c.name;

        const Outcome<> write = Write(c.second, "second", ++revision);
        ASSERT_FALSE(write.ok()) << c.name;
        EXPECT_EQ(write.failure().kind, OrvaneLib::FailureKind::Argument) << c.name;
        // The message has to quote the key that holds the file, so the caller can tell which two
        // collide.
        EXPECT_NE(write.failure().message.find("\"" + c.first + "\""), std::string::npos)
            << c.name << ": " << write.failure().message;
        EXPECT_FALSE(backend().Read(c.second).ok()) << c.name;
        EXPECT_FALSE(Await(backend().DeleteAsync(c.second, ++revision)).ok()) << c.name;
        const DataSnapshots snapshots = {{c.second, {Bytes("flushed"), ++revision}}};
        const std::vector<std::string> keys = {c.second};
        EXPECT_EQ(backend().FlushOnBackgroundBlocking(snapshots, keys).size(), 1u) << c.name;

        // None of the four refused operations may have changed the file, and its first key goes on
        // working.
        EXPECT_EQ(ReadKey(c.first), "first") << c.name;
        ASSERT_TRUE(Write(c.first, "first again", ++revision).ok()) << c.name;
        EXPECT_EQ(ReadKey(c.first), "first again") << c.name;
    }
}

TEST_F(DataStoreBackend, ALinkPlantedInTheFolderGetsNoWriteAndNoReadThroughIt) {
    campz::test::TempDir outside;
    const fs::path secret = outside.path() / "secret.bin";
    ASSERT_TRUE(FileSystem::WriteAtomic(secret, std::string_view("secret")));
    const auto outsideEntries = [&] {
        std::vector<fs::path> entries;
        for (const auto& entry : fs::recursive_directory_iterator(outside.path())) {
            entries.push_back(entry.path().lexically_relative(outside.path()));
        }
        return entries;
    };
    // Taken before any link is made, to be compared at the end: a file or folder created outside
    // through a link would change the list.
    const std::vector<fs::path> before = outsideEntries();
    fs::create_directory_symlink(outside.path(), root() / "out");
    fs::create_symlink(secret, root() / "linked.bin");
    // Sits at the temporary name of key "tmp" and points to a file that does not exist. Writing
    // through it would create "victim" outside the root.
    fs::create_symlink(outside.path() / "victim", root() / "tmp.bin.tmp");
    fs::create_directory_symlink("/nonexistent-campz-folder", root() / "gone");

    // A folder that leads out: no operation, and no folder made on the way.
    for (const std::string key : {"out/secret", "out/new/deep", "gone/x"}) {
        // For "out/new/deep" the folder "new" would have to be made outside the root, so the check
        // must come before any folder is created.
        const Outcome<> write = Write(key, "doc", 1);
        ASSERT_FALSE(write.ok()) << key;
        EXPECT_EQ(write.failure().kind, OrvaneLib::FailureKind::Argument) << key;
        EXPECT_FALSE(backend().Read(key).ok()) << key;
        EXPECT_FALSE(Await(backend().DeleteAsync(key, 2)).ok()) << key;
    }
    // A link at the key's own file is not read through, and a write replaces the link itself.
    EXPECT_FALSE(backend().Read("linked").ok());
    // The new file takes the place of the directory entry, so the link goes and the file it
    // pointed to keeps its content.
    ASSERT_TRUE(Write("linked", "doc", 3).ok());
    EXPECT_FALSE(fs::is_symlink(root() / "linked.bin"));
    EXPECT_EQ(ReadKey("linked"), "doc");
    // So is one at the temporary name.
    ASSERT_TRUE(Write("tmp", "doc", 4).ok());
    EXPECT_EQ(ReadKey("tmp"), "doc");
    EXPECT_EQ(*FileSystem::ReadText(secret), "secret");
    // Compares names only; the check above covers the content of the one file that was there.
    EXPECT_EQ(outsideEntries(), before);

    // Links that stay inside the folder, and ordinary nested keys, work as before.
    fs::create_directories(root() / "real");
    fs::create_directory_symlink(root() / "real", root() / "alias");
    ASSERT_TRUE(Write("alias/x", "inside", 5).ok());
    // What counts is where the resolved path ends: "alias" leads to "real", which is still under
    // the root, so the write goes through.
    EXPECT_EQ(*FileSystem::ReadText(root() / "real" / "x.bin"), "inside");
    ASSERT_TRUE(Write("nested/a/b", "nested", 6).ok());
    EXPECT_EQ(ReadKey("nested/a/b"), "nested");
}

class DataStoreBackendFolder : public campz::test::EngineFixture {
protected:
    // A backend set up on `subFolder`, with a file in that folder that a wipe would take.
    void ExpectDeleteAllRefused(const std::string& subFolder) {
        // Each call adds a backend of its own, so a test can try several folders in a row.
        auto& backend = platform::GameObject::Create("DataStore").AddComponent<DataStoreNative>();
        const platform::Task<Outcome<>> init = backend.InitAsync(subFolder);
        ASSERT_TRUE(init.Result().ok());
        // Built from RootDir, so the file lies in the very folder this backend would wipe,
        // wherever `subFolder` led.
        const fs::path precious = backend.RootDir / "precious.bin";
        ASSERT_TRUE(FileSystem::WriteAtomic(precious, std::string_view("keep")));
        EXPECT_FALSE(backend.DeleteAll(1).ok()) << subFolder;
        EXPECT_EQ(*FileSystem::ReadText(precious), "keep") << subFolder;
    }
};

TEST_F(DataStoreBackendFolder, DeleteAllRefusesAFolderThatIsNotItsOwn) {
    // The first two name the data folder itself and the third spells it out as a path; the last
    // one lies elsewhere. A wipe of any of them would take files the store did not write.
    ExpectDeleteAllRefused("");
    ExpectDeleteAllRefused(".");
    ExpectDeleteAllRefused(dataDir().string());
    campz::test::TempDir elsewhere;
    ExpectDeleteAllRefused(elsewhere.path().string());
}

TEST_F(DataStoreBackendFolder, TheWebPagesBackendKeepsFilesAsThePlainOneAndFlushesAtOnce) {
    auto& backend = platform::GameObject::Create("DataStore").AddComponent<OrvaneLib::DataStoreWebGL>();
    ASSERT_TRUE(backend.InitAsync("save").Result().ok());
    EXPECT_EQ(backend.RootDir, dataDir() / "save");
    EXPECT_TRUE(fs::is_directory(backend.RootDir));

    const platform::Task<Outcome<>> flushed = backend.FlushAsync();
    // No frame is run between the call and this check, so the flush has to be complete when it
    // returns.
    ASSERT_TRUE(flushed.IsCompleted());
    EXPECT_TRUE(flushed.Result().ok());

    const DataSnapshots snapshots = {{"__user_game_data__", {Bytes("{}"), 1}}, {"a/b", {Bytes("B"), 2}}};
    const std::vector<std::string> keys = {"__user_game_data__", "a/b", "missing"};
    // "missing" has no bytes in the snapshots and is not reported as a failure, the same as with
    // the plain backend.
    EXPECT_TRUE(backend.FlushOnBackgroundBlocking(snapshots, keys).empty());
    // Read straight from the disk, past the backend, to show that the file name follows the same
    // rule of key plus ".bin".
    EXPECT_EQ(*FileSystem::ReadText(backend.RootDir / "__user_game_data__.bin"), "{}");
    const Outcome<DataBytes> read = backend.Read("a/b");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(Text(read.value()), "B");
}

}  // namespace
