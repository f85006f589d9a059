#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/tasks/Task.h"

// The player's hands in a run without a screen: it taps through the story intro's pages, picks the first
// gun and presses OK on the first-weapon screen, and once "Lobby Main" has run its entry sequence (and,
// while the tutorial is not over, its hand shows) it ends the run: the world saved, a regular upload
// awaited (skipped offline), the server event log flushed and the quit. It presses only named buttons
// that are shown, interactable and not covered, as a finger would; the screens know nothing of it.
//
// It says what happens, one line a step: the framework's start, the login (its type, whether a token
// came, the uid masked), where the world came from, each scene as it becomes active with the loading
// screen's state, each press, each "tutorial_step" event, the upload's outcome and the quit. A road that
// does not reach the lobby within kRoadSeconds, or a framework that did not start (nothing of the run
// can be kept then), ends the run as failed.
class HeadlessPlayer : public platform::Behaviour {
public:
    using Report = std::function<void(const std::string& line)>;

    static constexpr float kTapSeconds = 0.4f;
    static constexpr float kPressSeconds = 0.25f;
    // How long the lobby is given to show the tutorial's hand, and the events time to be delivered after.
    static constexpr float kHandSeconds = 10.f;
    static constexpr float kSettleSeconds = 0.5f;
    static constexpr double kRoadSeconds = 120.0;
    static constexpr const char* kGunPath = "Canvas_GunSelect/FirstGunControl/content/Gun_0/btnSelect";
    static constexpr const char* kGunOkPath = "Canvas_GunSelect/FirstGunControl/PanelFindPlayer/btnOK";

    // A persistent player reporting to the callback.
    static HeadlessPlayer& Create(Report report);

    // Whether the run reached its end at the lobby with the framework started; none while it goes on.
    std::optional<bool> outcome() const { return outcome_; }

protected:
    void Update() override;

private:
    void WatchFramework();
    void WatchScene();
    void WatchTutorialEvents();
    void LeaveTitle();
    void PlayIntro();
    void PickFirstGun();
    void WaitInLobby();
    bool PressWhenDue(const char* path);
    void End(bool reachedLobby);

    Report report_;
    std::string scene_;
    bool frameworkSeen_ = false;
    bool hadAccount_ = false;
    bool deviceHadWorld_ = false;
    bool titleLeft_ = false;
    bool gunPicked_ = false;
    bool gunTaken_ = false;
    double nextTouch_ = 0.0;
    std::optional<double> lobbyReadyAt_;
    bool handReported_ = false;
    double handAt_ = 0.0;
    std::size_t tutorialEventsSeen_ = 0;
    std::optional<bool> outcome_;
    platform::Task<void> ending_;
};
