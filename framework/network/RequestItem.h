#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/network/NetworkCallback.h"
#include "framework/network/RequestMethod.h"
#include "platform/tasks/CancellationToken.h"

namespace OrvaneLib {

// One request waiting in, or taken from, the HTTP worker's queues.
struct RequestItem {
    std::string url;  // absolute
    // JSON for POST and PUT; empty for GET and DELETE.
    std::string body;
    // Re-sends so far, after replies that came without headers.
    std::int32_t retryCount = 0;
    RequestMethod method = RequestMethod::Get;
    NetworkCallback callback;
    ProgressCallback progressCallback;
    // Cancelled when the caller gives the request up.
    platform::CancellationToken abandon;

    // The type the reply is decoded into; nothing when the callback takes no value (or there is none).
    std::optional<ReplyType> callbackParamType() const { return callback.paramType(); }
    bool abandoned() const { return abandon.IsCancellationRequested(); }
};

}  // namespace OrvaneLib
