/*
 * Covers the preference store's values and types, its JSON files and its behaviour when loading or
 * saving goes wrong. Most tests save with one store and load with a new one, because changes stay
 * in memory until Save. Keys marked with KeepOwnerOnly go to a second file that the owner alone
 * can read, and both files are loaded together as one set of keys. A file that can't be understood
 * is renamed aside with a number and a warning, and the store goes on without it.
 */
#include "platform/storage/Preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/storage/FileSystem.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::FileSystem;
using platform::LogCapture;
using platform::LogLevel;
using platform::Preferences;

class PreferencesTest : public ::testing::Test {
protected:
    fs::path prefsFile() const { return dir.path() / Preferences::kFileName; }
    // The name an unreadable general file is moved to; aside(2) is prefs.json.corrupt-2.
    fs::path aside(int n) const { return dir.path() / ("prefs.json.corrupt-" + std::to_string(n)); }
    fs::path ownerOnlyFile() const { return dir.path() / Preferences::kOwnerOnlyFileName; }
    std::string FileText(const fs::path& file) const { return FileSystem::ReadText(file).value_or(""); }

    campz::test::TempDir dir;
};

TEST_F(PreferencesTest, ValuesSurviveAReload) {
    {
        Preferences prefs(dir.path());
        prefs.SetInt("InitLoad", 1);
        prefs.SetInt("min", std::numeric_limits<std::int32_t>::min());
        prefs.SetInt("max", std::numeric_limits<std::int32_t>::max());
        prefs.SetFloat("SettingBGM", 0.1f);
        // Negative zero equals zero when compared, which is why the reload is checked by its sign
        // bit.
        prefs.SetFloat("negativeZero", -0.f);
        // JSON has no number for infinity or NaN, so these two need a form of their own in the
        // file.
        prefs.SetFloat("inf", -std::numeric_limits<float>::infinity());
        prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        // A 19-digit number kept as a string. Passing it through a double would change its last
        // digits.
        prefs.SetString("startTime_farm", "-8585402163854775808");
        prefs.SetString("greeting", "생존자 😀 \"quoted\"\n");
        prefs.SetString("", "empty key");
        ASSERT_TRUE(prefs.Save());
    }
    const Preferences reloaded(dir.path());
    EXPECT_EQ(reloaded.GetInt("InitLoad"), 1);
    EXPECT_EQ(reloaded.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reloaded.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(reloaded.GetFloat("SettingBGM"), 0.1f);
    EXPECT_TRUE(std::signbit(reloaded.GetFloat("negativeZero")));
    EXPECT_EQ(reloaded.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // NaN is not equal to itself, so EXPECT_EQ could not be used.
    EXPECT_TRUE(std::isnan(reloaded.GetFloat("nan")));
    EXPECT_EQ(reloaded.GetString("startTime_farm"), "-8585402163854775808");
    EXPECT_EQ(reloaded.GetString("greeting"), "생존자 😀 \"quoted\"\n");
    EXPECT_EQ(reloaded.GetString(""), "empty key");
    EXPECT_FALSE(FileSystem::Exists(FileSystem::TempPathFor(prefsFile())));
}

TEST_F(PreferencesTest, AKeyHoldsOneTypeAndOtherTypesReadAsDefault) {
    Preferences prefs(dir.path());
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
    EXPECT_EQ(prefs.GetString("missing", "none"), "none");

    // Each Set replaces both the value and the type of "k". A read as another type does not
    // convert: the int 5 read as a float gives the default 2.5, not 5.0.
    prefs.SetInt("k", 5);
    EXPECT_EQ(prefs.GetFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("k", "d"), "d");

    prefs.SetString("k", "text");
    EXPECT_EQ(prefs.GetInt("k", -1), -1);
    EXPECT_EQ(prefs.GetString("k"), "text");

    prefs.SetFloat("k", 1.5f);
    EXPECT_EQ(prefs.GetString("k"), "");
    EXPECT_EQ(prefs.GetFloat("k"), 1.5f);
    EXPECT_TRUE(prefs.HasKey("k"));
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllReachTheFile) {
    {
        Preferences prefs(dir.path());
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.SetString("c", "3");
        ASSERT_TRUE(prefs.Save());
        // Deleted after a first save, so the second save has to take the key out of an existing
        // file.
        prefs.DeleteKey("a");
        // Deleting an absent key is accepted and does not disturb the others.
        prefs.DeleteKey("never there");
        EXPECT_FALSE(prefs.HasKey("a"));
        ASSERT_TRUE(prefs.Save());
    }
    {
        Preferences prefs(dir.path());
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(prefs.GetInt("b"), 2);
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("b"));
        EXPECT_FALSE(prefs.HasKey("c"));
        ASSERT_TRUE(prefs.Save());
    }
    // Loads once more, since the check inside the block saw the memory of the store that did the
    // deleting.
    EXPECT_FALSE(Preferences(dir.path()).HasKey("c"));
}

TEST_F(PreferencesTest, UnreadableFileIsKeptAsideAndStoreStartsEmpty) {
    // The texts fail at different depths: broken JSON, another version, no version, entries of the
    // wrong kind, then single bad entries. One bad entry rejects the whole file, so the valid "a"
    // beside the unknown type "bool" is not loaded either. 4294967296 is 2 to the power 32 and
    // does not fit a 32-bit int.
    const std::string unreadable[] = {
        "{ not json",
        R"({"version": 2, "entries": {}})",
        R"({"entries": {}})",
        R"({"version": 1, "entries": []})",
        R"({"version": 1, "entries": {"a": {"type": "int", "value": 1}, "b": {"type": "bool", "value": true}}})",
        R"({"version": 1, "entries": {"a": {"type": "int", "value": 4294967296}}})",
        R"({"version": 1, "entries": {"a": {"type": "float", "value": "fast"}}})",
        R"({"version": 1, "entries": {"a": {"type": "string", "value": 3}}})",
    };
    // The files set aside stay in the folder, so each round must get the next free number: the
    // third text ends in prefs.json.corrupt-3.
    int n = 0;
    for (const std::string& content : unreadable) {
        ++n;
        ASSERT_TRUE(FileSystem::WriteAtomic(prefsFile(), content));
        LogCapture log;
        Preferences prefs(dir.path());

        EXPECT_FALSE(prefs.HasKey("a")) << content;
        EXPECT_EQ(FileSystem::ReadText(aside(n)), content);
        // The bad file is moved and not copied, which keeps the next save from overwriting the
        // evidence.
        EXPECT_FALSE(FileSystem::Exists(prefsFile()));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "prefs.json.corrupt-" + std::to_string(n))) << content;

        // The store must stay usable after a failed load.
        prefs.SetInt("fresh", 1);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(dir.path()).GetInt("fresh"), 1);
        // Clears the good file, so the next round begins without one at this name.
        ASSERT_TRUE(FileSystem::Delete(prefsFile()));
    }
}

