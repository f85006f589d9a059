#pragma once

#include <cstdint>
#include <string>

#include "framework/network/NetworkCallback.h"
#include "platform/tasks/CancellationToken.h"

namespace OrvaneLib {

// The requests the network manager takes and its worker carries out, in the form the worker keeps
// them: the body as JSON text already ("" for none) and the reply type erased.
//
// `abandon` lets the caller give a request up: once it is cancelled, the request is taken out of the
// queue while it waits there, or its transfer is aborted while it is out. An abandoned request's
// callback never runs, and nothing else follows from it either (no logout, no re-send), so the next
// request goes out at once. A request that is never abandoned ends in exactly one call of its callback.
class INetworkRequests {
public:
    virtual ~INetworkRequests() = default;

    virtual void Post(std::string url, std::string body, NetworkCallback callback,
                      ProgressCallback progressCallback, platform::CancellationToken abandon) = 0;
    virtual void Get(std::string url, NetworkCallback callback, ProgressCallback progressCallback,
                     platform::CancellationToken abandon) = 0;
    virtual void Put(std::string url, std::string body, NetworkCallback callback,
                     ProgressCallback progressCallback, platform::CancellationToken abandon) = 0;
    virtual void Delete(std::string url, NetworkCallback callback, ProgressCallback progressCallback,
                        platform::CancellationToken abandon) = 0;
    // Sends the text as it is and blocks the calling thread until a reply or the time-out
    // (milliseconds); true for a 2xx reply. It never queues, retries or logs out.
    virtual bool PostSyncBlocking(std::string url, std::string body, std::int32_t timeoutMs) = 0;

    // The bearer token goes only to the game API server's own address; this names another game host
    // (by any URL on it) that may have it too.
    virtual void AllowBearerTokenFor(std::string url) = 0;
};

}  // namespace OrvaneLib
