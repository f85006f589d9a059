#pragma once

#include <cstdint>

#include "framework/base/PlainSingleton.h"
#include "platform/events/Event.h"

namespace Service::Mail {

// The game's side of server mail: it forwards each change of the unclaimed-mail count to the lobby's
// badges. Made on first use and kept for the run; the title starts it once the player holds a token.
class MailService : public OrvaneLib::PlainSingleton<MailService> {
public:
    // Listens to the mail box manager's unclaimed count; again after a call leaves one subscription.
    // Without a mail box manager it only drops the old subscription.
    void Init();

    // Recomputes the side menu's badges, the mail badge among them, when the lobby's badge manager
    // exists; the count itself is read there.
    static void OnUnclaimedMailCount(std::int32_t count);

private:
    platform::Subscription unclaimedLink_;
};

}  // namespace Service::Mail
