/*
 * Checks how the system manager reacts to losing and regaining focus: a loss stops game time and
 * silences audio, a gain puts both back and asks for the current music clip again. The platform's
 * pause and focus signals reach the handler given to InitAsync, which notes each report and passes
 * changes on to OnFocus; that in turn notifies the background and foreground subscribers. Some
 * tests call OnFocus directly and so bypass the handler and its filter. Time scale, volume and the
 * pause flag are global engine state, so each test sets the values it relies on.
 */
#include "framework/system/SystemManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/system/SystemAndroid.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/PlaylistController.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "tests/framework/UtilStandIn.h"
#include "tests/support/EngineFixture.h"

namespace {

using OrvaneLib::OsType;
using OrvaneLib::SystemManager;
using platform::AudioListener;
using platform::Time;

// The system manager started with a stand-in of the service locator's focus glue: every report is
// noted, and only a change is forwarded (repeats are dropped), as the locator does.
class SystemManagerTest : public campz::test::EngineFixture {
protected:
    SystemManager& system() { return *SystemManager::Instance(); }

    // Starts the manager and then subscribes the two counters. Values that a first gain should
    // bring back have to be set before this call, because the start records them.
    void Start() {
        system()
            .InitAsync([this](bool isFocus) {
                // Noted before the repeat check, so reports shows dropped repeats as well.
                reports.push_back(isFocus);
                if (forwarded == isFocus) {
                    return;
                }
                system().OnFocus(isFocus);
                // Updated after OnFocus returns; while subscribers run, forwarded still holds the
                // previous state.
                forwarded = isFocus;
            })
            .Result();
        links.push_back(system().OnBackground().Subscribe([this] { ++backgrounds; }));
        links.push_back(system().OnForeground().Subscribe([this] { ++foregrounds; }));
    }

    // The platform's way of going away and coming back: a pause and a focus change each time.
    void GoAway() {
        engine().application().RaisePause(true);
        engine().application().RaiseFocus(false);
    }
    void ComeBack() {
        engine().application().RaisePause(false);
        engine().application().RaiseFocus(true);
    }

