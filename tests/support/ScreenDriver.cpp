/*
 * Runs the game's title and intro screens without a player, against a fake server in the same
 * process. The constructor builds the engine and the log, adds the server's routes, points the
 * game's settings at the server, registers the scenes, and installs recording services in place of
 * real ones. A test then changes start-up steps if it wants to, loads a scene and advances with
 * Step or one of the RunUntil methods. Input, scripted calls and observations all meet in the one
 * FrameLog, so their lines can be compared by frame.
 */
#include "tests/support/ScreenDriver.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "framework/ManagerStarters.h"
#include "framework/Managers.h"
#include "framework/OrvaneLibSettings.h"
#include "framework_services/FrameworkServices.h"
#include "game_state/loading/GameManager.h"
#include "game_state/loading/PanelLoading.h"
#include "game_state/network/GameServerSettings.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/device/UrlOpener.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/text/Json.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/PressByName.h"
#include "tests/support/EngineFixture.h"
#include "title_lobby/intro/GunSelectScene.h"
#include "title_lobby/intro/SynopsisScene.h"
#include "title_lobby/title/StartScene.h"
#include "tools/fake_server/FakeAccountBook.h"
#include "tools/fake_server/FakeAccountRoutes.h"
#include "tools/fake_server/FakeBundleStoreRoute.h"
#include "tools/fake_server/FakeMailRoutes.h"
#include "tools/fake_server/FakeTimestampRoute.h"

