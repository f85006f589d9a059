#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/http/HttpHeaders.h"

namespace campz::fake {

// One request as a fake server received it.
struct FakeRequest {
    std::string method;  // "GET", "POST", …
    std::string path;    // decoded, without the query
    std::string query;   // as sent, without the "?"
    platform::HttpHeaders headers;
    std::string body;

    // The query's names and values, decoded, in the order sent.
    std::vector<std::pair<std::string, std::string>> QueryPairs() const;
    // The decoded value of the first query parameter of the name; nothing when it is absent.
    std::optional<std::string> QueryValue(std::string_view name) const;
    // The token of the "Authorization: Bearer <token>" header; empty without one.
    std::string BearerToken() const;
};

}  // namespace campz::fake
