#pragma once

#include <cstdint>

#include "platform/Event.h"
#include "platform/Task.h"

namespace OrvaneLib {

// The player's server mail box.
class IMailManager {
public:
    virtual ~IMailManager() = default;

    virtual platform::Event<>& OnOpenMailBox() = 0;
    // Raised with every new count of mails whose rewards are not claimed.
    virtual platform::Event<std::int32_t>& OnUnclaimedMailCount() = 0;

    // Opens the mail box, fetching all mails when asked, and starts the expiry sweep.
    virtual platform::Task<void> OpenMailBoxAsync(bool isMailRequest) = 0;
    // Empties both lists and stops the expiry sweep.
    virtual void CloseMailBox() = 0;
    virtual platform::Task<void> RequestAllMailsAsync() = 0;
    virtual std::int32_t GetUnclaimedMailCount() const = 0;
    // Fetches the count once, then every 5 seconds; ends after the first count.
    virtual platform::Task<void> StartCheckingGetUnclaimedMailCountAsync() = 0;
    virtual void StopCheckingGetUnclaimedMailCount() = 0;
};

}  // namespace OrvaneLib
