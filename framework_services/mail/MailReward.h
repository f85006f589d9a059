#pragma once

#include <cstdint>

#include "framework/interfaces/IMailReward.h"
#include "framework_services/mail/RewardDto.h"

namespace OrvaneLib {

// The view of one reward of a server mail.
class MailReward final : public IMailReward {
public:
    explicit MailReward(const RewardDto& dto);

    std::int32_t ItemID() const override { return itemId_; }
    std::int32_t Amount() const override { return amount_; }
    bool IsPackage() const override { return isPackage_; }

    // Package indexes are the ones whose decimal text begins with 131 (13101, 1310, …). A text too short
    // to hold that prefix is no package.
    static bool IsPackageIndex(std::int32_t itemIndex);

private:
    std::int32_t itemId_;
    std::int32_t amount_;
    bool isPackage_;
};

}  // namespace OrvaneLib
