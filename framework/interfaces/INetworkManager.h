#pragma once

#include <string>
#include <string_view>

#include "platform/Event.h"
#include "platform/Task.h"

namespace OrvaneLib {

// The way every call reaches the game API server.
class INetworkManager {
public:
    virtual ~INetworkManager() = default;

    // The server's base address; callers append paths such as "/api/users".
    virtual std::string BaseUrl() const = 0;
    virtual platform::Event<const std::string&>& OnMaintenanceResponse() = 0;
    virtual void RaiseMaintenanceResponse(std::string_view responseJson) = 0;
    virtual platform::Task<bool> InitAsync(std::string orvaneServerUrl) = 0;
};

}  // namespace OrvaneLib
