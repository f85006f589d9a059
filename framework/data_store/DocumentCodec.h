#pragma once

#include <any>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>

#include "framework/Outcome.h"
#include "framework/data_store/DataBytes.h"
#include "framework/data_store/ISerializer.h"

namespace OrvaneLib {

// What the data store knows of a document's type once the typed call has passed: the type itself (a
// cached value of another type is a miss), and how a value held in a std::any becomes text and how
// bytes become such a value.
struct DocumentCodec {
    using Encode = std::optional<std::string> (*)(const ISerializer&, const std::any&);
    using Decode = Outcome<std::any> (*)(const ISerializer&, std::span<const std::uint8_t>);

    const std::type_info* type = nullptr;
    Encode encode = nullptr;
    Decode decode = nullptr;

    template <class T>
    static DocumentCodec For() {
        return DocumentCodec{&typeid(T), &EncodeAs<T>, &DecodeAs<T>};
    }

    bool Holds(const std::any& value) const { return value.type() == *type; }

private:
    template <class T>
    static std::optional<std::string> EncodeAs(const ISerializer& serializer, const std::any& value) {
        const T* typed = std::any_cast<T>(&value);
        return typed != nullptr ? serializer.Serialize(*typed) : std::nullopt;
    }

    template <class T>
    static Outcome<std::any> DecodeAs(const ISerializer& serializer, std::span<const std::uint8_t> bytes) {
        Outcome<T> value = serializer.Deserialize<T>(bytes);
        if (!value) {
            return value.failure();
        }
        return Outcome<std::any>(std::any(value.value()));
    }
};

}  // namespace OrvaneLib
