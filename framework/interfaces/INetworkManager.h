#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "framework/network/INetworkRequests.h"
#include "framework/network/NetworkCallback.h"
#include "framework/network/RequestBodyText.h"
#include "platform/events/Event.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// The way every call reaches the game API server. Requests wait in one queue and go out one at a time
// from the frame loop; each callback runs exactly once, with the reply decoded into its type (text,
// Bytes, or a record read from JSON) or with nothing after any failure. Callers write
//
//   network.Post<AuthenticateResponseDto>(network.BaseUrl() + "/api/authenticate", body,
//                                         [](std::optional<AuthenticateResponseDto> reply) { … });
class INetworkManager : public INetworkRequests {
public:
    using INetworkRequests::Delete;
    using INetworkRequests::Get;
    using INetworkRequests::Post;
    using INetworkRequests::PostSyncBlocking;
    using INetworkRequests::Put;

    // The server's base address; callers append paths such as "/api/users".
    virtual std::string BaseUrl() const = 0;
    virtual platform::Event<const std::string&>& OnMaintenanceResponse() = 0;
    virtual void RaiseMaintenanceResponse(std::string_view responseJson) = 0;
    virtual platform::Task<bool> InitAsync(std::string orvaneServerUrl) = 0;

    // The body object goes as JSON; std::nullopt (or an empty std::optional) sends an empty body.
    template <class T, class Body>
    void Post(std::string url, const Body& body, ReplyCallback<T> callback = {},
              ProgressCallback progressCallback = {}, platform::CancellationToken abandon = {}) {
        Post(std::move(url), QueuedBodyText(body), NetworkCallback::For<T>(std::move(callback)),
             std::move(progressCallback), std::move(abandon));
    }
    template <class T>
    void Get(std::string url, ReplyCallback<T> callback = {}, ProgressCallback progressCallback = {},
             platform::CancellationToken abandon = {}) {
        Get(std::move(url), NetworkCallback::For<T>(std::move(callback)), std::move(progressCallback),
            std::move(abandon));
    }
    template <class T, class Body>
    void Put(std::string url, const Body& body, ReplyCallback<T> callback = {},
             ProgressCallback progressCallback = {}, platform::CancellationToken abandon = {}) {
        Put(std::move(url), QueuedBodyText(body), NetworkCallback::For<T>(std::move(callback)),
            std::move(progressCallback), std::move(abandon));
    }
    template <class T>
    void Delete(std::string url, ReplyCallback<T> callback = {}, ProgressCallback progressCallback = {},
                platform::CancellationToken abandon = {}) {
        Delete(std::move(url), NetworkCallback::For<T>(std::move(callback)), std::move(progressCallback),
               std::move(abandon));
    }
    // The blocking POST (see INetworkRequests): a text body goes unchanged, Bytes as they are, anything else
    // as JSON ("null" for none).
    template <class Body>
    bool PostSyncBlocking(std::string url, const Body& body, std::int32_t timeoutMs) {
        return PostSyncBlocking(std::move(url), BlockingBodyText(body), timeoutMs);
    }
};

}  // namespace OrvaneLib
