#pragma once

#include <string>
#include <string_view>

#include "framework/ManagerRef.h"
#include "framework/base/SingletonMB.h"
#include "framework/interfaces/IFriendsManager.h"
#include "framework_services/friends/IFriendsImpl.h"

namespace OrvaneLib {

// Friend invitations through the host app's module, forwarded to the implementation of the running
// target on the child "Friends": FriendsIOS on iOS, FriendsToss in the host app, FriendsAndroid elsewhere.
// Every outcome is a result record; before the start it is "NOT_INITIALIZED".
class FriendsManager final : public SingletonMB<FriendsManager>, public IFriendsManager {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.FriendsManager";
    static constexpr const char* kNotInitialized = "NOT_INITIALIZED";

    platform::Task<void> InitAsync();
    platform::Task<InvitationResult> InviteAsync(std::string moduleId) override;

private:
    ManagerRef<IFriendsImpl> _impl;
};

}  // namespace OrvaneLib
