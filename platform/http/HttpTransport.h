#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

namespace platform {

// Names one request started on a transport; never 0.
using HttpTransferId = std::uint64_t;

// How much of a reply body has arrived.
struct HttpDownloadProgress {
    std::int64_t receivedBytes = 0;
    // The share of the body received, 0 to 1; 0 while the body's length is unknown.
    float fraction = 0.f;

    bool operator==(const HttpDownloadProgress&) const = default;
};

// Sends HTTP requests without threads of its own: Start hands a request over and returns at once; the
// owner calls Poll once per frame, which moves every transfer on without waiting and runs the
// completions of those that ended. Completions run only inside Poll, on the thread that polls, each
// exactly once, unless the request was cancelled first; a completion may start and cancel requests
// but must not destroy the transport. Start, Poll, Cancel and DownloadProgress belong to one thread;
// Send may be called from any thread.
class HttpTransport {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~HttpTransport() = default;

    // A request that cannot be sent (bad or insecure URL) still completes, with its outcome, in the
    // next Poll, and nothing goes out.
    virtual HttpTransferId Start(HttpRequest request, Completion completion) = 0;
    virtual void Poll() = 0;
    // Stops a request; its completion never runs. False when the request had already completed or
    // is unknown.
    virtual bool Cancel(HttpTransferId id) = 0;
    // What has arrived of the reply body so far; a request that has ended but whose completion has not
    // run yet counts as whole. Nothing once the completion has run or the request was cancelled.
    virtual std::optional<HttpDownloadProgress> DownloadProgress(HttpTransferId id) const = 0;
    // Number of requests started and not yet completed or cancelled.
    virtual std::size_t inFlight() const = 0;

    // Sends one request and blocks the calling thread until the reply or the request's time-out.
    virtual HttpResponse Send(const HttpRequest& request) = 0;
};

}  // namespace platform
