#pragma once

#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/Outcome.h"
#include "framework/data_store/DataBytes.h"
#include "platform/text/Json.h"

namespace OrvaneLib {

// Turns data-store documents into JSON text or UTF-8 bytes and back. A value's JSON form comes from
// its binding (see platform::JsonEncode: records in declared order, a shared pointer back to an
// enclosing record left out) and is written compact; a serialiser decides whether it writes at all
// and how it reads.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    // The value as compact JSON text; nothing when it cannot be written (or this serialiser writes
    // nothing).
    template <class T>
    std::optional<std::string> Serialize(const T& value) const {
        if (!WritesText()) {
            return std::nullopt;
        }
        try {
            return platform::JsonEncodeText(value);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    template <class T>
    std::optional<DataBytes> SerializeToByte(const T& value) const {
        std::optional<std::string> text = Serialize(value);
        if (!text) {
            return std::nullopt;
        }
        const std::span<const std::uint8_t> bytes = BytesOf(*text);
        return DataBytes(bytes.begin(), bytes.end());
    }

    // A T read from UTF-8 bytes or text. Members match their keys exactly, else without regard to
    // case; unknown keys are ignored and missing ones keep their defaults. Text that is not JSON, or
    // whose JSON does not fit T, fails with a Format failure.
    template <class T>
    Outcome<T> Deserialize(std::span<const std::uint8_t> bytes) const {
        return Deserialize<T>(TextOf(bytes));
    }

    template <class T>
    Outcome<T> Deserialize(std::string_view dataString) const {
        Outcome<std::optional<platform::Json>> document = ReadDocument(dataString);
        if (!document) {
            return document.failure();
        }
        if (!document.value()) {
            return T{};
        }
        std::optional<T> value = platform::JsonDecode<T>(*document.value());
        if (!value) {
            return Failure{FailureKind::Format, "the JSON text does not fit the requested type", ""};
        }
        return std::move(*value);
    }

protected:
    virtual bool WritesText() const = 0;
    // The document in the text, a Format failure when the text holds none, or nothing when this
    // serialiser reads nothing (the type's default value is given then).
    virtual Outcome<std::optional<platform::Json>> ReadDocument(std::string_view text) const = 0;
};

}  // namespace OrvaneLib
