/*
 * Drives the game from the title to the lobby by polling once a frame. Update first lets the
 * watchers report what changed, then, until an outcome is set, does the one thing that the active
 * scene calls for: tap, press or wait. Taps and presses share nextTouch_, so they keep a minimum
 * distance in time. Both the time limit and the lobby lead to End, which fixes the outcome and
 * starts the closing coroutine that saves, uploads and quits.
 */
#include "app/HeadlessPlayer.h"

#include <string_view>
#include <utility>
#include <vector>

#include "framework/Managers.h"
#include "framework/account/AccountManager.h"
#include "framework/interfaces/IAccountManager.h"
#include "framework/interfaces/INetworkManager.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/loading/GameManager.h"
#include "game_state/loading/PanelLoading.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/time/Time.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/PressByName.h"
#include "title_lobby/intro/GunSelectScene.h"
#include "title_lobby/intro/SynopsisScene.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/LobbyMainScene.h"
#include "title_lobby/title/StartScene.h"
#include "title_lobby/tutorial/TutotialHand.h"

namespace {

using OrvaneLib::Managers;
using UploadOutcome = UserGameDataStore::UploadOutcome;

bool HasBearerToken() {
    const OrvaneLib::IAccountManager* account = Managers::Account();
    return account != nullptr && account->HasBearerToken();
}

bool LoadingScreenOn() {
    const GameManager* manager = GameManager::ExistingInstance();
    const PanelLoading* loading = manager != nullptr ? manager->_PanelLoading.get() : nullptr;
    // The panel may have been destroyed while PanelLoading still refers to it, so alive() comes
    // before the access. A missing link in this chain reads as "off".
    return loading != nullptr && loading->loadingPanel.alive() && loading->loadingPanel->activeInHierarchy();
}

// Whether the device holds a save with a world in it; read before the title loads the game state.
bool DeviceHasWorld() {
    UserGameDataStore* store = UserGameDataStore::Instance();
    return store != nullptr && store->LoadLocal() && store->Current && store->Current->worldData;
}

bool HandShown() {
    const TutotialHand* hand = platform::Object::FindFirstObjectByType<TutotialHand>();
    return hand != nullptr && hand->IsShown();
}

std::string UploadText(UploadOutcome outcome) {
    switch (outcome) {
        case UploadOutcome::Accepted:
            return "upload: accepted by the server";
        case UploadOutcome::Failed:
            return "upload: failed; the save stays marked for the next upload";
        case UploadOutcome::NotSent:
            break;
    }
    return "upload: nothing sent";
}

std::string ParameterOf(const platform::AnalyticsSdkEvent& event, std::string_view name) {
    for (const platform::AnalyticsSdkParameter& parameter : event.parameters) {
        // The first parameter of that name wins; without a match the caller gets empty text, and
        // the report line just has a gap there.
        if (parameter.name == name) {
            return parameter.value;
        }
    }
    return "";
}

// The end of the run: the world saved, a regular upload awaited when auto-save is on, the server event
// log flushed, then the quit, whose handlers save every section once more.
platform::Task<void> EndRunAsync(HeadlessPlayer::Report report) {
    // Saved first, so that the upload below follows a save of the world as the run left it.
    World::Instance()->SaveData();
    if (UserGameDataStore::_IsSaveReady()) {
        platform::Task<UploadOutcome> upload = UserGameDataStore::Instance()->_FlushToServerAsRegular();
        const UploadOutcome outcome = co_await upload;
        report(UploadText(outcome));
    } else {
        report(HasBearerToken() ? "upload skipped: auto-save is off" : "upload skipped: offline");
    }
    if (ServerEventLogger* logger = ServerEventLogger::ExistingInstance()) {
        platform::Task<void> flush = logger->FlushAllAsync();
        co_await flush;
    }
    // The pointer from before the flush is not used again after the wait; a missing logger counts
    // as 0 events.
    const ServerEventLogger* logger = ServerEventLogger::ExistingInstance();
    report("event log: " + std::to_string(logger != nullptr ? logger->QueuedCount() : 0) +
           " events left after the flush");
    report("quit");
    platform::Engine::Current().application().Quit();
}

}  // namespace

