#pragma once

#include <string>

#include "framework_services/friends/IFriendsImpl.h"
#include "platform/scene/Behaviour.h"

namespace OrvaneLib {

// The invitations of a target without the host's invitation module: every invitation answers
// "NOT_SUPPORTED" at once, and the result event is never raised.
class UnsupportedFriends : public platform::Behaviour, public IFriendsImpl {
public:
    static constexpr const char* kNotSupported = "NOT_SUPPORTED";

    platform::Event<const InvitationResult&>& OnInvitationResult() override { return onInvitationResult_; }
    platform::Task<void> InitAsync() override { return platform::CompletedTask(); }
    platform::Task<InvitationResult> InviteAsync(std::string /*moduleId*/) override {
        return platform::Task<InvitationResult>::FromResult(InvitationResult::Failed(kNotSupported));
    }

private:
    platform::Event<const InvitationResult&> onInvitationResult_;
};

}  // namespace OrvaneLib
