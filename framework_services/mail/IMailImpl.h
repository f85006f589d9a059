#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/interfaces/IMail.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// The mail requests of the game API server, behind MailManager. Each operation sends one request and ends
// with what the reply holds, or with its empty result (an empty list, no mail, the count 0) after any
// failure; none stays pending once the network layer has answered.
class IMailImpl {
public:
    virtual ~IMailImpl() = default;

    // Keeps the server's base address, which every request path is appended to.
    virtual platform::Task<void> InitAsync(std::string orvaneServerUrl) = 0;
    virtual platform::Task<MailList> RequestAllMailsAsync() = 0;
    virtual platform::Task<std::shared_ptr<const IMail>> MarkAsReadMailAsync(std::int32_t mailId) = 0;
    virtual platform::Task<std::shared_ptr<const IMail>> ClaimMailRewardAsync(std::int32_t mailId) = 0;
    // The mails whose rewards this call claimed.
    virtual platform::Task<MailList> ClaimAllMailRewardsAsync() = 0;
    virtual platform::Task<std::int32_t> GetUnclaimedMailCountAsync() = 0;
};

}  // namespace OrvaneLib
