#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/text/Json.h"

namespace OrvaneLib {

// A reply body taken as raw bytes.
using Bytes = std::vector<std::uint8_t>;

// What a reply is decoded into for its callback.
enum class ReplyType {
    Text,    // the body as it came
    Bytes,   // the body's raw bytes
    Record,  // the body read as JSON into a record (or any type with a JSON form)
};

template <class T>
struct ReplyCallbackOf {
    using type = std::function<void(std::optional<T>)>;
};
template <>
struct ReplyCallbackOf<void> {
    using type = std::function<void()>;
};

// The callback of a request whose reply is decoded into T: it gets the value, or nothing (the empty
// reply) after any failure. For T = void it takes no value and only learns that the request ended.
template <class T>
using ReplyCallback = typename ReplyCallbackOf<T>::type;

// Called with the share of the reply received so far, 0 to 1.
using ProgressCallback = std::function<void(float)>;

// A reply callback with its reply type erased, as the request queue keeps it.
class NetworkCallback {
public:
    // No callback: the request's reply goes nowhere.
    NetworkCallback() = default;

    template <class T>
    static NetworkCallback For(ReplyCallback<T> callback);

    explicit operator bool() const { return static_cast<bool>(invoke_); }
    // The type of the callback's one parameter; nothing when it takes none.
    std::optional<ReplyType> paramType() const { return paramType_; }

    // Calls the callback with the body decoded into its type: no body, or one that does not decode,
    // gives it the empty reply. Does nothing without a callback; what the callback throws passes on.
    void Invoke(std::optional<std::string_view> body) const {
        if (invoke_) {
            invoke_(body);
        }
    }

private:
    template <class T>
    static std::optional<T> Decode(std::string_view body) {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(body);
        } else if constexpr (std::is_same_v<T, Bytes>) {
            return Bytes(body.begin(), body.end());
        } else {
            // Keys match members without regard to case; an empty body is no value.
            return platform::JsonDecodeText<T>(body);
        }
    }

    template <class T>
    static std::optional<ReplyType> ParamTypeOf() {
        if constexpr (std::is_void_v<T>) {
            return std::nullopt;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return ReplyType::Text;
        } else if constexpr (std::is_same_v<T, Bytes>) {
            return ReplyType::Bytes;
        } else {
            return ReplyType::Record;
        }
    }

    std::optional<ReplyType> paramType_;
    std::function<void(std::optional<std::string_view>)> invoke_;
};

template <class T>
NetworkCallback NetworkCallback::For(ReplyCallback<T> callback) {
    NetworkCallback erased;
    if (!callback) {
        return erased;
    }
    erased.paramType_ = ParamTypeOf<T>();
    erased.invoke_ = [callback = std::move(callback)](std::optional<std::string_view> body) {
        if constexpr (std::is_void_v<T>) {
            callback();
        } else {
            callback(body ? Decode<T>(*body) : std::nullopt);
        }
    };
    return erased;
}

}  // namespace OrvaneLib
