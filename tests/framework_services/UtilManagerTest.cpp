/*
 * Checks the utility manager against a simulated device: screen, clipboard, sleep, quit, random
 * text and the opening of web addresses. A test arranges the device first and then calls Start,
 * because the manager chooses its implementation and measures the safe area at that moment and
 * keeps both. Before the start it answers with neutral values and forwards nothing. Opened
 * addresses are checked by a real script that writes down the arguments it was given.
 */
#include "framework_services/util/UtilManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework_services/util/RandomText.h"
#include "framework_services/util/UtilAndroid.h"
#include "framework_services/util/UtilIOS.h"
#include "platform/Log.h"
#include "platform/device/Clipboard.h"
#include "platform/device/Screen.h"
#include "platform/device/UrlOpener.h"
#include "platform/storage/FileSystem.h"
#include "tests/framework_services/ServicesTest.h"
#include "tests/framework_services/util/ExpectInsets.h"

namespace {

using campz::test::ExpectInsets;
using OrvaneLib::OrientationType;
using OrvaneLib::OsType;
using OrvaneLib::UtilManager;
using platform::Rect;
using platform::ScreenOrientation;
using Insets = OrvaneLib::IUtilManager::SafeAreaRawInsets;

// Sets the device up through the engine's systems and reads the results back through the manager
// or through those same systems.
class Util : public campz::test::ServicesTest {
protected:
    // Private resources let a test write a settings file of its own, as the store scheme test
    // does.
    Util() : ServicesTest(campz::test::EngineFixtureOptions{.privateResources = true}) {}

    UtilManager& manager() { return *UtilManager::Instance(); }
    platform::Screen& screen() { return engine().System<platform::Screen>(); }
    platform::UrlOpener& opener() { return engine().System<platform::UrlOpener>(); }
    void Start(OrientationType orientation = OrientationType::Landscape) {
        Finish(manager().InitAsync(orientation));
    }

    // No safe area means the device has no cut-outs; the manager then reports the whole screen.
    void SetScreen(float width, float height, std::optional<Rect> safeArea) {
        screen().size({width, height});
        screen().safeArea(safeArea);
    }

    // An opener that writes how many arguments it got and the first one into a file.
    std::filesystem::path InstallRecordingOpener() {
        const std::filesystem::path script = dataDir() / "opener.sh";
        const std::filesystem::path out = dataDir() / "opened.txt";
        // For one argument u the file reads "1", then u, each on a line of its own. An address
        // split into several arguments would show in the first line.
        EXPECT_TRUE(platform::FileSystem::WriteAtomic(
            script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + out.string() + "'\n"));
        // The script is written as an ordinary file; without the execute permission it could not
        // be started as a program.
        EXPECT_EQ(::chmod(script.c_str(), 0700), 0);
        opener().program(script.string());
        return out;
    }
    // Waits for the opener's process to end and gives its exit code, so the file it writes is
    // complete once this returns 0. Without any opened address it answers -1, because the last
    // entry of an empty list must not be touched.
    int WaitForLastOpener() {
        EXPECT_FALSE(opener().opened().empty());
        return opener().opened().empty() ? -1 : opener().opened().entries().back().exit.get();
    }
};

// The orientation asked of the manager and the one the screen must then have.
struct OrientationCase {
    OrientationType asked;
    ScreenOrientation turned;
};

class UtilStart : public Util, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(UtilStart, ReadsAndroidAndTurnsTheScreenAsAsked) {
    // The screen must not be turned yet, or the later check would prove nothing.
    ASSERT_EQ(screen().orientation(), ScreenOrientation::AutoRotation);
    EXPECT_EQ(manager().OsType(), OsType::Unknown);
    Start(GetParam().asked);
    EXPECT_EQ(manager().OsType(), OsType::Android);
    EXPECT_EQ(screen().orientation(), GetParam().turned);
    EXPECT_EQ(ChildNames(manager()), std::vector<std::string>{"Util"});
    EXPECT_NE(manager().gameObject().GetComponentInChildren<OrvaneLib::UtilAndroid>(), nullptr);

