/*
 * Runs one invitation at a time through the host app's bridge. InviteAsync stores a completion and
 * calls the host; the host's events arrive at _OnContactsViralEvent, which either remembers a
 * reward offer or ends the invitation. Closing events, failures and the timeout all pass through
 * End, which raises the result and then settles the completion. The remembered reward lasts from
 * the offer to the closing event, where it is joined with the invited count.
 */
#include "framework_services/friends/FriendsToss.h"

#include <utility>

#include "framework_services/host_app/HostAppRequest.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/sdk/TossHostBridge.h"

namespace OrvaneLib {

namespace {

constexpr std::string_view kSendViral = "sendViral";
constexpr const char* kBridgeFailed = "The host app's invitation call failed";

platform::TossHostBridge& Bridge() {
    return platform::Engine::Current().System<platform::TossHostBridge>();
}

// An event that reports no error and says it went well.
bool IsGood(const FriendsToss::ContactsViralEvent& event) {
    // The kError type counts as a failure even when `ok` is true and no error text is given.
    return (!event.error || event.error->empty()) && event.ok && event.type != FriendsToss::kError;
}

}  // namespace

void FriendsToss::Awake() {
    Bridge().RegisterReceiver(*this, kOnContactsViralEvent,
                              [this](const std::string& json) { _OnContactsViralEvent(json); });
}

platform::Task<IFriendsManager::InvitationResult> FriendsToss::InviteAsync(std::string moduleId) {
    if (_resultTcs && !_resultTcs->IsCompleted()) {
        return platform::Task<InvitationResult>::FromResult(InvitationResult::Failed(kInviting));
    }
    // Cleared before the host is called, so an earlier invitation's offer cannot show up in this
    // one's result.
    _rewardAmount = 0;
    _rewardUnit = std::string();
    const platform::Completion<InvitationResult> result;
    // Stored before the call, so an event that arrives during it already finds the invitation
    // running.
    _resultTcs = result;
    if (const std::optional<std::string> failure = BridgeCallFailure(
            [&] { Bridge().AIT_StartContactsViral(gameObject().name(), kOnContactsViralEvent, moduleId); },
            kBridgeFailed)) {
        // This settles `result`, so the wait below begins with its answer already there.
        End(InvitationResult::Failed(*failure));
    }
    const platform::Ref<FriendsToss> self(this);
    return WaitForHostResultAsync<InvitationResult>(
        self, result, InvitationResult::Failed(kTimeout),
        [self, result] {
            FriendsToss* live = self.get();
            // Comparing the completions keeps an old timeout from ending a newer invitation that
            // has since taken the member.
            if (live != nullptr && live->_resultTcs == result) {
                live->End(InvitationResult::Failed(kTimeout));
            }
        },
        kOnContactsViralEvent, kInvitationTimeoutMs);
}

void FriendsToss::_OnContactsViralEvent(const std::string& json) {
    // An empty text stands for an event that went wrong and says nothing more.
    const std::optional<ContactsViralEvent> event =
        json.empty() ? std::optional<ContactsViralEvent>(ContactsViralEvent{})
                     : platform::JsonDecodeText<ContactsViralEvent>(json);
    if (!event) {
        End(InvitationResult::Failed(kParseError));
        return;
    }
    if (!IsGood(*event)) {
        End(InvitationResult::Failed(event->error.value_or(kError)));
        return;
    }
    if (event->type == kSendViral) {
        // An offer ends nothing: it replaces the previous one and leaves the completion waiting.
        _rewardUnit = event->data ? event->data->rewardUnit : std::nullopt;
        _rewardAmount = event->data ? event->data->rewardAmount : 0;
        return;
    }
    // After an offer of 100 "coins", a closing event with sentRewardsCount 3 gives Closed(100, 3,
    // "coins"); without data the count is 0.
    const std::int32_t invited = event->data ? event->data->sentRewardsCount : 0;
    End(InvitationResult::Closed(_rewardAmount, invited, _rewardUnit));
}

void FriendsToss::End(const InvitationResult& result) {
    // Raised even with no invitation running, so handlers also hear late events. A running
    // invitation is still stored at this point, so a handler that calls InviteAsync is answered
    // kInviting.
    onInvitationResult_.InvokeGuarded([] { return "[FriendsToss] An invitation result handler"; }, result);
    if (!_resultTcs) {
        return;
    }
    // Let go first: the answered caller may start the next invitation at once.
    platform::Completion<InvitationResult> running = *std::exchange(_resultTcs, std::nullopt);
    running.TrySetResult(result);
}

}  // namespace OrvaneLib
