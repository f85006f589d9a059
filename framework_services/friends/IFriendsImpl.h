#pragma once

#include <string>

#include "framework/interfaces/IFriendsManager.h"
#include "platform/events/Event.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// One build target's friend invitation, behind FriendsManager.
class IFriendsImpl {
public:
    using InvitationResult = IFriendsManager::InvitationResult;

    virtual ~IFriendsImpl() = default;

    // Raised with each outcome the host reports.
    virtual platform::Event<const InvitationResult&>& OnInvitationResult() = 0;
    virtual platform::Task<void> InitAsync() = 0;
    virtual platform::Task<InvitationResult> InviteAsync(std::string moduleId) = 0;
};

}  // namespace OrvaneLib
