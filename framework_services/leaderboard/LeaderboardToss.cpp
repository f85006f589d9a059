/*
 * Turns the host's callback answers into awaitable bools. Awake registers the two receivers, which
 * has to happen before a request names one of them to the bridge. Each request then waits on its
 * own pending field, which the matching receiver fills from the host's JSON.
 */
#include "framework_services/leaderboard/LeaderboardToss.h"

#include <utility>

#include "framework_services/host_app/HostAppRequest.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/sdk/TossHostBridge.h"

namespace OrvaneLib {

namespace {

constexpr std::string_view kSuccess = "SUCCESS";

platform::TossHostBridge& Bridge() {
    return platform::Engine::Current().System<platform::TossHostBridge>();
}

}  // namespace

void LeaderboardToss::Awake() {
    platform::TossHostBridge& bridge = Bridge();
    bridge.RegisterReceiver(*this, kOnOpenLeaderboard,
                            [this](const std::string& json) { _OnOpenLeaderboard(json); });
    bridge.RegisterReceiver(*this, kOnSubmitScore, [this](const std::string& json) { _OnSubmitScore(json); });
}

platform::Task<bool> LeaderboardToss::OpenAsync() {
    // The null busy mark means an overlapping call is not refused: it would clear and share the
    // same pending field.
    return HostAppRequestAsync<LeaderboardToss, bool>(
        platform::Ref<LeaderboardToss>(this), &LeaderboardToss::_pendingOpenOk, nullptr,
        [name = gameObject().name()] { Bridge().AIT_OpenGameCenterLeaderboard(name, kOnOpenLeaderboard); },
        false, kOnOpenLeaderboard);
}

platform::Task<bool> LeaderboardToss::SubmitScoreAsync(std::string score) {
    return HostAppRequestAsync<LeaderboardToss, bool>(
        platform::Ref<LeaderboardToss>(this), &LeaderboardToss::_pendingSubmitOk, nullptr,
        [name = gameObject().name(), score = std::move(score)] {
            Bridge().AIT_SubmitGameCenterLeaderBoardScore(name, kOnSubmitScore, score);
        },
        false, kOnSubmitScore);
}

void LeaderboardToss::_OnOpenLeaderboard(const std::string& json) {
    const std::optional<OpenPayload> payload = platform::JsonDecodeText<OpenPayload>(json);
    // An unreadable answer stores false rather than leaving the field empty, because the wait ends
    // early only once the field holds a value.
    _pendingOpenOk = payload && payload->ok;
}

void LeaderboardToss::_OnSubmitScore(const std::string& json) {
    const std::optional<SubmitPayload> payload = platform::JsonDecodeText<SubmitPayload>(json);
    // The payload is tested before its code is read; "success" and "Success" both give true.
    _pendingSubmitOk =
        payload && platform::json_detail::EqualsIgnoringAsciiCase(payload->statusCode, kSuccess);
}

}  // namespace OrvaneLib
