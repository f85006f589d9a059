#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/network/NetworkCallback.h"
#include "platform/text/Json.h"

namespace OrvaneLib {

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// The text a queued POST or PUT sends for its body object: the object as JSON (records with their
// member names as keys in declared order, absent values as null; a text becomes a JSON string). No
// body object (std::nullopt, or an empty std::optional) sends "".
template <class Body>
std::string QueuedBodyText(const Body& body) {
    if constexpr (std::is_same_v<Body, std::nullopt_t>) {
        return "";
    } else if constexpr (kIsOptional<Body>) {
        return body ? QueuedBodyText(*body) : std::string();
    } else if constexpr (std::is_convertible_v<const Body&, std::string_view>) {
        return platform::JsonEncodeText(std::string(std::string_view(body)));
    } else {
        return platform::JsonEncodeText(body);
    }
}

// The text the blocking POST sends for its body: a text unchanged, bytes as they are, anything else
// as JSON; no body (std::nullopt, or an empty std::optional) sends "null".
template <class Body>
std::string BlockingBodyText(const Body& body) {
    if constexpr (std::is_convertible_v<const Body&, std::string_view>) {
        return std::string(std::string_view(body));
    } else if constexpr (std::is_same_v<Body, Bytes>) {
        return std::string(body.begin(), body.end());
    } else if constexpr (std::is_same_v<Body, std::nullopt_t>) {
        return "null";
    } else if constexpr (kIsOptional<Body>) {
        return body ? BlockingBodyText(*body) : std::string("null");
    } else {
        return platform::JsonEncodeText(body);
    }
}

}  // namespace OrvaneLib
