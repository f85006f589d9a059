#pragma once

#include <cassert>
#include <optional>
#include <utility>

#include "framework/Failure.h"

namespace OrvaneLib {

// The result of a framework operation that can fail: its value, or the Failure that says why not.
template <class T = void>
class [[nodiscard]] Outcome {
public:
    Outcome(T value) : value_(std::move(value)) {}
    Outcome(Failure failure) : failure_(std::move(failure)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    const T& value() const {
        assert(ok());
        return *value_;
    }
    const Failure& failure() const {
        assert(!ok());
        return *failure_;
    }
    // The value, or nothing when the operation failed.
    const std::optional<T>& optional() const { return value_; }

private:
    std::optional<T> value_;
    std::optional<Failure> failure_;
};

template <>
class [[nodiscard]] Outcome<void> {
public:
    Outcome() = default;
    Outcome(Failure failure) : failure_(std::move(failure)) {}

    bool ok() const { return !failure_.has_value(); }
    explicit operator bool() const { return ok(); }

    const Failure& failure() const {
        assert(!ok());
        return *failure_;
    }

private:
    std::optional<Failure> failure_;
};

}  // namespace OrvaneLib
