#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework_services/friends/IFriendsImpl.h"
#include "platform/scene/Behaviour.h"
#include "platform/tasks/Completion.h"
#include "platform/text/Json.h"

namespace OrvaneLib {

// Friend invitations of the build that runs inside the Toss host app, through the host's contacts
// module. One invitation runs at a time; the host reports it as events to _OnContactsViralEvent: each
// "sendViral" tells the reward it offers, and the next event of another kind ends the invitation.
// Every ending (a failure included) is raised on OnInvitationResult and answers the invitation; none is
// an error to the caller, and a handler's failure is logged and dropped.
//
// The host has no time limit of its own: an invitation that hears no ending within 10 minutes of real
// time (the player is choosing contacts in the host's screen) ends with "TIMEOUT". The events carry no
// invitation id, so one that comes after its invitation ended is handled as one with none running.
class FriendsToss final : public platform::Behaviour, public IFriendsImpl {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.FriendsToss";
    static constexpr const char* kOnContactsViralEvent = "_OnContactsViralEvent";
    static constexpr std::int64_t kInvitationTimeoutMs = 600'000;
    static constexpr const char* kInviting = "Inviting";
    static constexpr const char* kParseError = "PARSE_ERROR";
    static constexpr const char* kTimeout = "TIMEOUT";
    // The failure of an event that names no error of its own.
    static constexpr const char* kError = "error";

    // Of these only rewardAmount, rewardUnit and sentRewardsCount are read.
    struct ContactsViralData {
        std::int32_t rewardAmount = 0;
        std::optional<std::string> rewardUnit;
        std::optional<std::string> closeReason;
        std::int32_t sentRewardAmount = 0;
        std::int32_t sendableRewardsCount = 0;
        std::int32_t sentRewardsCount = 0;
    };
    struct ContactsViralEvent {
        bool ok = false;
        std::string type;
        std::optional<ContactsViralData> data;
        std::optional<std::string> error;
    };

    platform::Event<const InvitationResult&>& OnInvitationResult() override { return onInvitationResult_; }
    platform::Task<void> InitAsync() override { return platform::CompletedTask(); }
    // "Inviting" at once while another invitation runs (its remembered reward stays as it is); a bridge
    // call that fails ends the invitation with the failure's message.
    platform::Task<InvitationResult> InviteAsync(std::string moduleId) override;

    // The host's events.
    void _OnContactsViralEvent(const std::string& json);

protected:
    // Registers the receiver with the bridge.
    void Awake() override;

private:
    // Raises the ending, then answers the running invitation with it, if there is one.
    void End(const InvitationResult& result);

    platform::Event<const InvitationResult&> onInvitationResult_;
    std::optional<platform::Completion<InvitationResult>> _resultTcs;
    // The reward the host offers, as its last "sendViral" told it: no unit when it told none.
    std::optional<std::string> _rewardUnit;
    std::int32_t _rewardAmount = 0;
};

CAMPZ_JSON_RECORD(FriendsToss::ContactsViralData, rewardAmount, rewardUnit, closeReason, sentRewardAmount,
                  sendableRewardsCount, sentRewardsCount)
CAMPZ_JSON_RECORD(FriendsToss::ContactsViralEvent, ok, type, data, error)

}  // namespace OrvaneLib
