/*
 * Starts the friends implementation that fits the running target and forwards invitations to it.
 */
#include "framework_services/friends/FriendsManager.h"

#include <utility>

#include "framework_services/ServiceImpl.h"
#include "framework_services/friends/FriendsAndroid.h"
#include "framework_services/friends/FriendsIOS.h"
#include "framework_services/friends/FriendsToss.h"

namespace OrvaneLib {

platform::Task<void> FriendsManager::InitAsync() {
    return StartServiceImplOfTarget<FriendsAndroid, FriendsIOS, FriendsToss>(*this, "Friends", _impl);
}

platform::Task<IFriendsManager::InvitationResult> FriendsManager::InviteAsync(std::string moduleId) {
    // Null until InitAsync has set the reference; the caller then gets an already completed
    // failure result, so awaiting it is still valid.
    IFriendsImpl* impl = _impl.get();
    return impl != nullptr
               ? impl->InviteAsync(std::move(moduleId))
               : platform::Task<InvitationResult>::FromResult(InvitationResult::Failed(kNotInitialized));
}

}  // namespace OrvaneLib
