#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/network/RequestMethod.h"
#include "framework_services/mail/IMailImpl.h"
#include "platform/scene/Behaviour.h"

namespace OrvaneLib {

// The mail client of the makers' own game API server, on the mail manager's child "Mail". It reads only
// each reply's `Result`; the envelope's code and status are the network layer's concern. It has no
// time-out or retry of its own: the network layer answers every request exactly once.
class MailInHouse final : public platform::Behaviour, public IMailImpl {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.MailInHouse";
    static constexpr std::string_view kReceivedMailsPath = "/api/received-mails";
    static constexpr std::string_view kReceivedMailCountPath = "/api/received-mail-count";

    platform::Task<void> InitAsync(std::string orvaneServerUrl) override;
    // GET "/api/received-mails".
    platform::Task<MailList> RequestAllMailsAsync() override;
    // GET "/api/received-mails/<id>".
    platform::Task<std::shared_ptr<const IMail>> MarkAsReadMailAsync(std::int32_t mailId) override;
    // PUT "/api/received-mails/<id>" with an empty body.
    platform::Task<std::shared_ptr<const IMail>> ClaimMailRewardAsync(std::int32_t mailId) override;
    // PUT "/api/received-mails" with an empty body.
    platform::Task<MailList> ClaimAllMailRewardsAsync() override;
    // GET "/api/received-mail-count".
    platform::Task<std::int32_t> GetUnclaimedMailCountAsync() override;

private:
    // Sends one request and waits for its reply; `build` turns a reply into the result. No network
    // manager, or an empty reply, gives the result's empty value.
    template <class Reply, class Result>
    platform::Task<Result> SendAsync(RequestMethod method, std::string url,
                                     std::function<Result(const Reply&)> build);

    std::string MailUrl(std::int32_t mailId) const;

    std::string _orvaneServerUrl;
};

}  // namespace OrvaneLib
