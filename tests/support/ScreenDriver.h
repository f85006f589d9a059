#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/math/Vector2.h"
#include "platform/random/RandomSource.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clock.h"
#include "tests/support/BattleBot.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/FrameLog.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/ScriptedAccount.h"
#include "tests/support/TempDir.h"
#include "tools/fake_server/FakeMailBox.h"
#include "tools/fake_server/FakeUserDataRoute.h"

namespace campz::test {

// What a screen test changes about the app it drives.
struct ScreenOptions {
    // The account manager is a ScriptedAccount (the test scripts the login); otherwise the real one signs
    // in against the fake server.
    bool scriptedAccount = true;
    // The remote-asset manager starts against the fake server's bundle store, which serves this folder
    // (the app's remote folder is "0.1.0/bundles/0/live" in it); none: the store answers 404.
    bool remoteAssets = false;
    std::filesystem::path bundleStore;
    std::uint32_t seed = 1;
    // The game server, the arcade host and the publisher's API at this address (a dev server the test
    // runs) in place of the fake server's.
    std::string serverUrl;
    // The app's data folder, for a run that goes on from an earlier one's; none: a fresh folder of the
    // driver's own.
    std::filesystem::path dataDir;
};

// The app run headless for the screens built in code: its own engine on the manual clock (1/60 s a
// frame) and data folder, the real framework start-up against a fake game server (sign-in, clock, mail,
// the save endpoint) with a recording analytics manager, the game state, and the scenes: the title scene,
// the story intro (with its lobby copy), the first-weapon screen and an empty stand-in of the lobby
// ("Lobby Main"), which a later screen replaces. The intro's page clips are the test's to register.
//
// The script runs calls by frame; inputs are the player's: a press of a named button (honouring
// active, interactable and whatever lies in front), a tap, a swipe and the back key held. Everything a
// player would notice goes into one frame-ordered log shared with the battle driver (FrameLog): scene
// loads with the loading screen's state, the loading flag, sounds, toasts, analytics, and the platform
// log's lines.
class ScreenDriver {
public:
    // The fake server's clock (Unix seconds), which its mail box dates its mails by.
    static constexpr std::int64_t kServerNow = 1'714'555'800;

    explicit ScreenDriver(ScreenOptions options = {});
    ScreenDriver(ScreenOptions options, std::unique_ptr<platform::RandomSource> random);
    ~ScreenDriver();
    ScreenDriver(const ScreenDriver&) = delete;
    ScreenDriver& operator=(const ScreenDriver&) = delete;

    platform::Engine& engine() { return *engine_; }
    platform::ManualClock& clock() { return static_cast<platform::ManualClock&>(engine_->clock()); }
    FakeGameServer& server() { return server_; }
    fake::FakeUserDataRoute& userData() { return userData_; }
    // The mails the fake server holds (its fixture's four at the start).
    fake::FakeMailBox& mailBox() { return *mailBox_; }
    // The scripted account manager; null with the real one.
    ScriptedAccount* account() { return account_.get(); }

    // The framework's start-up step (one of Managers::kStepNames) throws when its turn comes.
    void FailStartStep(std::string_view step);
    // The start-up's step leaves its manager out (the step itself succeeds): "DataStore".
    void LeaveOutStartStep(std::string_view step);

    // Loads a scene; its first frame runs on the next Step.
    void LoadScene(std::string_view name);

    // The script, by frame number (calls run just before that frame).
    void At(std::int64_t frame, std::string label, std::function<void()> call);
    void HoldBack(std::int64_t fromFrame, std::int64_t frames);

    // The player's touches, at once: a press of the button at the path ("Canvas_Title/btnStart"), true
    // when its click took effect; a tap at a screen point; a swipe in even steps.
    bool Press(std::string_view path);
    void Tap(platform::Vector2 point);
    void Swipe(platform::Vector2 from, platform::Vector2 to, int steps = 4);

    void Step();
    void Run(int frames);
    // Steps (with a little real time between frames, for the sockets) until the condition holds; false
    // when it did not within the limit.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 5'000);
    bool RunUntilScene(std::string_view name, int maxFrames = 5'000);
    bool RunUntilLogged(const std::string& text, int maxFrames = 5'000);
    std::int64_t frame() const;

    // The active object at the path, or null.
    static platform::GameObject* Find(std::string_view path);

    // The battle bot, which plays the battles the screens load once told when (bot().Play(frame)).
    BattleBot& bot() { return bot_; }

    const std::vector<std::string>& log() const { return log_->lines(); }
    std::vector<std::string> Lines(const std::string& text) const { return log_->Lines(text); }
    void Note(const std::string& line) { log_->Note(line); }

private:
    void ShipSettings(const ScreenOptions& options);
    void InstallServices();
    void SetUpGameState();

    FakeGameServer server_;
    fake::FakeUserDataRoute userData_;
    std::shared_ptr<fake::FakeMailBox> mailBox_;
    TempDir dataDir_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<FrameLog> log_;
    platform::Ref<ScriptedAccount> account_;
    BattleBot bot_;
};

}  // namespace campz::test
