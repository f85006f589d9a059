#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/http/HttpHeaders.h"

namespace platform {

// How an exchange ended. Everything but Completed is a network error: the reply, if any part of it
// arrived, is incomplete.
enum class HttpOutcome {
    Completed,         // a whole reply arrived, whatever its status
    InvalidRequest,    // the URL could not be read or a header could not be sent; nothing was sent
    InsecureUrl,       // plain http to a host that is not loopback; nothing was sent
    HostNotFound,      // the name did not resolve
    ConnectionFailed,  // no connection could be made (refused, unreachable)
    TimedOut,          // the request's time-out ran out
    ConnectionLost,    // the connection closed or broke before the reply was whole
    TlsFailure,        // the handshake failed or the server's certificate did not verify
    ResponseTooLarge,  // the reply body passed the transport's limit
    Failed,            // any other failure
};

std::string_view HttpOutcomeName(HttpOutcome outcome);

// What came back for one request.
struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Failed;
    // The reply's status; 0 when no status line arrived.
    std::int32_t statusCode = 0;
    // The reply's header fields, as received; none when no reply arrived.
    HttpHeaders headers;
    // Raw bytes of the reply body (what arrived of it, on a network error).
    std::string body;
    // For a network error, a short description for logs. It never holds the URL's query, a header or
    // the body.
    std::string error;

    bool networkError() const { return outcome != HttpOutcome::Completed; }
    bool hasHeaders() const { return !headers.empty(); }

    static HttpResponse Failure(HttpOutcome outcome, std::string error) {
        HttpResponse response;
        response.outcome = outcome;
        response.error = std::move(error);
        return response;
    }
};

}  // namespace platform
