#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/interfaces/IMail.h"
#include "framework_services/mail/MailDto.h"

namespace OrvaneLib {

// The view of one server mail, built once from the wire record. The days left are worked out on each
// read against the server clock (Managers::Time(); the device's UTC clock while there is none), so a mail
// kept open expires on its own.
class Mail final : public IMail {
public:
    explicit Mail(const MailDto& dto);

    std::int32_t ID() const override { return id_; }
    const MailRewardList& Rewards() const override { return rewards_; }
    const std::string& TitleKo() const override { return titleKo_; }
    const std::string& TitleEn() const override { return titleEn_; }
    const std::string& ContentKo() const override { return contentKo_; }
    const std::string& ContentEn() const override { return contentEn_; }
    std::int64_t SentDateTimestamp() const override { return sentDateTimestamp_; }
    std::int64_t ExpirationDateTimestamp() const override { return expirationDateTimestamp_; }
    std::int32_t RemainDays() const override;
    bool IsExpired() const override { return RemainDays() < 1; }
    const std::optional<std::string>& ClaimedDateString() const override { return claimedDateString_; }
    bool IsAcceptedReward() const override { return isAcceptedReward_; }
    bool HasPackageReward() const override { return hasPackageReward_; }
    bool IsRead() const override { return isRead_; }
    const std::optional<std::string>& ReadDateString() const override { return readDateString_; }

private:
    std::int32_t id_;
    MailRewardList rewards_;
    std::string titleKo_;
    std::string titleEn_;
    std::string contentKo_;
    std::string contentEn_;
    std::int64_t sentDateTimestamp_;
    std::int64_t expirationDateTimestamp_;
    std::optional<std::string> claimedDateString_;
    bool isAcceptedReward_;
    bool hasPackageReward_;
    bool isRead_;
    std::optional<std::string> readDateString_;
};

}  // namespace OrvaneLib
