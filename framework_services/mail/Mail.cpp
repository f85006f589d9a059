#include "framework_services/mail/Mail.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "framework/Managers.h"
#include "framework/TimeHelper.h"
#include "framework_services/mail/MailReward.h"
#include "platform/Log.h"
#include "platform/time/Time.h"

namespace OrvaneLib {
namespace {

constexpr std::int64_t kSecondsPerDay = TimeHelper::ONE_DAY_SECONDS;

// A date the server left out is no date; so is one in a form the framework does not read, which is
// logged, and the rest of the mail is kept.
std::int64_t TimestampOf(const std::optional<std::string>& text, std::int32_t mailId, std::string_view key) {
    if (!text) {
        return IMail::kNoDate;
    }
    const Outcome<std::int64_t> parsed = TimeHelper::UtcStringToUnixTimestamp(*text);
    if (!parsed) {
        platform::Log::Warning("[MailInHouse] Mail " + std::to_string(mailId) + ": " + std::string(key) +
                               " \"" + *text + "\" is no date; the mail is kept without it");
        return IMail::kNoDate;
    }
    return parsed.value();
}

MailRewardList RewardsOf(const std::optional<std::vector<RewardDto>>& rewards) {
    MailRewardList views;
    if (rewards) {
        views.reserve(rewards->size());
        for (const RewardDto& reward : *rewards) {
            views.push_back(std::make_shared<const MailReward>(reward));
        }
    }
    return views;
}

std::int64_t ServerNow() {
    if (const ITimeManager* time = Managers::Time()) {
        return time->CurrentTimestamp();
    }
    return platform::Time::UtcNow().ToUnixTimeSeconds();
}

// 0 when less than a second is left, otherwise the whole days left plus one.
std::int32_t RemainDaysAt(std::int64_t expiration, std::int64_t now) {
    const std::int64_t diff = expiration - now;
    if (diff < 1) {
        return 0;
    }
    // Dates stop at the year 9999, so the count of days stays far inside 32 bits.
    return static_cast<std::int32_t>(diff / kSecondsPerDay + 1);
}

}  // namespace

Mail::Mail(const MailDto& dto)
    : id_(dto.id),
      rewards_(RewardsOf(dto.rewards)),
      titleKo_(dto.title_ko),
      titleEn_(dto.title_en),
      contentKo_(dto.content_ko),
      contentEn_(dto.content_en),
      sentDateTimestamp_(TimestampOf(dto.created_at, dto.id, "created_at")),
      expirationDateTimestamp_(TimestampOf(dto.expired_at, dto.id, "expired_at")),
      claimedDateString_(dto.reward_accepted_at),
      isAcceptedReward_(dto.is_reward_accepted),
      hasPackageReward_(std::any_of(rewards_.begin(), rewards_.end(),
                                    [](const auto& reward) { return reward->IsPackage(); })),
      isRead_(dto.is_read),
      readDateString_(dto.read_at) {}

std::int32_t Mail::RemainDays() const {
    return RemainDaysAt(expirationDateTimestamp_, ServerNow());
}

}  // namespace OrvaneLib
