/*
 * Turns the host app's answer, which arrives as a separate event, into the result of the task that
 * asked for the grant. GrantRewardAsync stores a completion in _resultTcs, makes the bridge call
 * and waits; _OnPromotionEvent decodes the JSON answer, ResultOf translates it and Finish hands it
 * to the waiting completion. Awake has to register the receiver before the first grant, or the
 * answer has nowhere to arrive. An empty _resultTcs means that no grant is waiting.
 */
#include "framework_services/promotion/PromotionToss.h"

#include <utility>

#include "framework_services/host_app/HostAppRequest.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/sdk/TossHostBridge.h"

namespace OrvaneLib {

namespace {

constexpr const char* kBridgeFailed = "The host app's promotion call failed";
constexpr const char* kFailedMessage = "Promotion failed";

platform::TossHostBridge& Bridge() {
    return platform::Engine::Current().System<platform::TossHostBridge>();
}

bool HasText(const std::optional<std::string>& text) {
    return text && !text->empty();
}

}  // namespace

void PromotionToss::Awake() {
    Bridge().RegisterReceiver(*this, kOnPromotionEvent,
                              [this](const std::string& json) { _OnPromotionEvent(json); });
}

platform::Task<IPromotionManager::PromotionResult> PromotionToss::GrantRewardAsync(std::string promotionCode,
                                                                                   std::int32_t amount) {
    // A completion that already has its result does not block the next grant.
    if (_resultTcs && !_resultTcs->IsCompleted()) {
        return platform::Task<PromotionResult>::FromResult(PromotionResult::Failed(kInProgress));
    }
    const platform::Completion<PromotionResult> result;
    // Stored before the bridge call, so an answer that arrives during the call already finds it.
    _resultTcs = result;
    if (const std::optional<std::string> failure = BridgeCallFailure(
            [&] {
                Bridge().AIT_GrantPromotionRewardForGame(gameObject().name(), kOnPromotionEvent,
                                                         promotionCode, amount);
            },
            kBridgeFailed)) {
        // The failed call ends through the same path as an answer, so the wait below finds its
        // result already set.
        Finish(PromotionResult::Failed(*failure));
    }
    const platform::Ref<PromotionToss> self(this);
    return WaitForHostResultAsync<PromotionResult>(
        self, result, PromotionResult::Failed(kTimeout),
        [self, result] {
            PromotionToss* live = self.get();
            // Lets go of this grant's own completion and no other: once Finish has emptied the
            // field, a new grant may have stored its completion there, and clearing that one would
            // lose its answer.
            if (live != nullptr && live->_resultTcs == result) {
                live->_resultTcs.reset();
            }
        },
        kOnPromotionEvent, kGrantTimeoutMs);
}

void PromotionToss::_OnPromotionEvent(const std::string& json) {
    // An empty text stands for an answer that went wrong and says nothing more.
    Finish(ResultOf(json.empty() ? std::optional<PromotionEvent>(PromotionEvent{})
                                 : platform::JsonDecodeText<PromotionEvent>(json)));
}

IPromotionManager::PromotionResult PromotionToss::ResultOf(const std::optional<PromotionEvent>& event) {
    if (!event) {
        return PromotionResult::Failed(kParseError);
    }
    // An empty error text counts as no error, so ok with type "success" and error "" is good. The
    // type "error" fails even when ok is true.
    const bool good = !HasText(event->error) && event->ok && event->type != kError;
    if (!good) {
        // The default event that stands for an empty text ends here: ok is false and error is
        // absent, so the result is "error".
        return PromotionResult::Failed(event->error.value_or(kError));
    }
    const std::optional<PromotionData>& data = event->data;
    if (event->type == "unsupported") {
        return PromotionResult::Failed("UNSUPPORTED_VERSION");
    }
    if (event->type == "success") {
        // Success depends on the key: an answer of type "success" with no data, or with an empty
        // key, becomes a failure.
        return data && HasText(data->key) ? PromotionResult::Success(*data->key)
                                          : PromotionResult::Failed("SUCCESS_WITHOUT_KEY");
    }
    if (event->type == "failed") {
        // The host's code is passed on with its message, or with the general message when it sent
        // none. Without a code the message is dropped too.
        return data && HasText(data->errorCode)
                   ? PromotionResult::Error(data->errorCode, data->message.value_or(kFailedMessage))
                   : PromotionResult::Failed("PROMOTION_FAILED");
    }
    return PromotionResult::Failed("UNKNOWN_RESULT");
}

void PromotionToss::Finish(const PromotionResult& result) {
    // An answer that comes after its grant has ended, with no new grant waiting, stops here.
    if (!_resultTcs) {
        return;
    }
    // Let go first: the answered caller may ask for the next grant at once.
    platform::Completion<PromotionResult> waiting = *std::exchange(_resultTcs, std::nullopt);
    waiting.TrySetResult(result);
}

}  // namespace OrvaneLib