HeadlessPlayer& HeadlessPlayer::Create(Report report) {
    platform::GameObject& holder = platform::GameObject::Create("HeadlessPlayer");
    // The holder is inactive while the component is added, so Update cannot run before report_ is
    // set. Calling an empty std::function would throw.
    holder.SetActive(false);
    // The player has to outlive the change from the title to the intro and the lobby, since it
    // follows the run across scenes.
    platform::Object::DontDestroyOnLoad(holder);
    HeadlessPlayer& player = holder.AddComponent<HeadlessPlayer>();
    player.report_ = std::move(report);
    holder.SetActive(true);
    return player;
}

void HeadlessPlayer::Update() {
    // The framework is looked at before the scene, because WatchScene may call LeaveTitle, which
    // reads the flags set here. A start noticed in the very frame the title leaves still counts.
    WatchFramework();
    WatchScene();
    WatchTutorialEvents();
    // The watchers above go on during the ending, so late events are still reported, but there are
    // no more touches and End is not entered a second time.
    if (outcome_) {
        return;
    }
    // Measured from the start of the program and not from Create, so time spent before the player
    // existed counts towards the 120 seconds.
    if (platform::Time::realtimeSinceStartup() > kRoadSeconds) {
        report_("the road stopped in " + scene_ + " before the lobby");
        End(false);
        return;
    }
    if (scene_ == SynopsisScene::kName) {
        PlayIntro();
    } else if (scene_ == GunSelectScene::kName) {
        PickFirstGun();
    } else if (scene_ == LobbyMainScene::kName) {
        WaitInLobby();
    }
}

void HeadlessPlayer::WatchFramework() {
    const Managers* managers = Managers::ExistingInstance();
    // Passes once: the flag shuts the block after the first frame in which the managers are
    // initialized.
    if (frameworkSeen_ || managers == nullptr || !managers->_isInit) {
        return;
    }
    frameworkSeen_ = true;
    const OrvaneLib::IAccountManager* account = Managers::Account();
    // Kept now because by the time LeaveTitle reports the login, the UID may belong to an account
    // made in this run.
    hadAccount_ = account != nullptr && !account->UID().empty();
    deviceHadWorld_ = DeviceHasWorld();
    const OrvaneLib::INetworkManager* network = Managers::Network();
    report_("framework started: " + std::to_string(std::size(Managers::kStepNames)) + " managers, server " +
            (network != nullptr ? network->BaseUrl() : std::string("none")));
}

void HeadlessPlayer::WatchScene() {
    const std::string active = platform::SceneManager::GetActiveScene().name();
    // A change is told by name alone. scene_ starts empty, so the first named scene is reported
    // too.
    if (active == scene_) {
        return;
    }
    // scene_ still holds the scene being left, so this check has to come before the assignment
    // below.
    if (scene_ == StartScene::kName && !titleLeft_) {
        LeaveTitle();
    }
    scene_ = active;
    // Gives the new scene 0.4 seconds before the first touch, whatever was due in the old one.
    nextTouch_ = platform::Time::unscaledTime() + kTapSeconds;
    report_("scene " + active + " (loading screen " + (LoadingScreenOn() ? "on" : "off") + ")");
}

// The title's start-up sequence is through once it leaves: the login and the game state are settled.
void HeadlessPlayer::LeaveTitle() {
    titleLeft_ = true;
    if (!frameworkSeen_) {
        // The title goes on without the framework, but nothing of the run can be kept: the run fails.
        report_("framework start failed: the title goes on with what the device holds");
    }
    const OrvaneLib::IAccountManager* account = Managers::Account();
    const std::string type =
        account != nullptr ? OrvaneLib::LoginTypeName(account->LinkedLoginType()) : std::string("none");
    if (HasBearerToken()) {
        // The account is not null here, since HasBearerToken has already ruled that out.
        report_("login (" + type + "): " + (hadAccount_ ? "the stored account" : "a new account") +
                ", a token came, uid " + OrvaneLib::AccountManager::Mask(account->UID(), 4));
    } else {
        report_("login (" + type + "): no token, the device's data only");
    }
    const MgrNetwork* network = MgrNetwork::ExistingInstance();
    // The server's copy is named first even if the device held a world as well; deviceHadWorld_
    // dates from the framework's start, before the game state was loaded.
    const char* source = network != nullptr && network->serverCopyTaken()
                             ? "the server"
                             : (deviceHadWorld_ ? "the device" : "new");
    const World& world = *World::Instance();
    report_(std::string("world from ") + source + ": day " + std::to_string(world.CountDay()) +
            ", survivors " + std::to_string(world.listPlayer.size()) + ", tutorial " +
            std::to_string(MgrTutorial::Instance()->indexTutorial));
}

