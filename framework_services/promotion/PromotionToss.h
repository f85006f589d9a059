#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework_services/promotion/IPromotionImpl.h"
#include "platform/scene/Behaviour.h"
#include "platform/tasks/Completion.h"
#include "platform/text/Json.h"

namespace OrvaneLib {

// Promotion rewards of the build that runs inside the Toss host app: the host grants the promotion named
// by its code and answers _OnPromotionEvent with the reward's key, or why it granted nothing. One grant
// waits at a time. Every outcome is a result record, never an error, and the reward key is never logged.
//
// The host has no time limit of its own: a grant that hears nothing within 30 s of real time answers
// "TIMEOUT". The answers carry no grant id, so one that comes after its grant ended changes nothing.
class PromotionToss final : public platform::Behaviour, public IPromotionImpl {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.PromotionToss";
    static constexpr const char* kOnPromotionEvent = "_OnPromotionEvent";
    static constexpr std::int64_t kGrantTimeoutMs = 30'000;
    static constexpr const char* kInProgress = "Promotion is already in progress";
    static constexpr const char* kParseError = "PARSE_ERROR";
    static constexpr const char* kTimeout = "TIMEOUT";
    // The failure of an answer that names no error of its own.
    static constexpr const char* kError = "error";

    struct PromotionData {
        std::optional<std::string> key;
        std::optional<std::string> errorCode;
        std::optional<std::string> message;
    };
    struct PromotionEvent {
        bool ok = false;
        std::string type;
        std::optional<PromotionData> data;
        std::optional<std::string> error;
    };

    platform::Task<void> InitAsync() override { return platform::CompletedTask(); }
    // "Promotion is already in progress" at once while another grant waits; a bridge call that fails
    // answers with the failure's message.
    platform::Task<PromotionResult> GrantRewardAsync(std::string promotionCode, std::int32_t amount) override;

    // The host's answer.
    void _OnPromotionEvent(const std::string& json);

protected:
    // Registers the receiver with the bridge.
    void Awake() override;

private:
    // What an answer means; none stands for one that could not be read.
    static PromotionResult ResultOf(const std::optional<PromotionEvent>& event);
    // Answers the waiting grant, if there is one.
    void Finish(const PromotionResult& result);

    std::optional<platform::Completion<PromotionResult>> _resultTcs;
};

CAMPZ_JSON_RECORD(PromotionToss::PromotionData, key, errorCode, message)
CAMPZ_JSON_RECORD(PromotionToss::PromotionEvent, ok, type, data, error)

}  // namespace OrvaneLib