    std::vector<bool> reports;
    // Empty until the first report, so that one is forwarded whether it is a loss or a gain.
    std::optional<bool> forwarded;
    int backgrounds = 0;
    int foregrounds = 0;
    std::vector<platform::Subscription> links;
};

// pausesAudio tells which way of silencing is expected on a loss: true means the listener is
// paused and its volume left alone, false means the volume drops to 0 and the listener is not
// paused.
struct OsCase {
    const char* name;
    std::optional<OsType> os;  // none: no utility manager
    bool pausesAudio;
};

void PrintTo(const OsCase& c, std::ostream* out) {
    *out << c.name;
}

class SystemManagerOsTest : public SystemManagerTest, public ::testing::WithParamInterface<OsCase> {};

TEST_P(SystemManagerOsTest, ALossSilencesAndStopsTimeOnceAndTheGainRestoresBoth) {
    if (GetParam().os) {
        campz::test::UtilStandIn::Install(*GetParam().os);
    }
    AudioListener::volume(0.7f);
    Time::timeScale(0.5f);
    Start();

    GoAway();
    // The pause and the focus change each produce a report, yet the background event fires once
    // because the second false is dropped.
    EXPECT_EQ(reports, (std::vector<bool>{false, false}));
    EXPECT_EQ(backgrounds, 1);
    EXPECT_EQ(foregrounds, 0);
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_EQ(AudioListener::pause(), GetParam().pausesAudio);
    EXPECT_FLOAT_EQ(AudioListener::volume(), GetParam().pausesAudio ? 0.7f : 0.f);

    ComeBack();
    EXPECT_EQ(reports, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(backgrounds, 1);
    EXPECT_EQ(foregrounds, 1);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.7f);
}

INSTANTIATE_TEST_SUITE_P(Systems, SystemManagerOsTest,
                         ::testing::Values(OsCase{"Android", OsType::Android, true},
                                           OsCase{"iOS", OsType::iOS, false},
                                           OsCase{"Editor", OsType::Editor, false},
                                           OsCase{"Unknown", OsType::Unknown, false},
                                           OsCase{"NoUtilityManager", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The loss takes the time scale in force at that moment, here 0, and the gain gives that back
// instead of the scale from the start.
TEST_F(SystemManagerTest, AGameAlreadyStoppedStaysStoppedAfterTheGain) {
    Start();
    Time::timeScale(0.f);
    GoAway();
    ComeBack();
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_EQ(backgrounds, 1);
    EXPECT_EQ(foregrounds, 1);
}

// requestsAfterGain is the full list of play requests, including the one the test makes itself.
// With "BGM_Lobby" the first entry comes from the setup and the second from the gain.
struct PlaylistCase {
    const char* name;
    bool hasController;
    std::optional<std::string> clip;
    std::vector<std::string> requestsAfterGain;
};

void PrintTo(const PlaylistCase& c, std::ostream* out) {
    *out << c.name;
}

class SystemManagerPlaylistTest : public SystemManagerTest,
                                  public ::testing::WithParamInterface<PlaylistCase> {};

TEST_P(SystemManagerPlaylistTest, TheGainRestartsTheCurrentClipOnlyWhenThereIsOne) {
    campz::test::UtilStandIn::Install(OsType::Android);
    platform::PlaylistController* playlist = nullptr;
    if (GetParam().hasController) {
        playlist = &platform::GameObject::Create("music").AddComponent<platform::PlaylistController>();
        if (GetParam().clip) {
            playlist->PlayClipByName(*GetParam().clip);
        }
    }
    Time::timeScale(1.f);
    Start();

    GoAway();
    ComeBack();
    // Without a controller there are no requests to compare; the checks below then show that the
    // gain still restores time and audio.
    if (playlist != nullptr) {
        const auto& requests = playlist->requests().entries();
        EXPECT_EQ(std::vector<std::string>(requests.begin(), requests.end()), GetParam().requestsAfterGain);
    }
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(foregrounds, 1);
}

INSTANTIATE_TEST_SUITE_P(Playlists, SystemManagerPlaylistTest,
                         ::testing::Values(PlaylistCase{"NoController", false, std::nullopt, {}},
                                           PlaylistCase{"NoCurrentClip", true, std::nullopt, {}},
                                           PlaylistCase{
                                               "CurrentClip", true, "BGM_Lobby", {"BGM_Lobby", "BGM_Lobby"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemManagerTest, StartMakesOneAndroidSourceAndAFirstGainRestoresTheStartsValues) {
    campz::test::UtilStandIn::Install(OsType::Editor);
    Time::timeScale(0.25f);
    AudioListener::volume(0.4f);
    Start();
    // A second start must reuse the child object made by the first, hence the single child
    // expected below.
    system().InitAsync([](bool) {}).Result();

    platform::GameObject& object = system().gameObject();
    ASSERT_EQ(object.childCount(), 1u);
    EXPECT_EQ(object.GetChild(0).name(), "System");
    EXPECT_NE(object.GetChild(0).GetComponent<OrvaneLib::SystemAndroid>(), nullptr);
    EXPECT_EQ(dynamic_cast<OrvaneLib::SystemAndroid*>(system().impl()),
              object.GetChild(0).GetComponent<OrvaneLib::SystemAndroid>());

    Time::timeScale(1.f);
    AudioListener::volume(1.f);
    // A gain with no loss before it. The values changed just above are replaced by those recorded
    // at the start: 0.25 and 0.4, not 1.
    system().OnFocus(true);
    EXPECT_EQ(Time::timeScale(), 0.25f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.4f);
}

TEST_F(SystemManagerTest, ASubscribersFailurePassesToTheCallerAndADroppedSubscriptionIsNotCalled) {
    Start();
    int dropped = 0;
    platform::Subscription gone = system().OnBackground().Subscribe([&dropped] { ++dropped; });
    gone.Reset();
    platform::Subscription failing =
        system().OnBackground().Subscribe([] { throw std::runtime_error("save failed"); });

    // The exception reaches the caller, but time has been stopped and the fixture's own subscriber
    // called all the same.
    EXPECT_THROW(system().OnFocus(false), std::runtime_error);
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_EQ(backgrounds, 1);
    EXPECT_EQ(dropped, 0);
}

}  // namespace