TEST_F(PreferencesTest, CrashBetweenWriteAndRenameLeavesTheOldFileReadable) {
    {
        Preferences prefs(dir.path());
        prefs.SetString("jsonString", "old save");
        ASSERT_TRUE(prefs.Save());
    }
    // Half a JSON text in the temporary file, as a crash in mid-save would leave it. Loading must
    // ignore it.
    ASSERT_TRUE(FileSystem::WriteTempOnly(prefsFile(), FileSystem::Bytes{'{', 'h', 'a', 'l'}));

    LogCapture log;
    Preferences prefs(dir.path());
    EXPECT_EQ(prefs.GetString("jsonString"), "old save");
    // The leftover is no damage to the store, so not even a warning is due.
    EXPECT_TRUE(log.Lines().empty());

    prefs.SetString("jsonString", "new save");
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(dir.path()).GetString("jsonString"), "new save");
    EXPECT_FALSE(FileSystem::Exists(FileSystem::TempPathFor(prefsFile())));
}

TEST_F(PreferencesTest, FailedSaveWarnsWithoutTheValueAndIsRetried) {
    const fs::path folder = dir.path() / "prefs";
    // With a file in the folder's place the store can be created, but it can't save.
    ASSERT_TRUE(FileSystem::WriteAtomic(folder, "a file where the folder should be"));
    Preferences prefs(folder);
    prefs.SetString("token_live", "s3cr3t-bearer");

    LogCapture log;
    EXPECT_FALSE(prefs.Save());
    ASSERT_FALSE(log.Texts(LogLevel::Warning).empty());
    // Goes through lines of every level, since a value must not leak into a lower one either.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("s3cr3t"), std::string::npos) << line.text;
    }

    ASSERT_TRUE(FileSystem::Delete(folder));
    // No value was set since the failure, so this passes only if the store still counts its change
    // as unsaved. The second call has nothing new to write and succeeds too.
    EXPECT_TRUE(prefs.Save());
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(folder).GetString("token_live"), "s3cr3t-bearer");
}

TEST_F(PreferencesTest, InvalidUtf8IsSavedReplacedAndNotLogged) {
    Preferences prefs(dir.path());
    // The byte 0xFF can't occur in UTF-8. The length is 4 + 1 + 4 = 9.
    prefs.SetString("bad", std::string("pass\xFFword", 9));
    LogCapture log;
    ASSERT_TRUE(prefs.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "UTF-8"));
    // The warning tells of the bad encoding but must not quote the value, which could be a
    // password.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "pass"));
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character; the text around the bad
    // byte is kept.
    EXPECT_EQ(Preferences(dir.path()).GetString("bad"), "pass\xEF\xBF\xBDword");
}

