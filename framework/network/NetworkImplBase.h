#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/network/INetworkImpl.h"
#include "platform/http/HttpTransport.h"
#include "platform/scene/Behaviour.h"

namespace OrvaneLib {

// The base of the HTTP workers: it keeps the server address, the token source, the logout and the
// transport, decides which requests may carry the bearer token, and sends the blocking POST. The
// queued operations are the worker's own.
class NetworkImplBase : public platform::Behaviour, public INetworkImpl {
public:
    // Keeps the address and the functions; of the hosts, only the base address's may receive the
    // bearer token until others are allowed. Takes the libcurl transport unless another was given.
    void Init(std::string baseUrl, BearerTokenSource getBearerToken, LogoutAction logout) override;
    // Any thread may call it; the token source then runs on that thread. A time-out of 0 or less is
    // refused (false, nothing sent).
    bool PostSyncBlocking(std::string url, std::string body, std::int32_t timeoutMs) final;
    void AllowBearerTokenFor(std::string url) final;

    // The transport the requests go through; set it before Init to replace the libcurl one.
    void transport(std::shared_ptr<platform::HttpTransport> transport) { transport_ = std::move(transport); }
    platform::HttpTransport* transport() const { return transport_.get(); }

protected:
    // The bearer token for a request to the URL, read now: nothing for a URL off the game hosts, or
    // when no token is held.
    std::optional<std::string> BearerTokenFor(std::string_view url) const;

    std::string _baseUrl;
    BearerTokenSource _getBearerToken;
    LogoutAction _logout;

private:
    bool _PostHttpClientBlocking(const std::string& url, std::string body, std::int32_t timeoutMs) const;

    // "scheme://host:port" of each host that may receive the token.
    std::vector<std::string> tokenOrigins_;
    std::shared_ptr<platform::HttpTransport> transport_;
};

}  // namespace OrvaneLib
