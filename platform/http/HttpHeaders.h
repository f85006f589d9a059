#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HttpHeader {
    std::string name;
    std::string value;

    bool operator==(const HttpHeader&) const = default;
};

// HTTP header fields in the order they were added. Names compare without regard to ASCII case, as the
// protocol has it (HTTP/2 replies arrive in lower case); values are kept as given.
class HttpHeaders {
public:
    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<HttpHeader> headers) : entries_(headers) {}

    // Appends a field, keeping any of the same name.
    void Add(std::string name, std::string value);
    // Replaces every field of the name by one with the value, at the place of the first.
    void Set(std::string_view name, std::string value);
    // Drops every field of the name; the count dropped.
    std::size_t Remove(std::string_view name);

    // The value of the first field of the name.
    std::optional<std::string> Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name).has_value(); }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    const std::vector<HttpHeader>& entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const HttpHeaders&) const = default;

    static bool NamesMatch(std::string_view a, std::string_view b);
    // Whether a text can go out as a header value: no line break and no NUL.
    static bool FitsInValue(std::string_view value);

private:
    std::vector<HttpHeader> entries_;
};

}  // namespace platform
