/*
 * Reads a URL with libcurl and decides whether a request to it may go out. Parse takes the URL
 * apart and yields a complete HttpUrl or nothing; origin and Refusal then rely on its lower-case
 * scheme and its host without brackets. RefusalFor chains Parse and Refusal for raw text.
 * IsLoopbackHost normalises its argument itself, so it takes a raw host as well as a parsed one.
 */
#include "platform/http/HttpUrl.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <algorithm>
#include <memory>

#include "platform/http/CurlGlobal.h"

namespace platform {

namespace {

struct CurlUrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using CurlUrlHandle = std::unique_ptr<CURLU, CurlUrlDeleter>;

// Changes ASCII letters only, so the result does not depend on the process locale.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

std::string StripBrackets(std::string_view host) {
    // "[::1]" becomes "::1", the form inet_pton reads. The size test also keeps front() and back()
    // off an empty host.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    return std::string(host);
}

// One part of a parsed URL; nothing when the URL lacks it.
std::optional<std::string> Part(CURLU* url, CURLUPart what, unsigned int flags = 0) {
    char* value = nullptr;
    if (curl_url_get(url, what, &value, flags) != CURLUE_OK || value == nullptr) {
        return std::nullopt;
    }
    // libcurl allocated the value, so it is copied first and then given back with curl_free.
    std::string text(value);
    curl_free(value);
    return text;
}

std::optional<std::uint16_t> PortNumber(const std::string& text) {
    int port = 0;
    for (const char c : text) {
        // Testing the running value before each further digit keeps it at 655359 or less, so a
        // long run of digits cannot overflow the int.
        if (c < '0' || c > '9' || port > 65535) {
            return std::nullopt;
        }
        port = port * 10 + (c - '0');
    }
    if (text.empty() || port <= 0 || port > 65535) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(port);
}

}  // namespace

std::optional<HttpUrl> HttpUrl::Parse(std::string_view url) {
    if (!CurlGlobalReady()) {
        return std::nullopt;
    }
    const CurlUrlHandle handle(curl_url());
    // c_str() below would end at an embedded NUL, and the URL checked would then be shorter than
    // the one given.
    if (!handle || url.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    if (curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const auto scheme = Part(handle.get(), CURLUPART_SCHEME);
    const auto host = Part(handle.get(), CURLUPART_HOST);
    const auto port = Part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    const auto text = Part(handle.get(), CURLUPART_URL);
    if (!scheme || !host || host->empty() || !port || !text) {
        return std::nullopt;
    }
    const auto portNumber = PortNumber(*port);
    if (!portNumber) {
        return std::nullopt;
    }
    HttpUrl parsed;
    parsed.scheme = Lower(*scheme);
    parsed.host = Lower(StripBrackets(*host));
    parsed.port = *portNumber;
    parsed.path = Part(handle.get(), CURLUPART_PATH).value_or("/");
    if (parsed.path.empty()) {
        parsed.path = "/";
    }
    parsed.query = Part(handle.get(), CURLUPART_QUERY).value_or("");
    parsed.text = *text;
    return parsed;
}

std::string HttpUrl::origin() const {
    const bool ipv6 = host.find(':') != std::string::npos;
    return scheme + "://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

std::optional<HttpResponse> HttpUrl::Refusal() const {
    if (scheme == "https") {
        return std::nullopt;
    }
    if (scheme != "http") {
        return HttpResponse::Failure(HttpOutcome::InvalidRequest, "only http and https URLs are sent");
    }
    // Relies on the host Parse produced; https has already returned above, so the loopback rule
    // touches plain http alone.
    if (!IsLoopbackHost(host)) {
        return HttpResponse::Failure(HttpOutcome::InsecureUrl,
                                     "plain http is sent only to loopback hosts, not to " + host);
    }
    return std::nullopt;
}

std::optional<HttpResponse> HttpUrl::RefusalFor(std::string_view url) {
    const auto parsed = Parse(url);
    if (!parsed) {
        return HttpResponse::Failure(HttpOutcome::InvalidRequest, "the URL could not be read");
    }
    return parsed->Refusal();
}

bool IsLoopbackHost(std::string_view host) {
    const std::string name = Lower(StripBrackets(host));
    if (name == "localhost") {
        return true;
    }
    in_addr v4{};
    if (inet_pton(AF_INET, name.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, name.c_str(), &v6) == 1) {
        return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
    }
    return false;
}

}  // namespace platform
