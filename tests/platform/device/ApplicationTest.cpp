/*
 * Exercises the application object: the device id it keeps in a file, its settings and their
 * defaults, the build target and the events of its life cycle. The id tests build several objects
 * over one folder, so an id that a later object shares with an earlier one has to come from the
 * file. The tests of settings, target and events pass an empty path, as they never ask for the id.
 */
#include "platform/device/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/storage/FileSystem.h"
#include "tests/support/TempDir.h"

namespace {

using platform::Application;
using platform::FileSystem;
using platform::NetworkReachability;

// Upper-case digits do not pass, so an id has exactly one spelling.
bool IsLowerHex32(const std::string& id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

TEST(Application, DeviceIdIsCreatedOnceAndStableAcrossInstances) {
    campz::test::TempDir dir;
    // This folder is not made here, so storing the id has to create it.
    const auto folder = dir.path() / "data";
    Application first(folder);
    const std::string id = first.deviceUniqueIdentifier();

    EXPECT_TRUE(IsLowerHex32(id)) << id;
    EXPECT_EQ(first.deviceUniqueIdentifier(), id);
    EXPECT_EQ(FileSystem::ReadText(folder / "device_id"), id);
    EXPECT_EQ(Application(folder).deviceUniqueIdentifier(), id);

    campz::test::TempDir otherDevice;
    // A second folder plays another device on the same machine, so the id must not depend on the
    // machine alone.
    EXPECT_NE(Application(otherDevice.path()).deviceUniqueIdentifier(), id);
}

TEST(Application, DamagedDeviceIdFileIsReplacedWithANewId) {
    campz::test::TempDir dir;
    // Nine characters that are no hex id: the stored text has to be checked before it is reported.
    ASSERT_TRUE(FileSystem::WriteAtomic(dir.path() / "device_id", "not an id"));
    Application app(dir.path());
    const std::string id = app.deviceUniqueIdentifier();
    EXPECT_TRUE(IsLowerHex32(id)) << id;
    // A fresh object gives the same id only if the new one was written over the damaged text.
    EXPECT_EQ(Application(dir.path()).deviceUniqueIdentifier(), id);
}

TEST(Application, OverriddenDeviceIdIsReportedAsGivenAndWritesNothing) {
    campz::test::TempDir dir;
    Application app(dir.path());
    // An empty string is an override like any other. Only nullopt, further down, lifts it.
    for (const char* value : {"", "n/a"}) {
        app.deviceUniqueIdentifier(std::string(value));
        EXPECT_EQ(app.deviceUniqueIdentifier(), value);
    }
    // Has to be checked while the override still holds, because the first read after it is lifted
    // makes a real id.
    EXPECT_FALSE(FileSystem::Exists(dir.path() / "device_id"));
    app.deviceUniqueIdentifier(std::nullopt);
    EXPECT_TRUE(IsLowerHex32(app.deviceUniqueIdentifier()));
}

TEST(Application, DeviceWithoutWritableFolderHasNoId) {
    campz::test::TempDir dir;
    // A plain file where the folder should be makes writing below it fail even for a user whom
    // permissions do not stop.
    ASSERT_TRUE(FileSystem::WriteAtomic(dir.path() / "blocked", "a file, not a folder"));
    Application app(dir.path() / "blocked");
    EXPECT_EQ(app.deviceUniqueIdentifier(), Application::kNoDeviceId);
}

TEST(Application, DefaultsAndRecordedSettings) {
    Application app("");
    EXPECT_TRUE(app.isPlaying());
    EXPECT_EQ(app.platformName(), "Android");
    EXPECT_EQ(app.version(), CAMPZ_VERSION_TEXT);
    EXPECT_EQ(app.internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(app.neverSleep());
    EXPECT_FALSE(app.quitRequested());

    app.internetReachability(NetworkReachability::NotReachable);
    app.neverSleep(true);
    app.targetFrameRate(60);
    // Only records the wish to quit; the process goes on, and the expectations below still run.
    app.Quit();
    EXPECT_EQ(app.internetReachability(), NetworkReachability::NotReachable);
    EXPECT_TRUE(app.neverSleep());
    EXPECT_EQ(app.targetFrameRate(), 60);
    EXPECT_TRUE(app.quitRequested());
}

TEST(Application, TheTargetIsReadFromItsOptionNameAndSetsThePlatformName) {
    struct Case {
        const char* option;
        platform::BuildTarget target;
        const char* platformName;
    };
    // "web" and "host" share the name "WebGL", so a platform name cannot be turned back into a
    // target.
    const Case cases[] = {{"android", platform::BuildTarget::Android, "Android"},
                          {"ios", platform::BuildTarget::iOS, "iOS"},
                          {"web", platform::BuildTarget::Web, "WebGL"},
                          {"host", platform::BuildTarget::HostApp, "WebGL"}};
    Application app("");
    EXPECT_EQ(app.target(), platform::BuildTarget::Android);
    for (const Case& c : cases) {
        ASSERT_EQ(platform::ParseBuildTarget(c.option), c.target) << c.option;
        app.target(c.target);
        EXPECT_EQ(app.target(), c.target) << c.option;
        EXPECT_EQ(app.platformName(), c.platformName) << c.option;
    }
    // The match is exact: a capital letter, a trailing space or the platform's name in place of
    // the option's gives nullopt.
    for (const char* other : {"", "Android", "toss", "host ", "webgl"}) {
        EXPECT_EQ(platform::ParseBuildTarget(other), std::nullopt) << other;
    }
}

TEST(Application, RaisedEventsReachSubscribersInOrder) {
    Application app("");
    std::vector<std::string> seen;
    // The three handles are kept in variables because a dropped handle ends its subscription.
    auto focus = app.focusChanged.Subscribe([&](bool on) { seen.push_back(on ? "focus" : "blur"); });
    auto pause = app.pauseChanged.Subscribe([&](bool on) { seen.push_back(on ? "pause" : "resume"); });
    auto quit = app.quitting.Subscribe([&] { seen.push_back("quit"); });

    app.RaiseFocus(false);
    app.RaisePause(true);
    app.RaisePause(false);
    app.RaiseFocus(true);
    app.RaiseQuit();

    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
    // Announcing the end is separate from asking for it: RaiseQuit runs the handlers but does not
    // set the flag that Quit sets.
    EXPECT_FALSE(app.quitRequested());
}

}  // namespace
