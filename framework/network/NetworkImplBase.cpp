#include "framework/network/NetworkImplBase.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "platform/http/CurlHttpTransport.h"
#include "platform/http/HttpHeaders.h"
#include "platform/http/HttpUrl.h"

namespace OrvaneLib {

void NetworkImplBase::Init(std::string baseUrl, BearerTokenSource getBearerToken, LogoutAction logout) {
    _baseUrl = std::move(baseUrl);
    _getBearerToken = std::move(getBearerToken);
    _logout = std::move(logout);
    tokenOrigins_.clear();
    AllowBearerTokenFor(_baseUrl);
    if (!transport_) {
        transport_ = std::make_shared<platform::CurlHttpTransport>();
    }
}

void NetworkImplBase::AllowBearerTokenFor(std::string url) {
    const std::optional<platform::HttpUrl> parsed = platform::HttpUrl::Parse(url);
    if (!parsed) {
        return;
    }
    std::string origin = parsed->origin();
    if (std::find(tokenOrigins_.begin(), tokenOrigins_.end(), origin) == tokenOrigins_.end()) {
        tokenOrigins_.push_back(std::move(origin));
    }
}

std::optional<std::string> NetworkImplBase::BearerTokenFor(std::string_view url) const {
    if (!_getBearerToken) {
        return std::nullopt;
    }
    const std::optional<platform::HttpUrl> parsed = platform::HttpUrl::Parse(url);
    if (!parsed ||
        std::find(tokenOrigins_.begin(), tokenOrigins_.end(), parsed->origin()) == tokenOrigins_.end()) {
        return std::nullopt;
    }
    std::optional<std::string> token = _getBearerToken();
    if (!token || token->empty()) {
        return std::nullopt;
    }
    return token;
}

bool NetworkImplBase::PostSyncBlocking(std::string url, std::string body, std::int32_t timeoutMs) {
    return _PostHttpClientBlocking(url, std::move(body), timeoutMs);
}

bool NetworkImplBase::_PostHttpClientBlocking(const std::string& url, std::string body,
                                              std::int32_t timeoutMs) const {
    // A call without a positive limit could hold the app at the edge of the background for good.
    if (timeoutMs <= 0 || !transport_) {
        return false;
    }
    try {
        platform::HttpRequest request;
        request.method = platform::HttpMethod::Post;
        request.url = url;
        request.body = std::move(body);
        request.timeout = std::chrono::milliseconds(timeoutMs);
        request.headers.Add("Content-Type", "application/json; charset=utf-8");
        if (const std::optional<std::string> token = BearerTokenFor(url)) {
            if (!platform::HttpHeaders::FitsInValue(*token)) {
                return false;
            }
            request.headers.Add("Authorization", "Bearer " + *token);
        }
        request.headers.Add("Accept", "application/json");
        const platform::HttpResponse response = transport_->Send(request);
        return !response.networkError() && response.statusCode >= 200 && response.statusCode <= 299;
    } catch (const std::exception&) {
        // Only the token source or an allocation can fail here; either way the post did not succeed.
        return false;
    }
}

}  // namespace OrvaneLib
