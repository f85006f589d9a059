#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http/HttpResponse.h"

namespace platform {

// An absolute URL read with libcurl's own parser, so what is checked here is what a transfer
// connects to (a "user@" part or odd spellings cannot make one host look like another).
struct HttpUrl {
    std::string scheme;      // lower case
    std::string host;        // lower case; an IPv6 address without its brackets
    std::uint16_t port = 0;  // as written, else the scheme's default
    std::string path;        // "/" at least
    std::string query;       // without the "?"; empty when there is none
    std::string text;        // the whole URL as libcurl normalised it

    static std::optional<HttpUrl> Parse(std::string_view url);

    // "scheme://host:port", the port always written, so two URLs of one origin give the same text.
    std::string origin() const;

    // Why a request to the URL must not be sent, as the failure its transfer ends with: a scheme
    // other than http and https, or plain http to a host that is not loopback. Nothing when it may go.
    std::optional<HttpResponse> Refusal() const;
    // The same for URL text, which also fails when it does not read as a URL.
    static std::optional<HttpResponse> RefusalFor(std::string_view url);
};

// "localhost", 127.0.0.0/8 and ::1 (also as an IPv4-mapped IPv6 address). Case-insensitive; IPv6 with
// or without brackets.
bool IsLoopbackHost(std::string_view host);

}  // namespace platform
