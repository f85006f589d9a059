#include "tools/fake_server/FakeMailBox.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/text/Json.h"
#include "platform/time/DateTime.h"

namespace campz::fake {
namespace {

using platform::Json;

constexpr std::int64_t kDay = 86'400;

Json DateJson(const std::optional<std::int64_t>& unixSeconds) {
    if (!unixSeconds) {
        return nullptr;
    }
    return platform::DateTime::FromUnixTimeSeconds(*unixSeconds).Format("yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
}

Json RewardJson(const FakeMail::Reward& reward) {
    return Json{{"id", reward.id},
                {"game_item_id", reward.game_item_id},
                {"game_item_idx", reward.game_item_idx},
                {"amount", reward.amount}};
}

Json MailJson(const FakeMail& mail) {
    Json rewards = nullptr;
    if (mail.rewards) {
        rewards = Json::array();
        for (const FakeMail::Reward& reward : *mail.rewards) {
            rewards.push_back(RewardJson(reward));
        }
    }
    return Json{{"id", mail.id},
                {"sent_mail_id", mail.sent_mail_id},
                {"title_en", mail.title_en},
                {"title_ko", mail.title_ko},
                {"content_en", mail.content_en},
                {"content_ko", mail.content_ko},
                {"user_id", mail.user_id},
                {"is_read", mail.is_read},
                {"is_reward_accepted", mail.is_reward_accepted},
                {"reward_accepted_at", DateJson(mail.reward_accepted_at)},
                {"read_at", DateJson(mail.read_at)},
                {"expired_at", DateJson(mail.expired_at)},
                {"created_at", DateJson(mail.created_at)},
                {"updated_at", DateJson(mail.updated_at)},
                {"rewards", std::move(rewards)}};
}

Json MailsJson(const std::vector<FakeMail>& mails) {
    Json array = Json::array();
    for (const FakeMail& mail : mails) {
        array.push_back(MailJson(mail));
    }
    return array;
}

// The server stamps each reply with its time.
FakeReply Success(std::int64_t now, Json result) {
    const Json envelope{{"code", "0"}, {"message", ""},    {"status", "SUCCESS"},
                        {"action", 1}, {"timestamp", now}, {"result", std::move(result)}};
    return FakeReply::Json(200, platform::JsonDump(envelope));
}

std::optional<std::int32_t> MailIdOf(std::string_view text) {
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return id;
}

struct Texts {
    const char* titleEn;
    const char* titleKo;
    const char* contentEn;
    const char* contentKo;
};

// A mail of the fixture's player with its texts, unread and without rewards.
FakeMail Written(std::int32_t id, const Texts& texts) {
    FakeMail mail;
    mail.id = id;
    mail.sent_mail_id = "sent-" + std::to_string(id + 90);
    mail.title_en = texts.titleEn;
    mail.title_ko = texts.titleKo;
    mail.content_en = texts.contentEn;
    mail.content_ko = texts.contentKo;
    mail.user_id = 7;
    return mail;
}

FakeMail Dated(FakeMail mail, std::int64_t sent, std::int64_t expires) {
    mail.created_at = sent;
    mail.updated_at = sent;
    mail.expired_at = expires;
    return mail;
}

}  // namespace

FakeMailBox::FakeMailBox(std::function<std::int64_t()> serverNow)
    : serverNow_(std::move(serverNow)), mails_(Fixture(serverNow_())) {}

std::vector<FakeMail> FakeMailBox::Fixture(std::int64_t now) {
    FakeMail reward = Written(
        kRewardMail, {"Welcome gift", "환영 선물", "Thank you for playing.", "플레이해 주셔서 감사합니다."});
    reward.rewards = std::vector<FakeMail::Reward>{{501, 1, 1001, 100}};

    FakeMail package = Written(kPackageMail, {"Starter package", "스타터 패키지", "Your package has arrived.",
                                              "패키지가 도착했습니다."});
    package.is_read = true;
    package.read_at = now - 600;
    package.rewards = std::vector<FakeMail::Reward>{{502, 31, 13101, 1}, {503, 7, 1007, 3}};

    FakeMail notice = Written(kReadNotice, {"Maintenance notice", "점검 안내", "The servers rest on Monday.",
                                            "월요일에 서버 점검이 있습니다."});
    notice.is_read = true;
    notice.read_at = now - 3600;

    FakeMail expired =
        Written(kExpiredMail, {"Event reward", "이벤트 보상", "The event is over.", "이벤트가 끝났습니다."});
    expired.rewards = std::vector<FakeMail::Reward>{{504, 11, 2001, 5}};

    return {Dated(std::move(reward), now - kDay, now + 7 * kDay),
            Dated(std::move(package), now - 2 * kDay, now + 3 * kDay),
            Dated(std::move(notice), now - 3 * kDay, now + 30 * kDay),
            Dated(std::move(expired), now - 8 * kDay, now - kDay)};
}

void FakeMailBox::Reset(std::vector<FakeMail> mails) {
    const std::lock_guard lock(mutex_);
    mails_ = std::move(mails);
}

void FakeMailBox::Add(FakeMail mail) {
    const std::lock_guard lock(mutex_);
    mails_.push_back(std::move(mail));
}

std::vector<FakeMail> FakeMailBox::mails() const {
    const std::lock_guard lock(mutex_);
    return mails_;
}

std::optional<FakeMail> FakeMailBox::Find(std::int32_t id) const {
    const std::lock_guard lock(mutex_);
    const auto found =
        std::find_if(mails_.begin(), mails_.end(), [id](const FakeMail& m) { return m.id == id; });
    return found != mails_.end() ? std::optional<FakeMail>(*found) : std::nullopt;
}

FakeReply FakeMailBox::List() const {
    const std::lock_guard lock(mutex_);
    return Success(serverNow_(), Json{{"receivedMails", MailsJson(mails_)}});
}

FakeReply FakeMailBox::Read(std::string_view idText) {
    return ChangeOne(idText, [](FakeMail& mail, std::int64_t now) {
        if (!mail.is_read) {
            mail.is_read = true;
            mail.read_at = now;
            mail.updated_at = now;
        }
        return true;
    });
}

FakeReply FakeMailBox::Claim(std::string_view idText) {
    return ChangeOne(idText, [this](FakeMail& mail, std::int64_t now) {
        if (!mail.IsClaimableAt(now)) {
            return false;
        }
        ClaimLocked(mail, now);
        return true;
    });
}

FakeReply FakeMailBox::ChangeOne(std::string_view idText,
                                 const std::function<bool(FakeMail&, std::int64_t)>& change) {
    const std::optional<std::int32_t> id = MailIdOf(idText);
    if (!id) {
        return Refusal(kBadMailId, "bad mail id");
    }
    const std::lock_guard lock(mutex_);
    FakeMail* mail = FindLocked(*id);
    if (mail == nullptr) {
        return Refusal(kMailNotFound, "mail not found");
    }
    const std::int64_t now = serverNow_();
    if (!change(*mail, now)) {
        return Refusal(kNothingToClaim, "nothing to claim");
    }
    return Success(now, Json{{"receivedMail", MailJson(*mail)}});
}

FakeReply FakeMailBox::ClaimAll() {
    const std::lock_guard lock(mutex_);
    const std::int64_t now = serverNow_();
    std::vector<FakeMail> claimed;
    for (FakeMail& mail : mails_) {
        if (mail.IsClaimableAt(now)) {
            ClaimLocked(mail, now);
            claimed.push_back(mail);
        }
    }
    return Success(now, Json{{"receivedMails", MailsJson(claimed)}});
}

FakeReply FakeMailBox::UnclaimedCount() const {
    const std::lock_guard lock(mutex_);
    const std::int64_t now = serverNow_();
    const auto count = std::count_if(mails_.begin(), mails_.end(),
                                     [now](const FakeMail& mail) { return mail.IsClaimableAt(now); });
    return Success(now, Json{{"count", count}});
}

FakeReply FakeMailBox::Refusal(const std::string& code, const std::string& message) {
    const Json envelope{
        {"code", code}, {"message", message}, {"status", "FAIL"}, {"action", 1}, {"timestamp", 0}};
    return FakeReply::Json(400, platform::JsonDump(envelope));
}

FakeMail* FakeMailBox::FindLocked(std::int32_t id) {
    const auto found =
        std::find_if(mails_.begin(), mails_.end(), [id](const FakeMail& m) { return m.id == id; });
    return found != mails_.end() ? &*found : nullptr;
}

void FakeMailBox::ClaimLocked(FakeMail& mail, std::int64_t now) {
    mail.is_reward_accepted = true;
    mail.reward_accepted_at = now;
    mail.updated_at = now;
}

}  // namespace campz::fake
