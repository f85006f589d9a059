#pragma once

#include <cstdint>
#include <memory>

#include "framework/interfaces/IMail.h"
#include "framework/interfaces/IMailReward.h"
#include "platform/events/Event.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// The player's server mail box: the current mails (what the box shows) and the old ones (read, claimed
// or expired), the count of mails whose rewards wait to be claimed, and the read and claim requests.
// Everything runs on the main thread.
class IMailManager {
public:
    virtual ~IMailManager() = default;

    virtual platform::Event<>& OnOpenMailBox() = 0;
    // Raised after every change of the lists with the manager's own current and old lists (not copies:
    // a handler that keeps them sees later changes).
    virtual platform::Event<const MailList&, const MailList&>& OnSetAllMails() = 0;
    // Raised with every new count of mails whose rewards are not claimed.
    virtual platform::Event<std::int32_t>& OnUnclaimedMailCount() = 0;

    // Opens the mail box, fetching all mails when asked, and starts the expiry sweep.
    virtual platform::Task<void> OpenMailBoxAsync(bool isMailRequest) = 0;
    // Empties both lists and stops the expiry sweep.
    virtual void CloseMailBox() = 0;
    // Refetches and resorts all mails; ends after OnSetAllMails.
    virtual platform::Task<void> RequestAllMailsAsync() = 0;
    // The mail as the server now holds it, marked read; null when the request failed.
    virtual platform::Task<std::shared_ptr<const IMail>> MarkAsReadMailAsync(std::int32_t mailId) = 0;
    // The rewards this claim booked, in the mail's order; empty when the request failed.
    virtual platform::Task<MailRewardList> ClaimMailRewardAsync(std::int32_t mailId) = 0;
    // The rewards of every mail this claim covered, mail after mail, not merged.
    virtual platform::Task<MailRewardList> ClaimAllMailRewardsAsync() = 0;
    virtual std::int32_t GetUnclaimedMailCount() const = 0;
    // Fetches the count once, then every 5 seconds; ends after the first count.
    virtual platform::Task<void> StartCheckingGetUnclaimedMailCountAsync() = 0;
    virtual void StopCheckingGetUnclaimedMailCount() = 0;
};

}  // namespace OrvaneLib