TEST_F(PreferencesTest, OwnerOnlyKeysLiveInTheirOwnFileReadableByTheOwnerAlone) {
    {
        Preferences prefs(dir.path());
        prefs.KeepOwnerOnly("BearerToken_live");
        prefs.KeepOwnerOnly("UID_live");
        prefs.SetString("BearerToken_live", "s3cr3t-bearer");
        prefs.SetString("UID_live", "u-1");
        prefs.SetString("ChannelName_live", "north");
        ASSERT_TRUE(prefs.Save());
        // The split concerns the files: in memory all keys are read in the same way.
        EXPECT_EQ(prefs.GetString("BearerToken_live"), "s3cr3t-bearer");
    }
    struct stat info {};
    ASSERT_EQ(::stat(ownerOnlyFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_NE(FileText(ownerOnlyFile()).find("s3cr3t-bearer"), std::string::npos);
    EXPECT_EQ(FileText(prefsFile()).find("s3cr3t"), std::string::npos);
    // The names of owner-only keys stay out of the general file, not just their values.
    EXPECT_EQ(FileText(prefsFile()).find("UID_live"), std::string::npos);
    EXPECT_NE(FileText(prefsFile()).find("north"), std::string::npos);

    // A later run that never names the keys still reads them and keeps them apart.
    {
        Preferences prefs(dir.path());
        EXPECT_EQ(prefs.GetString("BearerToken_live"), "s3cr3t-bearer");
        // This store was not told about the key. Being loaded from the owner-only file is enough
        // to mark it.
        EXPECT_TRUE(prefs.IsOwnerOnly("UID_live"));
        prefs.SetString("BearerToken_live", "next-bearer");
        prefs.DeleteKey("UID_live");
        ASSERT_TRUE(prefs.Save());
    }
    // Looks for "bearer", which both the old and the new token contain.
    EXPECT_EQ(FileText(prefsFile()).find("bearer"), std::string::npos);
    {
        Preferences prefs(dir.path());
        EXPECT_EQ(prefs.GetString("BearerToken_live"), "next-bearer");
        EXPECT_FALSE(prefs.HasKey("UID_live"));
        // DeleteAll has to reach both files, or the token would return at the next load.
        prefs.DeleteAll();
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_FALSE(Preferences(dir.path()).HasKey("BearerToken_live"));
    EXPECT_EQ(FileText(ownerOnlyFile()).find("bearer"), std::string::npos);
}

TEST_F(PreferencesTest, ACredentialLeftInTheGeneralFileMovesOverAndTheOwnerOnlyCopyWins) {
    {
        Preferences prefs(dir.path());
        // Not marked, so this run saves the key in the general file.
        prefs.SetString("UserKey_live", "old-key");
        prefs.SetInt("other", 3);
        ASSERT_TRUE(prefs.Save());
    }
    {
        Preferences prefs(dir.path());
        // Marking a key that was loaded from the general file is enough to move it at the next
        // save; its value need not be set again.
        prefs.KeepOwnerOnly("UserKey_live");
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(FileText(prefsFile()).find("old-key"), std::string::npos);
    EXPECT_NE(FileText(ownerOnlyFile()).find("old-key"), std::string::npos);

    // A save cut short after the owner-only file was written leaves the key in both files.
    ASSERT_TRUE(FileSystem::WriteAtomic(
        prefsFile(), R"({"version": 1, "entries": {"UserKey_live": {"type": "string", "value": "stale"},
                                                   "other": {"type": "int", "value": 3}}})"));
    {
        Preferences prefs(dir.path());
        // With the key in both files the owner-only copy wins. That file is written first, so
        // after an interrupted save it holds the newer value.
        EXPECT_EQ(prefs.GetString("UserKey_live"), "old-key");
        // This save completes the interrupted move by writing the general file without the stale
        // copy.
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(FileText(prefsFile()).find("stale"), std::string::npos);
    EXPECT_EQ(Preferences(dir.path()).GetInt("other"), 3);
}

TEST_F(PreferencesTest, TheOwnerOnlyFileIsMadeOnlyForAKeyAndAnUnreadableOneIsKeptAside) {
    {
        Preferences prefs(dir.path());
        // A mark without a value creates no file, so a run that never logs in leaves no
        // credentials file behind.
        prefs.KeepOwnerOnly("BearerToken_live");
        prefs.SetInt("plain", 1);
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_FALSE(FileSystem::Exists(ownerOnlyFile()));

    ASSERT_TRUE(FileSystem::WriteAtomic(ownerOnlyFile(), "{ not json", platform::FileAccess::OwnerOnly));
    LogCapture log;
    Preferences prefs(dir.path());
    // The two files are judged apart: the damaged one does not cost the general keys.
    EXPECT_EQ(prefs.GetInt("plain"), 1);
    // Numbering goes by file name, so this one starts at 1.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "credentials.json.corrupt-1"));
    EXPECT_EQ(FileSystem::ReadText(dir.path() / "credentials.json.corrupt-1"), "{ not json");
}

}  // namespace
