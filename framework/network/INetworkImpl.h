#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/network/INetworkRequests.h"

namespace OrvaneLib {

// The HTTP worker behind the network manager.
class INetworkImpl : public INetworkRequests {
public:
    // The bearer token when one is held, else nothing; asked each time a request is sent.
    using BearerTokenSource = std::function<std::optional<std::string>()>;
    // Logs the player out after the server turned the session down.
    using LogoutAction = std::function<void()>;

    virtual void Init(std::string baseUrl, BearerTokenSource getBearerToken, LogoutAction logout) = 0;
};

}  // namespace OrvaneLib
