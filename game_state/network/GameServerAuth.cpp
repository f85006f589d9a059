/*
 * Decides whether a request may carry the account's bearer token. GameServerBearerToken supplies
 * the network manager's base URL as the host and hands over to BearerTokenForHost, which checks
 * the account, then the origins, and reads the token only once both have passed.
 */
#include "game_state/network/GameServerAuth.h"

#include "framework/Managers.h"
#include "platform/http/HttpHeaders.h"
#include "platform/http/HttpUrl.h"

namespace {

// An address that does not parse matches nothing, so two unreadable addresses are not taken for
// the same origin, as comparing two empty optionals would do.
bool SameOrigin(std::string_view url, std::string_view baseUrl) {
    const std::optional<platform::HttpUrl> target = platform::HttpUrl::Parse(url);
    const std::optional<platform::HttpUrl> base = platform::HttpUrl::Parse(baseUrl);
    return target && base && target->origin() == base->origin();
}

}  // namespace

std::optional<std::string> GameServerBearerToken(std::string_view url) {
    const OrvaneLib::INetworkManager* network = OrvaneLib::Managers::Network();
    if (network == nullptr) {
        return std::nullopt;
    }
    return BearerTokenForHost(url, network->BaseUrl());
}

std::optional<std::string> BearerTokenForHost(std::string_view url, std::string_view host) {
    const OrvaneLib::IAccountManager* account = OrvaneLib::Managers::Account();
    if (account == nullptr || !account->HasBearerToken()) {
        return std::nullopt;
    }
    if (host.empty() || !SameOrigin(url, host)) {
        return std::nullopt;
    }
    std::string token = account->BearerToken();
    if (token.empty() || !platform::HttpHeaders::FitsInValue(token)) {
        return std::nullopt;
    }
    return token;
}
