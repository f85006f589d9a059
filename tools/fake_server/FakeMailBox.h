#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/fake_server/FakeMail.h"
#include "tools/fake_server/FakeReply.h"

namespace campz::fake {

// The mails of one player as the fake game API server holds them, and its answers to the mail requests
// (see FakeMailRoutes.h): reading a mail marks it read, claiming books its rewards, and expiry follows the
// server clock given. Replies are the server's envelope with a `result`, keys as the server writes them
// (lower camel case for the envelope and result, snake case inside a mail). A request the server turns
// down gets 400 with the envelope's code and message and no result. Safe to use from the server's thread
// and a test at once.
class FakeMailBox {
public:
    // The codes of the replies that turn a request down.
    static constexpr const char* kBadMailId = "4000";
    static constexpr const char* kMailNotFound = "4004";
    static constexpr const char* kNothingToClaim = "4009";

    // The fixture's mail ids.
    static constexpr std::int32_t kRewardMail = 11;
    static constexpr std::int32_t kPackageMail = 12;
    static constexpr std::int32_t kReadNotice = 13;
    static constexpr std::int32_t kExpiredMail = 14;

    // Starts with Fixture(serverNow()).
    explicit FakeMailBox(std::function<std::int64_t()> serverNow);

    // Four mails dated from `now`:
    //   11  reward mail, unread: 1001 × 100; expires in 7 days
    //   12  package reward, read: 13101 × 1 and 1007 × 3; expires in 3 days
    //   13  notice without rewards (null), read; expires in 30 days
    //   14  reward mail, unread: 2001 × 5; expired a day ago
    static std::vector<FakeMail> Fixture(std::int64_t now);

    void Reset(std::vector<FakeMail> mails);
    void Add(FakeMail mail);
    std::vector<FakeMail> mails() const;
    std::optional<FakeMail> Find(std::int32_t id) const;

    // GET "/api/received-mails": every mail, in the box's order.
    FakeReply List() const;
    // GET "/api/received-mails/<id>": marks the mail read and gives it.
    FakeReply Read(std::string_view idText);
    // PUT "/api/received-mails/<id>": books the mail's rewards and gives it; a mail without rewards, one
    // already claimed or one expired is turned down.
    FakeReply Claim(std::string_view idText);
    // PUT "/api/received-mails": books every claimable mail and gives those mails (none is no failure).
    FakeReply ClaimAll();
    // GET "/api/received-mail-count": the claimable mails.
    FakeReply UnclaimedCount() const;

    // The envelope of a reply that turns a request down.
    static FakeReply Refusal(const std::string& code, const std::string& message);

private:
    // Finds the mail the path names and changes it; a change that answers false turns the request down.
    FakeReply ChangeOne(std::string_view idText, const std::function<bool(FakeMail&, std::int64_t)>& change);
    FakeMail* FindLocked(std::int32_t id);
    void ClaimLocked(FakeMail& mail, std::int64_t now);

    std::function<std::int64_t()> serverNow_;
    mutable std::mutex mutex_;
    std::vector<FakeMail> mails_;
};

}  // namespace campz::fake
