#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/interfaces/IMailReward.h"

namespace OrvaneLib {

// One server mail as the server last returned it; it never changes afterwards (a later reply about the
// same mail is a new view).
class IMail {
public:
    // The time stamp of a date the server left out, or sent in a form that does not read.
    static constexpr std::int64_t kNoDate = -1;

    virtual ~IMail() = default;

    // The id the mail requests name it by.
    virtual std::int32_t ID() const = 0;
    // In the server's order; empty when the mail carries none.
    virtual const MailRewardList& Rewards() const = 0;
    virtual const std::string& TitleKo() const = 0;
    virtual const std::string& TitleEn() const = 0;
    virtual const std::string& ContentKo() const = 0;
    virtual const std::string& ContentEn() const = 0;
    // Unix seconds, or kNoDate.
    virtual std::int64_t SentDateTimestamp() const = 0;
    virtual std::int64_t ExpirationDateTimestamp() const = 0;
    // Whole days left on the server clock, counting a started day as a day: 0 once the expiry is reached
    // (and for a mail without one), 1 for anything up to a day ahead.
    virtual std::int32_t RemainDays() const = 0;
    virtual bool IsExpired() const = 0;
    // When the rewards were claimed, as the server wrote it; nothing when they were not.
    virtual const std::optional<std::string>& ClaimedDateString() const = 0;
    virtual bool IsAcceptedReward() const = 0;
    virtual bool HasPackageReward() const = 0;
    virtual bool IsRead() const = 0;
    // When the mail was read, as the server wrote it; nothing when it was not.
    virtual const std::optional<std::string>& ReadDateString() const = 0;
};

using MailList = std::vector<std::shared_ptr<const IMail>>;

}  // namespace OrvaneLib
