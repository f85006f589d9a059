/*
 * Turns each bridge function into one entry in the call log and, when the build target is the host
 * app, into the next scripted reply for that function. The functions pack their arguments into
 * strings and go through Call, which records, then throws or queues the reply's answers for the
 * named receiver. Replies wait in one queue per function name, so the name given to Script must
 * match exactly the one the function passes to Call.
 */
#include "platform/sdk/TossHostBridge.h"

#include <stdexcept>
#include <utility>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/device/UrlOpener.h"

namespace platform {

namespace {

// Object first, then method, as in HostCallbackTarget; two swapped strings would still compile.
HostCallbackTarget Receiver(std::string goName, std::string method) {
    return {std::move(goName), std::move(method)};
}

}  // namespace

TossHostBridge::TossHostBridge(Engine& engine)
    : engine_(engine), receivers_("[TossHostBridge]", engine.mainQueue()) {}

void TossHostBridge::AIT_LoadInterstitial(std::string goName, std::string method, std::string adUnitId) {
    Call("AIT_LoadInterstitial", Receiver(std::move(goName), std::move(method)), {std::move(adUnitId)});
}

void TossHostBridge::AIT_LoadRewarded(std::string goName, std::string method, std::string adUnitId) {
    Call("AIT_LoadRewarded", Receiver(std::move(goName), std::move(method)), {std::move(adUnitId)});
}

void TossHostBridge::AIT_EnsureAndShowInterstitial(std::string goName, std::string method,
                                                   std::string adUnitId) {
    Call("AIT_EnsureAndShowInterstitial", Receiver(std::move(goName), std::move(method)),
         {std::move(adUnitId)});
}

void TossHostBridge::AIT_EnsureAndShowRewarded(std::string goName, std::string method, std::string adUnitId) {
    Call("AIT_EnsureAndShowRewarded", Receiver(std::move(goName), std::move(method)), {std::move(adUnitId)});
}

void TossHostBridge::AIT_SetClipboardText(std::string goName, std::string method, std::string text) {
    Call("AIT_SetClipboardText", Receiver(std::move(goName), std::move(method)), {std::move(text)});
}

void TossHostBridge::AIT_GetPlatformOS(std::string goName, std::string method) {
    Call("AIT_GetPlatformOS", Receiver(std::move(goName), std::move(method)));
}

void TossHostBridge::AIT_SetScreenAwakeMode(std::string goName, std::string method, bool enabled) {
    // The log holds arguments as strings only, so the flag is recorded as text.
    Call("AIT_SetScreenAwakeMode", Receiver(std::move(goName), std::move(method)),
         {enabled ? "true" : "false"});
}

void TossHostBridge::AIT_GetSafeArea(std::string goName, std::string method) {
    Call("AIT_GetSafeArea", Receiver(std::move(goName), std::move(method)));
}

void TossHostBridge::AIT_InitSafeAreaWatcher(std::string goName, std::string method) {
    Call("AIT_InitSafeAreaWatcher", Receiver(std::move(goName), std::move(method)));
}

void TossHostBridge::AIT_OpenGameCenterLeaderboard(std::string goName, std::string method) {
    Call("AIT_OpenGameCenterLeaderboard", Receiver(std::move(goName), std::move(method)));
}

void TossHostBridge::AIT_SubmitGameCenterLeaderBoardScore(std::string goName, std::string method,
                                                          std::string score) {
    // The score is already text and is passed on unparsed, so the log shows just what the caller
    // sent.
    Call("AIT_SubmitGameCenterLeaderBoardScore", Receiver(std::move(goName), std::move(method)),
         {std::move(score)});
}

void TossHostBridge::AIT_StartContactsViral(std::string goName, std::string method, std::string moduleId) {
    Call("AIT_StartContactsViral", Receiver(std::move(goName), std::move(method)), {std::move(moduleId)});
}

void TossHostBridge::AIT_GrantPromotionRewardForGame(std::string goName, std::string method,
                                                     std::string promotionCode, std::int32_t amount) {
    // The amount follows the code as decimal text: "A" and 50 are recorded as "A", "50".
    Call("AIT_GrantPromotionRewardForGame", Receiver(std::move(goName), std::move(method)),
         {std::move(promotionCode), std::to_string(amount)});
}

void TossHostBridge::AIT_OpenURL(std::string url) {
    // Copied, not moved, as the address is used again below. A scripted failure throws here, and
    // then nothing is opened.
    Call("AIT_OpenURL", std::nullopt, {url});
    if (url.empty()) {
        return;
    }
    if (!engine_.System<UrlOpener>().Open(url)) {
        Log::Info("[TossHostBridge] Nothing on this machine opens addresses; an address was not opened");
    }
}

void TossHostBridge::AIT_CloseView() {
    // Comes before Quit, so a scripted failure leaves the application running.
    Call("AIT_CloseView", std::nullopt);
    engine_.application().Quit();
}

void TossHostBridge::AIT_SetLandscape() {
    // With no receiver named, a scripted reply can do no more than make this call throw.
    Call("AIT_SetLandscape", std::nullopt);
}

void TossHostBridge::AIT_SetPortrait() {
    Call("AIT_SetPortrait", std::nullopt);
}

void TossHostBridge::AIT_StartObserveVisibility(std::string goName, std::string method) {
    Call("AIT_StartObserveVisibility", Receiver(std::move(goName), std::move(method)));
}

void TossHostBridge::AIT_GetUserKeyForGame(std::string goName, std::string methodName) {
    Call("AIT_GetUserKeyForGame", Receiver(std::move(goName), std::move(methodName)));
}

void TossHostBridge::RegisterReceiver(Component& owner, std::string methodName,
                                      NamedReceivers::Receiver receiver) {
    receivers_.Register(owner, std::move(methodName), std::move(receiver));
}

// Replies add up: after two for AIT_GetSafeArea, the first call takes the first, the second call
// the second, and a third gets no answer.
void TossHostBridge::Script(std::string function, TossHostReply reply) {
    scripted_[std::move(function)].push_back(std::move(reply));
}

// Bypasses Call, so nothing is recorded and the build target is not checked. Suits answers that no
// single call asked for, such as repeated ones to a watcher.
void TossHostBridge::Send(HostCallbackTarget receiver, std::string json) {
    receivers_.Send(std::move(receiver), std::move(json));
}

// Returns copies, so the result stays valid while further calls are logged.
std::vector<TossHostCall> TossHostBridge::CallsOf(std::string_view function) const {
    std::vector<TossHostCall> found;
    for (const TossHostCall& call : calls_.entries()) {
        if (call.function == function) {
            found.push_back(call);
        }
    }
    return found;
}

// Read afresh on each call rather than stored at construction.
bool TossHostBridge::OnHostApp() const {
    return engine_.application().target() == BuildTarget::HostApp;
}

void TossHostBridge::Call(std::string function, std::optional<HostCallbackTarget> receiver,
                          std::vector<std::string> arguments) {
    // Recorded before the target check, so calls on other targets are logged too. The name and
    // receiver are copied because both are used again below.
    calls_.Add({function, receiver, std::move(arguments)});
    if (!OnHostApp()) {
        return;
    }
    const auto script = scripted_.find(function);
    // A used-up queue stays in the map as an empty deque, so both tests are needed.
    if (script == scripted_.end() || script->second.empty()) {
        return;
    }
    // Taken off the queue before the failure check, so a failing reply is spent as well and the
    // next call gets the one after it.
    TossHostReply reply = std::move(script->second.front());
    script->second.pop_front();
    if (reply.fails) {
        throw std::runtime_error("The host app failed " + function);
    }
    if (!receiver) {
        return;
    }
    // Each answer is posted separately and its receiver looked up anew on delivery, so an owner
    // destroyed after the first answer misses the rest.
    for (std::string& answer : reply.answers) {
        receivers_.Send(*receiver, std::move(answer));
    }
}

}  // namespace platform
