/*
 * Sends the mail requests and turns their wire records into read-only mail views. Each public
 * operation picks a verb, a URL and a small builder function, and SendAsync does the rest: it
 * finds the network manager, waits for the reply and runs the builder on it. InitAsync has to come
 * first, since every URL starts with the base address it stores.
 */
#include "framework_services/mail/MailInHouse.h"

#include <optional>
#include <utility>
#include <vector>

#include "framework/Managers.h"
#include "framework/network/AwaitReply.h"
#include "framework_services/mail/ClaimAllMailItemsResponseDto.h"
#include "framework_services/mail/ClaimMailItemResponseDto.h"
#include "framework_services/mail/GetAllMailsResponseDto.h"
#include "framework_services/mail/GetUnclaimedMailCountResponseDto.h"
#include "framework_services/mail/Mail.h"

namespace OrvaneLib {
namespace {

// A missing list and an empty one both give an empty result.
MailList MailsOf(const std::optional<std::vector<MailDto>>& mails) {
    MailList views;
    if (mails) {
        views.reserve(mails->size());
        for (const MailDto& mail : *mails) {
            views.push_back(std::make_shared<const Mail>(mail));
        }
    }
    return views;
}

// Serves the claim-all reply too, whose type is an alias of this one.
MailList MailListOf(const GetAllMailsResponseDto& reply) {
    return reply.Result ? MailsOf(reply.Result->ReceivedMails) : MailList{};
}

std::shared_ptr<const IMail> OneMailOf(const ClaimMailItemResponseDto& reply) {
    // Both levels are optional, so each is tested before the mail is dereferenced.
    if (!reply.Result || !reply.Result->ReceivedMail) {
        return nullptr;
    }
    return std::make_shared<const Mail>(*reply.Result->ReceivedMail);
}

std::int32_t CountOf(const GetUnclaimedMailCountResponseDto& reply) {
    return reply.Result ? reply.Result->Count : 0;
}

}  // namespace

platform::Task<void> MailInHouse::InitAsync(std::string orvaneServerUrl) {
    _orvaneServerUrl = std::move(orvaneServerUrl);
    return platform::CompletedTask();
}

platform::Task<MailList> MailInHouse::RequestAllMailsAsync() {
    return SendAsync<GetAllMailsResponseDto, MailList>(
        RequestMethod::Get, _orvaneServerUrl + std::string(kReceivedMailsPath), MailListOf);
}

platform::Task<std::shared_ptr<const IMail>> MailInHouse::MarkAsReadMailAsync(std::int32_t mailId) {
    // Reading and claiming share one URL and differ only in the verb; a PUT here would claim the
    // reward.
    return SendAsync<ClaimMailItemResponseDto, std::shared_ptr<const IMail>>(RequestMethod::Get,
                                                                             MailUrl(mailId), OneMailOf);
}

platform::Task<std::shared_ptr<const IMail>> MailInHouse::ClaimMailRewardAsync(std::int32_t mailId) {
    return SendAsync<ClaimMailItemResponseDto, std::shared_ptr<const IMail>>(RequestMethod::Put,
                                                                             MailUrl(mailId), OneMailOf);
}

platform::Task<MailList> MailInHouse::ClaimAllMailRewardsAsync() {
    return SendAsync<ClaimAllMailItemsResponseDto, MailList>(
        RequestMethod::Put, _orvaneServerUrl + std::string(kReceivedMailsPath), MailListOf);
}

platform::Task<std::int32_t> MailInHouse::GetUnclaimedMailCountAsync() {
    return SendAsync<GetUnclaimedMailCountResponseDto, std::int32_t>(
        RequestMethod::Get, _orvaneServerUrl + std::string(kReceivedMailCountPath), CountOf);
}

std::string MailInHouse::MailUrl(std::int32_t mailId) const {
    // The parts are joined as they are: id 42 gives the base address followed by
    // "/api/received-mails/42", with no slash added or removed after the base.
    return _orvaneServerUrl + std::string(kReceivedMailsPath) + "/" + std::to_string(mailId);
}

// The URL and builder are taken by value so that the coroutine keeps its own copies; a reference
// to the caller's temporary would dangle after the first suspension.
template <class Reply, class Result>
platform::Task<Result> MailInHouse::SendAsync(RequestMethod method, std::string url,
                                              std::function<Result(const Reply&)> build) {
    INetworkManager* network = Managers::Network();
    if (network == nullptr) {
        co_return Result{};
    }
    platform::Task<std::optional<Reply>> request = AwaitReplyAsync<Reply>(
        [network, method, url = std::move(url)](ReplyCallback<Reply> onReply) {
            if (method == RequestMethod::Put) {
                // The nullopt is the empty body of the PUT.
                network->Put<Reply>(url, std::nullopt, std::move(onReply));
            } else {
                network->Get<Reply>(url, std::move(onReply));
            }
        },
        destroyCancellationToken());
    const std::optional<Reply> reply = co_await request;
    // No reply gives an empty list, a null mail or 0, so a caller cannot tell a failed count from
    // a true count of 0.
    co_return reply ? build(*reply) : Result{};
}

}  // namespace OrvaneLib
