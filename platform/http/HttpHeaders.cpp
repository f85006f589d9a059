#include "platform/http/HttpHeaders.h"

#include <algorithm>

namespace platform {

namespace {

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool HttpHeaders::NamesMatch(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

void HttpHeaders::Add(std::string name, std::string value) {
    entries_.push_back({std::move(name), std::move(value)});
}

void HttpHeaders::Set(std::string_view name, std::string value) {
    const auto first = std::find_if(entries_.begin(), entries_.end(), [name](const HttpHeader& header) {
        return NamesMatch(header.name, name);
    });
    if (first == entries_.end()) {
        entries_.push_back({std::string(name), std::move(value)});
        return;
    }
    first->value = std::move(value);
    const auto firstIndex = first - entries_.begin();
    const auto tail =
        std::remove_if(entries_.begin() + firstIndex + 1, entries_.end(),
                       [name](const HttpHeader& header) { return NamesMatch(header.name, name); });
    entries_.erase(tail, entries_.end());
}

std::size_t HttpHeaders::Remove(std::string_view name) {
    return std::erase_if(entries_,
                         [name](const HttpHeader& header) { return NamesMatch(header.name, name); });
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    for (const HttpHeader& header : entries_) {
        if (NamesMatch(header.name, name)) {
            return header.value;
        }
    }
    return std::nullopt;
}

bool HttpHeaders::FitsInValue(std::string_view value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace platform
