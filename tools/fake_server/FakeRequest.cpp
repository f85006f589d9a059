/*
 * Takes apart what a request carries in its query and its Authorization header. The query is
 * stored as sent and decoded again on each call, so QueryValue walks the same pairs that
 * QueryPairs gives.
 */
#include "tools/fake_server/FakeRequest.h"

#include <utility>

namespace campz::fake {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string Decode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two hex digits after the percent sign: "%2F" gives 2 * 16 + 15 = 47, a
        // slash. An incomplete or invalid one, as in "100%" or "%zz", stays as it is.
        const int high = (text[i] == '%' && i + 2 < text.size()) ? HexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
        if (low >= 0) {
            decoded.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            decoded.push_back(text[i] == '+' ? ' ' : text[i]);
        }
    }
    return decoded;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> FakeRequest::QueryPairs() const {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string_view rest = query;
    while (!rest.empty()) {
        const auto amp = rest.find('&');
        // Splitting comes before decoding, so an escaped "&" or "=" stays inside its value.
        // "a=1&&b" gives a with "1", an empty name and b with an empty value; "a=b=c" gives a with
        // "b=c".
        const std::string_view pair = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        const auto eq = pair.find('=');
        pairs.emplace_back(Decode(pair.substr(0, eq)),
                           eq == std::string_view::npos ? std::string() : Decode(pair.substr(eq + 1)));
    }
    return pairs;
}

std::optional<std::string> FakeRequest::QueryValue(std::string_view name) const {
    for (auto& [key, value] : QueryPairs()) {
        if (key == name) {
            return std::move(value);
        }
    }
    return std::nullopt;
}

std::string FakeRequest::BearerToken() const {
    constexpr std::string_view kPrefix = "Bearer ";
    const std::optional<std::string> header = headers.Find("Authorization");
    // A search limited to position 0 is a prefix test; it is case-sensitive and includes the
    // space.
    if (!header || header->rfind(kPrefix, 0) != 0) {
        return {};
    }
    return header->substr(kPrefix.size());
}

}  // namespace campz::fake
