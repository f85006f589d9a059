#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/http/HttpHeaders.h"

namespace platform {

enum class HttpMethod { Get, Post, Put, Delete };

// "GET", "POST", "PUT" or "DELETE".
std::string_view HttpMethodName(HttpMethod method);

// One HTTP request as a transport sends it.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    // Absolute: https, or http to a loopback host only.
    std::string url;
    // Sent as given; a transport adds only what the protocol needs (Host, Content-Length) and
    // "Accept: */*" when there is no Accept. A name or value with a line break is refused.
    HttpHeaders headers;
    // Raw bytes. POST and PUT always send it (an empty one with length 0); GET and DELETE only when
    // it is not empty.
    std::string body;
    // Limit on the whole exchange, from connecting to the last byte; zero is no limit.
    std::chrono::milliseconds timeout{0};
};

}  // namespace platform
