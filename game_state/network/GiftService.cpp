/*
 * Lists and claims the account's gifts over the framework's request queue, and turns the JSON
 * replies into records. List and Claim both go through Exchange, which gives the reply's text or
 * nothing; ReadList and ReadClaim then check that text without touching any state. A list replaces
 * MgrNetwork::listGiftItem only after it has been read in full. Claim changes no game state: it
 * returns what the server confirmed, and granting the gift is left to its caller.
 */
#include "game_state/network/GiftService.h"

#include <functional>
#include <utility>

#include "framework/Managers.h"
#include "framework/network/AwaitReply.h"
#include "game_state/network/MgrNetwork.h"
#include "platform/Log.h"
#include "platform/text/Json.h"

namespace {

using platform::Json;

// The claim's body: the uid and nothing else.
struct ClaimRequest {
    std::string uid;
};
CAMPZ_JSON_RECORD(ClaimRequest, uid)

std::optional<std::string> TextField(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

// The type test comes first so that 3.0 or "3" is refused instead of converted. The decode then
// has to fit the number into 32 bits, so 3000000000 gives nothing.
std::optional<int32_t> WholeField(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    return platform::JsonDecode<int32_t>(*found);
}

std::optional<GiftBoxData> GiftOf(const Json& entry) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    GiftBoxData gift;
    std::optional<std::string> uid = TextField(entry, "uid");
    std::optional<std::string> code = TextField(entry, "item_code");
    const std::optional<int32_t> count = WholeField(entry, "item_count");
    const std::optional<int32_t> seconds = WholeField(entry, "expire_sec");
    // An empty uid is refused because a claim names its gift by uid alone. An empty code, or a
    // count of zero or less, passes here, so this test does not show that the gift can be granted.
    if (!uid || uid->empty() || !code || !count || !seconds) {
        return std::nullopt;
    }
    gift.uid = std::move(*uid);
    gift.item_code = std::move(*code);
    // The message stays outside the check above: an entry whose message is absent or not text is
    // still a gift, only without a message.
    gift.message = TextField(entry, "message");
    gift.item_count = *count;
    gift.expire_sec = *seconds;
    return gift;
}

bool HasToken() {
    const OrvaneLib::IAccountManager* account = OrvaneLib::Managers::Account();
    return account != nullptr && account->HasBearerToken();
}

// Sends one request through the queue and waits for its text; nothing without a network manager or a
// token, or for the empty reply.
platform::Task<std::optional<std::string>> Exchange(
    std::function<void(OrvaneLib::INetworkManager&, OrvaneLib::ReplyCallback<std::string>)> send,
    platform::CancellationToken token) {
    // Both are tested before the request is built, so without them the send function is never
    // called and the caller sees the same empty result as for a failed request.
    OrvaneLib::INetworkManager* network = OrvaneLib::Managers::Network();
    if (network == nullptr || !HasToken()) {
        co_return std::nullopt;
    }
    // The send function and the cancellation token are taken by value, so they live in the
    // coroutine's frame rather than in the caller's temporaries; here they are moved on to the
    // request.
    platform::Task<std::optional<std::string>> request = OrvaneLib::AwaitReplyAsync<std::string>(
        [network, send = std::move(send)](OrvaneLib::ReplyCallback<std::string> onReply) {
            send(*network, std::move(onReply));
        },
        std::move(token));
    co_return co_await request;
}

}  // namespace

std::optional<std::vector<GiftBoxData>> GiftService::ReadList(std::string_view body) {
    const std::optional<Json> reply = platform::JsonParse(body);
    // A missing status is an empty optional, which compares unequal to "ok", so one test covers
    // both an absent and a different status.
    if (!reply || !reply->is_object() || TextField(*reply, "status") != "ok") {
        return std::nullopt;
    }
    const auto gifts = reply->find("gifts");
    if (gifts == reply->end() || !gifts->is_array()) {
        return std::nullopt;
    }
    // An empty "gifts" array gives an empty list, not nothing, so List succeeds and clears the old
    // gifts. A bad entry costs only itself: three entries, one of them without a uid, give two
    // gifts in their original order.
    std::vector<GiftBoxData> list;
    for (const Json& entry : *gifts) {
        if (std::optional<GiftBoxData> gift = GiftOf(entry)) {
            list.push_back(std::move(*gift));
        }
    }
    return list;
}

std::optional<GiftService::Claim_Reply> GiftService::ReadClaim(std::string_view body) {
    const std::optional<Json> reply = platform::JsonParse(body);
    if (!reply || !reply->is_object()) {
        return std::nullopt;
    }
    std::optional<std::string> status = TextField(*reply, "status");
    if (!status) {
        return std::nullopt;
    }
    Claim_Reply claim;
    // A refusal such as {"status":"claimed"} is a valid reply: it keeps its status, leaves the
    // gift fields at their defaults, and granted() is false.
    if (*status != "ok") {
        claim.status = std::move(*status);
        return claim;
    }
    std::optional<std::string> uid = TextField(*reply, "uid");
    std::optional<std::string> code = TextField(*reply, "item_code");
    const std::optional<int32_t> count = WholeField(*reply, "item_count");
    // An "ok" that lacks a field is treated as unreadable, so a caller that sees granted() can
    // rely on the uid, code and count having come from the server.
    if (!uid || !code || !count) {
        return std::nullopt;
    }
    claim.status = std::move(*status);
    claim.uid = std::move(*uid);
    claim.item_code = std::move(*code);
    claim.item_count = *count;
    return claim;
}

platform::Task<bool> GiftService::List(platform::CancellationToken token) {
    const platform::Task<std::optional<std::string>> sent = Exchange(
        [](OrvaneLib::INetworkManager& network, OrvaneLib::ReplyCallback<std::string> onReply) {
            network.Get<std::string>(network.BaseUrl() + std::string(kListPath), std::move(onReply));
        },
        std::move(token));
    const std::optional<std::string> body = co_await sent;
    std::optional<std::vector<GiftBoxData>> gifts = body ? ReadList(*body) : std::nullopt;
    // Looked up after the wait, so no pointer to the manager is held while the coroutine is
    // suspended.
    MgrNetwork* owner = MgrNetwork::Instance();
    if (!gifts || owner == nullptr) {
        platform::Log::Warning("[GiftService] the gift list did not arrive");
        co_return false;
    }
    owner->listGiftItem = std::move(*gifts);
    co_return true;
}

platform::Task<std::optional<GiftService::Claim_Reply>> GiftService::Claim(
    std::string uid, platform::CancellationToken token) {
    const platform::Task<std::optional<std::string>> sent = Exchange(
        [request = ClaimRequest{std::move(uid)}](OrvaneLib::INetworkManager& network,
                                                 OrvaneLib::ReplyCallback<std::string> onReply) {
            network.Post<std::string>(network.BaseUrl() + std::string(kClaimPath), request,
                                      std::move(onReply));
        },
        std::move(token));
    const std::optional<std::string> body = co_await sent;
    std::optional<Claim_Reply> reply = body ? ReadClaim(*body) : std::nullopt;
    // Nothing here does not prove that the gift is unclaimed: the reply may have been lost after
    // the server handled the request. A refusal with a status is readable and passes without this
    // warning.
    if (!reply) {
        platform::Log::Warning("[GiftService] a gift claim got no readable reply");
    }
    co_return reply;
}