namespace campz::test {

namespace {

using OrvaneLib::ManagerRef;
using OrvaneLib::ManagerStartContext;

// The step's start throws when its turn comes.
template <class I>
void Failing(OrvaneLib::ManagerStarter<I>& starter, std::string step) {
    // The lambda is no coroutine, so the exception leaves the call itself and no Task is ever
    // returned. The step name is captured by value because the starter outlives this function.
    starter = [step](ManagerRef<I>& /*field*/,
                     const ManagerStartContext& /*context*/) -> platform::Task<void> {
        throw std::runtime_error("the " + step + " start failed on purpose");
    };
}

// The shipped asset with some values replaced; false when it does not read.
bool Override(platform::Engine& engine, std::string_view asset, const platform::Json& values) {
    const std::string name(asset);
    const std::optional<std::string> shipped = engine.resources().LoadText(name);
    std::optional<platform::Json> settings = shipped ? platform::JsonParse(*shipped) : std::nullopt;
    if (!settings || !settings->is_object()) {
        return false;
    }
    // Only top-level keys are replaced: a value that is an object takes the place of the whole
    // shipped one, and keys not named here keep their shipped values.
    for (const auto& [key, value] : values.items()) {
        (*settings)[key] = value;
    }
    engine.resources().AddText(name + ".json", platform::JsonDump(*settings));
    return true;
}

}  // namespace

ScreenDriver::ScreenDriver(ScreenOptions options)
    : ScreenDriver(options, std::make_unique<platform::RandomSource>(options.seed)) {}

ScreenDriver::ScreenDriver(ScreenOptions options, std::unique_ptr<platform::RandomSource> random)
    : engine_(std::make_unique<platform::Engine>(
          ManualEngineConfig(options.dataDir.empty() ? dataDir_.path() : options.dataDir))),
      bot_(*engine_, [this](const std::string& line) { Note(line); }) {
    // Set before any scene or game object is made below, so that their draws come from the
    // caller's source.
    engine_->random(std::move(random));
    // FrameLog::Observe passes this same function on as the load detail, so "load begins" lines
    // carry the loading screen's state as well as scene lines. It is called for each line, and so
    // must cope with a manager or panel that is not there yet.
    log_ = std::make_unique<FrameLog>(*engine_, [this] {
        const GameManager* manager = GameManager::ExistingInstance();
        const PanelLoading* loading = manager != nullptr ? manager->_PanelLoading.get() : nullptr;
        const bool screen =
            loading != nullptr && loading->loadingPanel.alive() && loading->loadingPanel->activeInHierarchy();
        return std::string("loading screen ") + (screen ? "on" : "off");
    });
    log_->CaptureLog();
    // A page the game opens is noted, never shown.
    engine_->System<platform::UrlOpener>().program("true");

    // The routes share ownership of the book, which therefore lives on after the constructor
    // returns.
    const auto book = std::make_shared<fake::FakeAccountBook>();
    fake::AddAccountRoutes(server_.routes(), book);
    // Server time is the constant kServerNow, for the timestamps and the mail box alike, so
    // replies do not depend on the day the test runs.
    fake::AddTimestampRoute(server_.routes(), [] { return kServerNow; });
    mailBox_ = std::make_shared<fake::FakeMailBox>([] { return kServerNow; });
    fake::AddMailRoutes(server_.routes(), mailBox_);
    userData_.AddTo(server_.routes());
    if (!options.bundleStore.empty()) {
        fake::AddBundleStoreRoute(server_.routes(), "/bundle-store", options.bundleStore);
    }
    ShipSettings(options);

    StartScene::Register(engine_->sceneRegistry());
    SynopsisScene::Register(engine_->sceneRegistry(), engine_->templates());
    GunSelectScene::Register(engine_->sceneRegistry());
    // An empty scene under the lobby's name lets a run go on to the lobby without building it.
    engine_->sceneRegistry().Register("Lobby Main", [](platform::Scene&) {});
    SetUpGameState();
    InstallServices();
    if (options.scriptedAccount) {
        platform::GameObject& holder = platform::GameObject::Create("Scripted account");
        // The holder must outlast scene loads, since the account manager is used across them.
        platform::Object::DontDestroyOnLoad(holder);
        ScriptedAccount& scripted = holder.AddComponent<ScriptedAccount>();
        scripted.onCall = [this](std::string line) { Note(line); };
        account_ = scripted;
        // Replaces the account starter, so it has to come after InstallServices. The reference is
        // checked when the step runs: if the component is gone by then, the field stays unset and
        // the step still completes.
        OrvaneLib::ManagerStarters::Installed().account =
            [account = account_](ManagerRef<OrvaneLib::IAccountManager>& field,
                                 const ManagerStartContext& /*context*/) -> platform::Task<void> {
            if (ScriptedAccount* live = account.get()) {
                field.Set(*live);
            }
            return platform::CompletedTask();
        };
    }
}

ScreenDriver::~ScreenDriver() {
    // The log outlives the engine, so that what its end logs stays off standard error.
    engine_.reset();
    log_.reset();
    // The server goes last, so it is still there for whatever the engine does while it ends.
    server_.Stop();
}

void ScreenDriver::ShipSettings(const ScreenOptions& options) {
    // Without a serverUrl the driver's own fake server is used; with one, the framework and the
    // game are both pointed there.
    const std::string base = options.serverUrl.empty() ? server_.baseUrl() : options.serverUrl;
    platform::Json framework = platform::Json::object();
    framework["OrvaneServerUrlLive"] = base;
    framework["useRemoteAssets"] = options.remoteAssets;
    // The path has to match the one the constructor gives the bundle store route.
    framework["RemoteAssetsRemoteBaseUrl"] = base + "/bundle-store";
    Override(*engine_, OrvaneLib::OrvaneLibSettings::kResourceName, framework);
    platform::Json game = platform::Json::object();
    game["arcadeHost"] = base;
    game["publisherHost"] = base;
    Override(*engine_, GameServerSettings::kResourceName, game);
}

void ScreenDriver::InstallServices() {
    OrvaneLib::InstallFrameworkServices();
    platform::GameObject& services = platform::GameObject::Create("Recording services");
    platform::Object::DontDestroyOnLoad(services);
    RecordingAnalytics& analytics = services.AddComponent<RecordingAnalytics>();
    analytics.onEvent = [this](std::string line) { Note("analytics " + line); };
    // Assigned after InstallFrameworkServices, so that this starter is the one that stands. It
    // gives the framework the recorder, whose events then reach the log as "analytics name
    // key=value".
    OrvaneLib::ManagerStarters::Installed().analytics =
        [recorder = platform::Ref<RecordingAnalytics>(analytics)](
            ManagerRef<OrvaneLib::IAnalyticsManager>& field,
            const ManagerStartContext& /*context*/) -> platform::Task<void> {
        if (RecordingAnalytics* live = recorder.get()) {
            field.Set(*live);
        }
        return platform::CompletedTask();
    };
}

void ScreenDriver::SetUpGameState() {
    // The game-wide singletons a run has from its first scene on.
    World::Instance();
    GameManager::Instance();
    SoundManager::Instance();
}

// Swaps the named step's starter for one that throws, so it must be called before start-up reaches
// that step. Names are matched exactly, and an unknown one throws here, which keeps a misspelt
// step from passing as a test of a failure.
void ScreenDriver::FailStartStep(std::string_view step) {
    OrvaneLib::ManagerStarters& starters = OrvaneLib::ManagerStarters::Installed();
    const std::string name(step);
    if (name == "RemoteAssets") {
        Failing(starters.remoteAssets, name);
    } else if (name == "Ads") {
        Failing(starters.ads, name);
    } else if (name == "Promotion") {
        Failing(starters.promotion, name);
    } else if (name == "Friends") {
        Failing(starters.friends, name);
    } else if (name == "Leaderboard") {
        Failing(starters.leaderboard, name);
    } else {
        throw std::invalid_argument("ScreenDriver cannot fail the start-up step " + name);
    }
}

void ScreenDriver::LeaveOutStartStep(std::string_view step) {
    if (step != "DataStore") {
        throw std::invalid_argument("ScreenDriver cannot leave out the start-up step " + std::string(step));
    }
    // The step completes but never sets its field, so start-up goes on with no data store manager,
    // unlike a failed step, which throws.
    OrvaneLib::ManagerStarters::Installed().dataStore =
        [](ManagerRef<OrvaneLib::IDataStoreManager>& /*field*/, const ManagerStartContext& /*context*/) {
            return platform::CompletedTask();
        };
}

void ScreenDriver::LoadScene(std::string_view name) {
    platform::SceneManager::LoadScene(name);
}

void ScreenDriver::At(std::int64_t frame, std::string label, std::function<void()> call) {
    log_->At(frame, std::move(label), std::move(call));
}

// The back control is the Escape key, held for the given number of frames from fromFrame.
void ScreenDriver::HoldBack(std::int64_t fromFrame, std::int64_t frames) {
    engine_->System<platform::InputSystem>().HoldKey(platform::KeyCode::Escape, fromFrame, frames);
}

platform::GameObject* ScreenDriver::Find(std::string_view path) {
    return platform::GameObject::Find(path);
}

bool ScreenDriver::Press(std::string_view path) {
    const bool pressed = platform::PressByName(path);
    // A press that hit nothing is noted too, so the log shows the attempt and its outcome.
    Note("press " + std::string(path) + (pressed ? "" : " (no effect)"));
    return pressed;
}

void ScreenDriver::Tap(platform::Vector2 point) {
    engine_->System<platform::PointerInput>().Tap(point);
}

void ScreenDriver::Swipe(platform::Vector2 from, platform::Vector2 to, int steps) {
    engine_->System<platform::PointerInput>().Drag(from, to, steps);
}

std::int64_t ScreenDriver::frame() const {
    return engine_->time().frameCount;
}

void ScreenDriver::Step() {
    // The frame about to run: with the counter at 41, the calls scripted for 42 and the bot's step
    // for 42 come first, then the engine runs the frame and the log observes the result. Observing
    // earlier would put a frame's changes one step late.
    const std::int64_t next = frame() + 1;
    log_->RunScript(next);
    bot_.Step(next);
    engine_->Step();
    log_->Observe();
}

void ScreenDriver::Run(int frames) {
    for (int i = 0; i < frames; ++i) {
        Step();
    }
}

// The condition is checked before each step and once after the last, so one that already holds
// costs no frame. The pause adds up: 1,000 steps take at least a tenth of a second.
bool ScreenDriver::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        Step();
        // Replies from the fake server's socket arrive in real time.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return condition();
}

bool ScreenDriver::RunUntilScene(std::string_view name, int maxFrames) {
    return RunUntil([name] { return platform::SceneManager::GetActiveScene().name() == name; }, maxFrames);
}

bool ScreenDriver::RunUntilLogged(const std::string& text, int maxFrames) {
    // Searches the whole log and not just new lines, so a text logged before this call ends it at
    // once. Capturing by reference is fine because RunUntil is done with the condition when it
    // returns.
    return RunUntil([this, &text] { return !log_->Lines(text).empty(); }, maxFrames);
}

}  // namespace campz::test