void HeadlessPlayer::WatchTutorialEvents() {
    const platform::AnalyticsSdk& sdk = platform::Engine::Current().System<platform::AnalyticsSdk>();
    // Compares counts first, so the event list is walked only in frames that bring a new tutorial
    // step.
    if (sdk.EventCount("tutorial_step") == tutorialEventsSeen_) {
        return;
    }
    std::size_t seen = 0;
    for (const platform::AnalyticsSdkEvent& event : sdk.Events()) {
        if (event.name != "tutorial_step") {
            continue;
        }
        // Skips the steps already told by counting them off: with 2 seen and 4 in the list, the
        // third and fourth are reported and the count becomes 4.
        if (++seen > tutorialEventsSeen_) {
            report_("tutorial_step " + ParameterOf(event, "step") + " " + ParameterOf(event, "step_name"));
        }
    }
    tutorialEventsSeen_ = seen;
}

void HeadlessPlayer::PlayIntro() {
    const double now = platform::Time::unscaledTime();
    if (now < nextTouch_) {
        return;
    }
    // Counted from this frame and not from the time the tap was due, so a slow frame causes no
    // burst: a tap due at 10.0 but made at 10.3 puts the next one at 10.7.
    nextTouch_ = now + kTapSeconds;
    platform::PointerInput& pointer = platform::PointerInput::Current();
    // The size is asked for at each tap, so the tap lands in the middle even after the screen size
    // has changed.
    const platform::Vector2 size = pointer.screenSize();
    pointer.Tap({size.x / 2.f, size.y / 2.f});
}

void HeadlessPlayer::PickFirstGun() {
    // The gun comes strictly before OK. Each flag is set by a press that was taken, so a button
    // that is not ready yet is tried again, and once both are set the scene is left alone.
    if (!gunPicked_) {
        gunPicked_ = PressWhenDue(kGunPath);
    } else if (!gunTaken_) {
        gunTaken_ = PressWhenDue(kGunOkPath);
    }
}

bool HeadlessPlayer::PressWhenDue(const char* path) {
    const double now = platform::Time::unscaledTime();
    if (now < nextTouch_) {
        return false;
    }
    // Moved on before the outcome is known, so failed tries are also 0.25 seconds apart. Only a
    // press that was taken is reported.
    nextTouch_ = now + kPressSeconds;
    const bool pressed = platform::PressByName(path);
    if (pressed) {
        report_(std::string("press ") + path);
    }
    return pressed;
}

// The entry sequence has run once the lobby's data is set; a tutorial still going on then places its
// hand. The events of the last step get a moment to be delivered before the end.
void HeadlessPlayer::WaitInLobby() {
    const LobbyController* lobby = LobbyController::Instance();
    if (lobby == nullptr || !lobby->_bInit) {
        return;
    }
    const double now = platform::Time::unscaledTime();
    // Set once, in the first frame in which the lobby is ready; the optional keeps "not yet" apart
    // from a time of zero.
    if (!lobbyReadyAt_) {
        lobbyReadyAt_ = now;
    }
    const bool tutorialOn = MgrTutorial::Instance()->indexTutorial < MgrTutorial::kTutorialOver;
    // With the lobby ready at 30.0, the hand has until 40.0 to show. After that the run ends,
    // still counted as having reached the lobby, since the road there was completed.
    if (tutorialOn && !HandShown()) {
        if (now - *lobbyReadyAt_ < kHandSeconds) {
            return;
        }
        report_("the tutorial's hand did not show");
        End(true);
        return;
    }
    // Starts the settling time once: when the hand is first seen, or at once when the tutorial is
    // over and there is no hand to wait for. With handAt_ at 31.0 the run ends from 31.5 on.
    if (!handReported_) {
        handReported_ = true;
        handAt_ = now;
        if (tutorialOn) {
            report_("the tutorial's hand shows (step " +
                    std::to_string(MgrTutorial::Instance()->indexTutorial) + ")");
        }
    }
    if (now - handAt_ >= kSettleSeconds) {
        End(true);
    }
}

void HeadlessPlayer::End(bool reachedLobby) {
    // Reaching the lobby is not enough: without a framework start seen on the way the outcome is
    // false. It is set before the save and upload are done, so a caller can read it while the
    // ending still runs.
    outcome_ = reachedLobby && frameworkSeen_;
    // End is called from Update, which cannot await, so the task is kept in a member. The callback
    // is passed by value and the coroutine has its own copy.
    ending_ = EndRunAsync(report_);
}
