#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework_services/leaderboard/ILeaderboardImpl.h"
#include "platform/scene/Behaviour.h"
#include "platform/text/Json.h"

namespace OrvaneLib {

// The leaderboard of the build that runs inside the Toss host app: the host opens its game-centre
// leaderboard and takes scores through its bridge. Each request names this object and a receiver below,
// where the host's JSON answer arrives; an answer that cannot be read becomes false, never an error.
//
// The answers carry no request id, so callers do not overlap two requests of one kind. A host that does
// not answer within 10 s of real time gives false; its late answer is cleared by the next request of
// the kind.
class LeaderboardToss final : public platform::Behaviour, public ILeaderboardImpl {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.LeaderboardToss";
    static constexpr const char* kOnOpenLeaderboard = "_OnOpenLeaderboard";
    static constexpr const char* kOnSubmitScore = "_OnSubmitScore";

    struct OpenPayload {
        bool ok = false;
        std::string error;
    };
    struct SubmitPayload {
        std::string statusCode;
        std::string error;
    };

    platform::Task<void> InitAsync() override { return platform::CompletedTask(); }
    // The host's `ok`; its `error` changes nothing.
    platform::Task<bool> OpenAsync() override;
    // True when the host's status code is "SUCCESS" in any letter case. The score goes as it is.
    platform::Task<bool> SubmitScoreAsync(std::string score) override;

    // The host's answers.
    void _OnOpenLeaderboard(const std::string& json);
    void _OnSubmitScore(const std::string& json);

protected:
    // Registers the receivers with the bridge.
    void Awake() override;

private:
    std::optional<bool> _pendingOpenOk;
    std::optional<bool> _pendingSubmitOk;
};

CAMPZ_JSON_RECORD(LeaderboardToss::OpenPayload, ok, error)
CAMPZ_JSON_RECORD(LeaderboardToss::SubmitPayload, statusCode, error)

}  // namespace OrvaneLib
