#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BoundedLog.h"
#include "platform/EngineSystem.h"
#include "platform/sdk/NamedReceivers.h"

namespace platform {

class Component;
class Engine;

// One call of a bridge function as the bridge received it.
struct TossHostCall {
    std::string function;
    // The receiver the call named, for the functions the host answers.
    std::optional<HostCallbackTarget> receiver;
    // The other arguments in their order, as texts: booleans "true" or "false", numbers in decimal.
    std::vector<std::string> arguments;
};

// How the host takes the next call of one function.
struct TossHostReply {
    // JSON texts sent to the receiver the call named, in this order, in a later frame. None: the host
    // stays silent.
    std::vector<std::string> answers;
    // The call throws std::runtime_error instead (and nothing is answered).
    bool fails = false;
};

// The bridge to the Toss host app: the functions the host supplies, whose answers come back as JSON
// texts to a named method of a named object (see NamedReceivers; the components that take answers
// register their methods here). Every call is recorded with its arguments.
//
// Off the host-app target there is no host: AIT_OpenURL opens a non-empty address with the platform's
// opener, AIT_CloseView quits the app, and every other function does nothing. On the host-app target
// the bridge plays the host as a test scripts it (Script, Send): per call one answer, several, or none,
// or a throw; unscripted calls stay unanswered, as a host that never answers would leave them. The
// host opens addresses and closes the view as the platform would.
class TossHostBridge final : public EngineSystem {
public:
    explicit TossHostBridge(Engine& engine);
    void Step(FramePhase /*phase*/) override {}

    // Adverts, answered with advert events to `method`.
    void AIT_LoadInterstitial(std::string goName, std::string method, std::string adUnitId);
    void AIT_LoadRewarded(std::string goName, std::string method, std::string adUnitId);
    void AIT_EnsureAndShowInterstitial(std::string goName, std::string method, std::string adUnitId);
    void AIT_EnsureAndShowRewarded(std::string goName, std::string method, std::string adUnitId);
    // Device utilities.
    void AIT_SetClipboardText(std::string goName, std::string method, std::string text);
    void AIT_GetPlatformOS(std::string goName, std::string method);
    void AIT_SetScreenAwakeMode(std::string goName, std::string method, bool enabled);
    // The current safe area, answered once.
    void AIT_GetSafeArea(std::string goName, std::string method);
    // Changes of the safe area, answered each time it changes.
    void AIT_InitSafeAreaWatcher(std::string goName, std::string method);
    // Leaderboard, friend invitations and promotions.
    void AIT_OpenGameCenterLeaderboard(std::string goName, std::string method);
    void AIT_SubmitGameCenterLeaderBoardScore(std::string goName, std::string method, std::string score);
    void AIT_StartContactsViral(std::string goName, std::string method, std::string moduleId);
    void AIT_GrantPromotionRewardForGame(std::string goName, std::string method, std::string promotionCode,
                                         std::int32_t amount);
    // Unanswered.
    void AIT_OpenURL(std::string url);
    void AIT_CloseView();
    void AIT_SetLandscape();
    void AIT_SetPortrait();
    // The page's visibility messages, sent to `method` whenever the page is shown or hidden.
    void AIT_StartObserveVisibility(std::string goName, std::string method);
    // The game user key ({"hash", "error"}).
    void AIT_GetUserKeyForGame(std::string goName, std::string methodName);

    // `methodName` of the owner's object takes the host's answers from now on.
    void RegisterReceiver(Component& owner, std::string methodName, NamedReceivers::Receiver receiver);

    // The host's way with the next call of `function` ("AIT_GetPlatformOS"); replies queue per function
    // and each call takes the oldest. Read on the host-app target only.
    void Script(std::string function, TossHostReply reply);
    // The host sends an answer of its own accord (a late one, a change the watcher reports): delivered
    // in a later frame, on any target.
    void Send(HostCallbackTarget receiver, std::string json);

    const BoundedLog<TossHostCall>& calls() const { return calls_; }
    // The recorded calls of one function, oldest first.
    std::vector<TossHostCall> CallsOf(std::string_view function) const;

private:
    // Records the call and, on the host-app target, plays the scripted reply.
    void Call(std::string function, std::optional<HostCallbackTarget> receiver,
              std::vector<std::string> arguments = {});
    bool OnHostApp() const;

    Engine& engine_;
    NamedReceivers receivers_;
    std::map<std::string, std::deque<TossHostReply>, std::less<>> scripted_;
    BoundedLog<TossHostCall> calls_;
};

}  // namespace platform