    // A second start keeps what the first set up.
    Start(OrientationType::Portrait);
    // The second start asked for portrait, so the landscape row is the one that would show a
    // repeated turn.
    EXPECT_EQ(screen().orientation(), GetParam().turned);
    EXPECT_EQ(ChildNames(manager()).size(), 1u);
}

// The last row uses a number outside the named values to reach the fallback.
INSTANTIATE_TEST_SUITE_P(
    Orientations, UtilStart,
    ::testing::Values(OrientationCase{OrientationType::Landscape, ScreenOrientation::LandscapeLeft},
                      OrientationCase{OrientationType::Portrait, ScreenOrientation::Portrait},
                      // Any value but Landscape turns to portrait.
                      OrientationCase{static_cast<OrientationType>(7), ScreenOrientation::Portrait}));

// A screen, its safe area and the insets expected from them. The insets list the top first and the
// bottom fourth, the two sides between them, then the width and height of the screen.
struct SafeAreaCase {
    const char* label;
    float width;
    float height;
    std::optional<Rect> safeArea;
    Insets expected;
};

class UtilSafeArea : public Util, public ::testing::WithParamInterface<SafeAreaCase> {};

TEST_P(UtilSafeArea, IsMeasuredFromTheScreenAtStart) {
    const SafeAreaCase& c = GetParam();
    SetScreen(c.width, c.height, c.safeArea);
    Start();
    ExpectInsets(manager().SafeAreaRaw(), c.expected, c.label);
    EXPECT_EQ(manager().SafeAreaRect(), screen().safeArea());
    EXPECT_FALSE(manager().HasExtraButton());
    // Without an extra button even the width and height in this record stay 0.
    ExpectInsets(manager().ExtraButtonSafeAreaRaw(), {0.f, 0.f, 0.f, 0.f, 0.f, 0.f}, c.label);

    // Never measured again: the values stay when the screen changes after the start.
    SetScreen(720.f, 1280.f, Rect{0.f, 0.f, 720.f, 1000.f});
    // A new measurement would give 280 at the top here, from 1280 - 1000.
    ExpectInsets(manager().SafeAreaRaw(), c.expected, c.label);
}

// The safe area counts from the bottom edge: its y is the bottom inset, and the top is what
// remains above it. For the home bar row that is 2532 - 102 - 2289 = 141 at the top and 102 at the
// bottom. With cut-outs on both sides, 2400 - 80 - 2240 leaves 80 for the far side. In the last
// row 1080.7 becomes 1080, which tells cutting off from rounding.
INSTANTIATE_TEST_SUITE_P(
    Screens, UtilSafeArea,
    ::testing::Values(SafeAreaCase{"notch at the top", 1080.f, 2400.f, Rect{0.f, 0.f, 1080.f, 2300.f},
                                   Insets{100.f, 0.f, 0.f, 0.f, 1080.f, 2400.f}},
                      SafeAreaCase{"no notch: the whole screen", 1280.f, 720.f, std::nullopt,
                                   Insets{0.f, 0.f, 0.f, 0.f, 1280.f, 720.f}},
                      SafeAreaCase{"cut-outs on both sides", 2400.f, 1080.f, Rect{80.f, 0.f, 2240.f, 1080.f},
                                   Insets{0.f, 80.f, 80.f, 0.f, 2400.f, 1080.f}},
                      SafeAreaCase{"home bar and notch", 1170.f, 2532.f, Rect{0.f, 102.f, 1170.f, 2289.f},
                                   Insets{141.f, 0.f, 0.f, 102.f, 1170.f, 2532.f}},
                      SafeAreaCase{"fractional size counts whole pixels", 1080.7f, 2400.4f, std::nullopt,
                                   Insets{0.f, 0.f, 0.f, 0.f, 1080.f, 2400.f}}));

// The target and the screen are set before the start, since both are read there.
TEST_F(Util, TheIOSBuildReportsIOSAndWidensTheInsetsForTheSystemsButton) {
    engine().application().target(platform::BuildTarget::iOS);
    SetScreen(1080.f, 2400.f, Rect{0.f, 0.f, 1080.f, 2300.f});
    Start();
    EXPECT_NE(manager().gameObject().GetComponentInChildren<OrvaneLib::UtilIOS>(), nullptr);
    EXPECT_EQ(manager().OsType(), OsType::iOS);
    EXPECT_TRUE(manager().HasExtraButton());
    ExpectInsets(manager().SafeAreaRaw(), {100.f, 0.f, 0.f, 0.f, 1080.f, 2400.f}, "iOS");
    // The button adds 5 at the top, 100 to 105, and 10 on one side, 0 to 10. The plain insets
    // above stay without these additions.
    ExpectInsets(manager().ExtraButtonSafeAreaRaw(), {105.f, 0.f, 10.f, 0.f, 1080.f, 2400.f}, "iOS");
    EXPECT_EQ(screen().orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(Util, RandomStringIsTwentyAlphabetCharactersEmptyForZeroAndAnErrorWhenNegative) {
    const auto twenty = manager().GenerateRandomString(20);
    ASSERT_TRUE(twenty.ok());
    EXPECT_EQ(twenty.value().size(), 20u);
    // Finding no character outside the alphabet means that all of them belong to it.
    EXPECT_EQ(twenty.value().find_first_not_of(OrvaneLib::RandomText::kAlphabet), std::string::npos);
    // Twenty characters of 62 collide by chance with odds of about 1 in 10^35.
    EXPECT_NE(manager().GenerateRandomString(20).value(), twenty.value());

    const auto empty = manager().GenerateRandomString(0);
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(empty.value(), "");

    // A negative length comes back as a failure in the result; nothing is thrown.
    const auto negative = manager().GenerateRandomString(-1);
    ASSERT_FALSE(negative.ok());
    EXPECT_EQ(negative.failure().kind, OrvaneLib::FailureKind::Argument);
}

TEST_F(Util, ClipboardScreenSleepAndQuitReachTheDevice) {
    Start();
    auto& clipboard = engine().System<platform::Clipboard>();
    EXPECT_TRUE(Finish(manager().SetClipboardTextAsync("UID-1234")));
    EXPECT_EQ(clipboard.text(), "UID-1234");
    // An empty text counts as a real copy: it succeeds and replaces the earlier one.
    EXPECT_TRUE(Finish(manager().SetClipboardTextAsync("")));
    EXPECT_EQ(clipboard.text(), "");

    EXPECT_TRUE(Finish(manager().SetScreenAwakeModeAsync(true)));
    EXPECT_TRUE(engine().application().neverSleep());
    EXPECT_TRUE(Finish(manager().SetScreenAwakeModeAsync(false)));
    EXPECT_FALSE(engine().application().neverSleep());

    EXPECT_FALSE(engine().application().quitRequested());
    // On the simulated device quitting only sets a flag, so the test can go on and look at it.
    manager().QuitApp();
    EXPECT_TRUE(engine().application().quitRequested());
}

// With no implementation yet, requests answer false and quitting does nothing.
TEST_F(Util, BeforeTheStartNothingIsForwarded) {
    EXPECT_EQ(manager().OsType(), OsType::Unknown);
    ExpectInsets(manager().SafeAreaRaw(), {0.f, 0.f, 0.f, 0.f, 0.f, 0.f}, "before start");
    EXPECT_EQ(manager().SafeAreaRect(), Rect{});
    EXPECT_FALSE(Finish(manager().SetClipboardTextAsync("x")));
    EXPECT_FALSE(Finish(manager().SetScreenAwakeModeAsync(true)));
    manager().QuitApp();
    EXPECT_FALSE(engine().application().quitRequested());
    // A test may stand in another device.
    manager().OsType(OsType::iOS);
    EXPECT_EQ(manager().OsType(), OsType::iOS);
}

TEST_F(Util, OpenUrlHandsAWebAddressToTheOpenerAsOneLiteralArgument) {
    Start();
    const std::filesystem::path out = InstallRecordingOpener();
    // Holds characters that a shell would act on, such as the semicolon, the dollar sign and the
    // quotes. They come through unchanged only if the address is handed over without a shell
    // reading it.
    const std::string url = "https://example.com/a?b=1;echo$(id)&c='d'|e";
    manager().OpenURL(url);
    // Has to come before the file is read, as the script runs in a process of its own.
    ASSERT_EQ(WaitForLastOpener(), 0);
    EXPECT_EQ(platform::FileSystem::ReadText(out), "1\n" + url + "\n");
}

TEST_F(Util, OpenUrlRefusesAnythingButWebAddressesAndIgnoresAnEmptyOne) {
    Start();
    // A working opener is in place, so an address that got through would be listed as opened.
    InstallRecordingOpener();
    // Begins after the start, so that only lines of OpenURL are captured.
    const platform::LogCapture log;
    manager().OpenURL("");
    EXPECT_TRUE(log.Lines().empty());
    // Two schemes that are not web addresses, a store address without a setting for it, one with a
    // leading dash, which a program could take for an option, and one with a space inside.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=app",
                                "-https://example.com", "https://exa mple.com"}) {
        manager().OpenURL(refused);
    }
    EXPECT_TRUE(opener().opened().empty());
    // Counts by the start of the line, so that other warnings do not add to the number.
    std::size_t refusals = 0;
    for (const std::string& line : log.Texts(platform::LogLevel::Warning)) {
        refusals += line.starts_with("[Util] Refused") ? 1 : 0;
    }
    EXPECT_EQ(refusals, 5u);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "file:///etc/passwd"));
}

TEST_F(Util, TheStoreSchemeOpensWhenTheSettingsNameIt) {
    // Written before the start, so the manager finds the scheme in its settings. Without it, a
    // market address is among those refused in the test above.
    ASSERT_TRUE(platform::FileSystem::WriteAtomic(resourcesDir() / "OrvaneLibSettings.json",
                                                  R"({"storeUrlScheme": "market"})"));
    Start();
    const std::filesystem::path out = InstallRecordingOpener();
    manager().OpenURL("market://details?id=com.example.app");
    ASSERT_EQ(WaitForLastOpener(), 0);
    EXPECT_EQ(platform::FileSystem::ReadText(out), "1\nmarket://details?id=com.example.app\n");
}

TEST_F(Util, WithoutAnOpenerTheAddressIsLogged) {
    Start();
    // Names a program that does not exist, so starting it fails and nothing is listed as opened.
    // The address must still reach the log.
    opener().program((dataDir() / "no-such-opener").string());
    const platform::LogCapture log;
    manager().OpenURL("https://example.com/notice");
    EXPECT_TRUE(opener().opened().empty());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "https://example.com/notice"));
}

}  // namespace
