/*
 * Checks when asked-for preference saves reach the disk, by counting writes per file and by
 * loading the files into a second store. SaveAtEndOfFrame notes a request, and the engine carries
 * it out once at the end of the frame, or earlier on pause, quit or shutdown. An explicit Save
 * also settles a pending request. The later tests check that a failed request is dropped while its
 * changes stay for the next save.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Preferences.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FileWriteWatch.h"
#include "tests/support/TempDir.h"

namespace {

using platform::Preferences;
using Writes = std::map<std::string, int>;

const std::string kGeneral(Preferences::kFileName);
const std::string kOwnerOnly(Preferences::kOwnerOnlyFileName);

// Writes a login's worth of keys in its first update, each asking for a save as the account does.
class LoginWriter : public platform::Behaviour {
protected:
    // Asks for a save five times in one frame, three times for owner-only keys and twice for
    // general ones, so that the merging of requests can be counted.
    void Update() override {
        if (written_) {
            return;
        }
        written_ = true;
        Preferences& prefs = platform::Engine::Current().preferences();
        for (const char* key : {"UID_live", "BearerToken_live", "UserKey_live"}) {
            // Marked before the value is set, so the store already knows which file the key
            // belongs to.
            prefs.KeepOwnerOnly(key);
            prefs.SetString(key, std::string("value of ") + key);
            prefs.SaveAtEndOfFrame();
        }
        for (const char* key : {"ChannelName_live", "LinkedLoginType_live"}) {
            prefs.SetString(key, "Guest");
            prefs.SaveAtEndOfFrame();
        }
    }

private:
    // Limits the writing to the first update, so later frames ask for nothing.
    bool written_ = false;
};

class PreferencesFrameSave : public campz::test::EngineFixture {
protected:
    Preferences& prefs() { return engine().preferences(); }
    // Loads from the data folder into a new store, so it shows what is on disk and not what the
    // engine's store holds in memory.
    Preferences Reloaded() const { return Preferences(dataDir()); }

    // Built after the fixture base, whose data folder it needs.
    campz::test::FileWriteWatch watch{dataDir()};
};

TEST_F(PreferencesFrameSave, TheChangesAFrameAsksToSaveAreWrittenOnceAtItsEnd) {
    ASSERT_TRUE(watch.watching());
    platform::GameObject::Create("login").AddComponent<LoginWriter>();
    engine().Step();

    // Five requests end as one write of each file, since both had changed keys. Taking the writes
    // also resets the count for the next check.
    EXPECT_EQ(watch.TakeWrites(), (Writes{{kGeneral, 1}, {kOwnerOnly, 1}}));
    EXPECT_FALSE(prefs().saveAsked());
    const Preferences reloaded = Reloaded();
    EXPECT_EQ(reloaded.GetString("BearerToken_live"), "value of BearerToken_live");
    EXPECT_EQ(reloaded.GetString("LinkedLoginType_live"), "Guest");

    prefs().SetInt("InitLoad", 1);
    engine().RunFrames(3);
    EXPECT_EQ(watch.TakeWrites(), Writes{}) << "a change nobody asked to save waits for a save";
    // The engine's store holds 1, but the file has no such key yet, so the default 0 comes back.
    EXPECT_EQ(Reloaded().GetInt("InitLoad"), 0);
}

TEST_F(PreferencesFrameSave, GoingToTheBackgroundQuittingAndAnExplicitSaveWriteAtOnce) {
    ASSERT_TRUE(watch.watching());
    prefs().SetInt("SettingBGM", 1);
    prefs().SaveAtEndOfFrame();
    // No step runs between the request and the check, so the write must come from the pause
    // itself.
    engine().application().RaisePause(true);
    EXPECT_EQ(watch.TakeWrites(), (Writes{{kGeneral, 1}}));
    EXPECT_EQ(Reloaded().GetInt("SettingBGM"), 1);
    engine().application().RaisePause(false);
    // A request left pending by the pause would cause a second write in this frame.
    engine().Step();
    EXPECT_EQ(watch.TakeWrites(), Writes{}) << "the asked save was done";

    prefs().SetInt("SettingSound", 1);
    prefs().SaveAtEndOfFrame();
    EXPECT_TRUE(prefs().Save());
    engine().Step();
    EXPECT_EQ(watch.TakeWrites(), (Writes{{kGeneral, 1}})) << "the explicit save did the asked one";

    prefs().SetInt("SettingPush", 1);
    prefs().SaveAtEndOfFrame();
    // Quitting must write before returning, as there may be no later frame end.
    engine().ProcessQuit();
    EXPECT_EQ(watch.TakeWrites(), (Writes{{kGeneral, 1}}));
    EXPECT_EQ(Reloaded().GetInt("SettingPush"), 1);
}

TEST(PreferencesFrameSaveAtShutdown, ASaveStillAskedForWhenTheEngineStopsIsDone) {
    const campz::test::TempDir dir;
    {
        // No frame runs in this scope, so the destruction of the engine at its end is what carries
        // out the save.
        platform::Engine engine(campz::test::ManualEngineConfig(dir.path()));
        engine.preferences().SetString("UUID", "player-1");
        engine.preferences().SaveAtEndOfFrame();
    }
    EXPECT_EQ(Preferences(dir.path()).GetString("UUID"), "player-1");
}

TEST(PreferencesAskedSave, AFailedAskedSaveIsNotAskedAgainButTheNextOneRetriesIt) {
    const campz::test::TempDir dir;
    const std::filesystem::path folder = dir.path() / "prefs";
    // A regular file at the folder's path makes every save fail until it is deleted.
    ASSERT_TRUE(platform::FileSystem::WriteAtomic(folder, "a file where the folder should be"));
    Preferences prefs(folder);
    prefs.SetInt("InitLoad", 1);
    prefs.SaveAtEndOfFrame();
    // The request is cleared even though the write fails. Otherwise the engine would try the disk
    // again each frame.
    EXPECT_FALSE(prefs.SaveIfAsked());
    EXPECT_FALSE(prefs.saveAsked()) << "no write attempted every frame";
    // With no request pending there is nothing to fail, so the result is true.
    EXPECT_TRUE(prefs.SaveIfAsked()) << "nothing asked";

    ASSERT_TRUE(platform::FileSystem::Delete(folder));
    prefs.SetInt("CheckGDPR", 1);
    prefs.SaveAtEndOfFrame();
    EXPECT_TRUE(prefs.SaveIfAsked());
    // InitLoad was set before the failed save and not again. Finding it on disk shows that the
    // failure kept the change for the next save.
    EXPECT_EQ(Preferences(folder).GetInt("InitLoad"), 1);
}

}  // namespace
