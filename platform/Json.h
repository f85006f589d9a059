#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// Objects keep their keys in insertion order, so records come out in declared order.
using Json = nlohmann::ordered_json;

// Strict reading of one JSON value. Empty or malformed text, bad UTF-8, or nesting deeper than a few
// hundred levels gives nothing.
std::optional<Json> JsonParse(std::string_view text);

// Reading for old saves, which were written with a comma before the closing brace: like JsonParse,
// but a comma followed (after white space) by } or ] is dropped first. Commas inside strings stay.
// Whole numbers keep all 64 bits.
std::optional<Json> JsonParseLenient(std::string_view text);

// Compact text without spaces. Bad UTF-8 inside strings is replaced by U+FFFD instead of failing.
std::string JsonDump(const Json& value);

// A JSON number that prints as the shortest decimal text reading back to the same 32-bit value, with
// ".0" on whole values (7.0, 0.1, 1.234). NaN and infinities have no JSON number and print as null.
Json FloatToJsonNumber(float value);

// The text JsonDump writes for the number FloatToJsonNumber(value) gives.
std::string FloatText(float value);

namespace json_detail {

template <class Record, class Member>
struct Field {
    std::string_view key;
    Member Record::*member;
};

// A member may belong to a base of the record (a reply that extends a common envelope binds the
// envelope's members too); it is bound as a member of the record itself.
template <class Record, class Member, class Owner>
constexpr Field<Record, Member> MakeField(std::string_view key, Member Owner::*member) {
    return {key, member};
}

// Key matching's notion of "the same name": equal once ASCII letters are folded to one case.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// The member of an object under the key: an exact match first, otherwise one that differs only in
// ASCII letter case. Null when the key is absent.
const Json* FindMember(const Json& object, std::string_view key);

// True when a finite double lies outside what a float can hold (it would not round to FLT_MAX).
bool OverflowsFloat(double value);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};

template <class T>
concept BoundRecord = requires(const T* record) {
    CampzJsonFields(record);
};

// A type with a JSON form of its own (an enumeration also read by name, a date read from its text)
// declares, beside itself so that argument-dependent lookup finds them:
//   Json CampzJsonWrite(const T& value);
//   bool CampzJsonRead(const Json& json, T& out);  // false when the JSON is not a T
template <class T>
concept CustomJson = requires(const T& value, const Json& json, T& out) {
    { CampzJsonWrite(value) } -> std::convertible_to<Json>;
    { CampzJsonRead(json, out) } -> std::same_as<bool>;
};

template <class T>
inline constexpr bool kUnsupported = false;

template <class T>
Json Write(const T& value);
template <class T>
bool Read(const Json& json, T& out);

template <class T>
Json WriteRecord(const T& record) {
    Json object = Json::object();
    std::apply(
        [&](const auto&... field) { ((object[std::string(field.key)] = Write(record.*field.member)), ...); },
        CampzJsonFields(static_cast<const T*>(nullptr)));
    return object;
}

template <class Record, class Member>
bool ReadField(const Json& object, const Field<Record, Member>& field, Record& out) {
    const Json* value = FindMember(object, field.key);
    if (value == nullptr) {
        return true;
    }
    // Writers of other systems put null for an absent text or record; the member keeps its default.
    if (value->is_null() && !IsOptional<Member>::value) {
        return true;
    }
    return Read(*value, out.*field.member);
}

template <class T>
bool ReadRecord(const Json& json, T& out) {
    if (!json.is_object()) {
        return false;
    }
    return std::apply([&](const auto&... field) { return (ReadField(json, field, out) && ...); },
                      CampzJsonFields(static_cast<const T*>(nullptr)));
}

template <class T, class Whole>
bool AssignIfInRange(Whole value, T& out) {
    if (!std::in_range<T>(value)) {
        return false;
    }
    out = static_cast<T>(value);
    return true;
}

template <class T>
bool ReadInteger(const Json& json, T& out) {
    if (json.is_number_unsigned()) {
        return AssignIfInRange(json.get<std::uint64_t>(), out);
    }
    if (json.is_number_integer()) {
        return AssignIfInRange(json.get<std::int64_t>(), out);
    }
    if (json.is_number_float()) {
        // A whole number written with a fraction part ("5.0") is still that number.
        const double value = json.get<double>();
        constexpr double kTwoTo63 = 9223372036854775808.0;
        if (value != std::trunc(value) || value < -kTwoTo63 || value >= kTwoTo63) {
            return false;
        }
        return AssignIfInRange(static_cast<std::int64_t>(value), out);
    }
    return false;
}

template <class T>
bool ReadFloating(const Json& json, T& out) {
    if (!json.is_number()) {
        return false;
    }
    const double value = json.get<double>();
    if constexpr (std::is_same_v<T, float>) {
        if (OverflowsFloat(value)) {
            return false;
        }
    }
    out = static_cast<T>(value);
    return true;
}

template <class T>
bool ReadVector(const Json& json, T& out) {
    if (!json.is_array()) {
        return false;
    }
    T items;
    items.reserve(json.size());
    for (const Json& element : json) {
        typename T::value_type item{};
        if (!Read(element, item)) {
            return false;
        }
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

template <class T>
bool ReadStringMap(const Json& json, T& out) {
    if (!json.is_object()) {
        return false;
    }
    T entries;
    for (const auto& [key, element] : json.items()) {
        typename T::mapped_type item{};
        if (!Read(element, item)) {
            return false;
        }
        entries.insert_or_assign(key, std::move(item));
    }
    out = std::move(entries);
    return true;
}

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_same_v<T, Json> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (CustomJson<T>) {
        return CampzJsonWrite(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToJsonNumber(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return Json(static_cast<double>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (IsOptional<T>::value) {
        return value.has_value() ? Write(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) {
            array.push_back(Write<typename T::value_type>(element));
        }
        return array;
    } else if constexpr (IsStringMap<T>::value) {
        Json object = Json::object();
        for (const auto& [key, element] : value) {
            object[key] = Write(element);
        }
        return object;
    } else if constexpr (BoundRecord<T>) {
        return WriteRecord(value);
    } else {
        static_assert(kUnsupported<T>, "no JSON form for this type: bind it with CAMPZ_JSON_RECORD");
    }
}

template <class T>
bool Read(const Json& json, T& out) {
    if constexpr (std::is_same_v<T, Json>) {
        out = json;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            return false;
        }
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            return false;
        }
        out = json.get<std::string>();
        return true;
    } else if constexpr (CustomJson<T>) {
        return CampzJsonRead(json, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        return ReadFloating(json, out);
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(json, out);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(json, raw)) {
            return false;
        }
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type inner{};
        if (!Read(json, inner)) {
            return false;
        }
        out = std::move(inner);
        return true;
    } else if constexpr (IsVector<T>::value) {
        return ReadVector(json, out);
    } else if constexpr (IsStringMap<T>::value) {
        return ReadStringMap(json, out);
    } else if constexpr (BoundRecord<T>) {
        return ReadRecord(json, out);
    } else {
        static_assert(kUnsupported<T>, "no JSON form for this type: bind it with CAMPZ_JSON_RECORD");
    }
}

}  // namespace json_detail

// The JSON form of a value: records (bound with CAMPZ_JSON_RECORD) as objects in declared order,
// std::optional as the value or null, vectors as arrays, std::map<std::string, V> as objects, enums
// as their integer, float as FloatToJsonNumber, and a type with a form of its own (see CustomJson) in
// that form.
template <class T>
Json JsonEncode(const T& value) {
    return json_detail::Write(value);
}

template <class T>
std::string JsonEncodeText(const T& value) {
    return JsonDump(JsonEncode(value));
}

// Reads a T from JSON. A key matches its member exactly first, else without regard to ASCII case;
// unknown keys are ignored; a missing key, or null for a member that is not std::optional, keeps the
// member's default; whole numbers are accepted for float and double members and whole-valued
// numbers ("5.0") for integers. Any other mismatch (a text where a number belongs, a number outside
// the member's range, a non-object for a record) fails the whole value: the result is nothing, never
// a half-filled record. Never throws.
template <class T>
std::optional<T> JsonDecode(const Json& json) {
    try {
        T value{};
        if (json_detail::Read(json, value)) {
            return value;
        }
    } catch (const std::exception&) {
        // Only allocation failure can land here; it reads as "no value" like any other failure.
    }
    return std::nullopt;
}

// JsonParse followed by JsonDecode: empty or malformed text gives nothing.
template <class T>
std::optional<T> JsonDecodeText(std::string_view text) {
    const std::optional<Json> json = JsonParse(text);
    if (!json) {
        return std::nullopt;
    }
    return JsonDecode<T>(*json);
}

}  // namespace platform

// Binds a record's members to JSON, in the order given (which should be the declared order). Place it
// right after the struct, in the struct's namespace. Each entry is either a member name, written under
// the key of the same spelling, or (member, "key") for a member kept under another key:
//
//   struct SaveReply { std::string data; int64_t updatedAt = 0; };
//   CAMPZ_JSON_RECORD(SaveReply, data, (updatedAt, "updated_at"))
#define CAMPZ_JSON_RECORD(Type, ...)                                                              \
    [[maybe_unused]] inline auto CampzJsonFields(const Type*) {                                   \
        using CampzJsonSelf [[maybe_unused]] = Type;                                              \
        return std::make_tuple(CAMPZ_JSON_DETAIL_FOR_EACH(CAMPZ_JSON_DETAIL_FIELD, __VA_ARGS__)); \
    }

// Macro machinery: a comma-separated expansion of one macro over up to 256 entries.
#define CAMPZ_JSON_DETAIL_PARENS ()
#define CAMPZ_JSON_DETAIL_EXPAND(...) \
    CAMPZ_JSON_DETAIL_EXPAND4(        \
        CAMPZ_JSON_DETAIL_EXPAND4(CAMPZ_JSON_DETAIL_EXPAND4(CAMPZ_JSON_DETAIL_EXPAND4(__VA_ARGS__))))
#define CAMPZ_JSON_DETAIL_EXPAND4(...) \
    CAMPZ_JSON_DETAIL_EXPAND3(         \
        CAMPZ_JSON_DETAIL_EXPAND3(CAMPZ_JSON_DETAIL_EXPAND3(CAMPZ_JSON_DETAIL_EXPAND3(__VA_ARGS__))))
#define CAMPZ_JSON_DETAIL_EXPAND3(...) \
    CAMPZ_JSON_DETAIL_EXPAND2(         \
        CAMPZ_JSON_DETAIL_EXPAND2(CAMPZ_JSON_DETAIL_EXPAND2(CAMPZ_JSON_DETAIL_EXPAND2(__VA_ARGS__))))
#define CAMPZ_JSON_DETAIL_EXPAND2(...) \
    CAMPZ_JSON_DETAIL_EXPAND1(         \
        CAMPZ_JSON_DETAIL_EXPAND1(CAMPZ_JSON_DETAIL_EXPAND1(CAMPZ_JSON_DETAIL_EXPAND1(__VA_ARGS__))))
#define CAMPZ_JSON_DETAIL_EXPAND1(...) __VA_ARGS__
#define CAMPZ_JSON_DETAIL_FOR_EACH(macro, ...) \
    __VA_OPT__(CAMPZ_JSON_DETAIL_EXPAND(CAMPZ_JSON_DETAIL_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define CAMPZ_JSON_DETAIL_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(, CAMPZ_JSON_DETAIL_FOR_EACH_AGAIN CAMPZ_JSON_DETAIL_PARENS(macro, __VA_ARGS__))
#define CAMPZ_JSON_DETAIL_FOR_EACH_AGAIN() CAMPZ_JSON_DETAIL_FOR_EACH_STEP

// An entry in parentheses is (member, "key"); a bare one is a member written under its own name.
#define CAMPZ_JSON_DETAIL_CAT(a, b) CAMPZ_JSON_DETAIL_CAT_I(a, b)
#define CAMPZ_JSON_DETAIL_CAT_I(a, b) a##b
#define CAMPZ_JSON_DETAIL_SECOND(a, b, ...) b
#define CAMPZ_JSON_DETAIL_IS_PAREN(entry) \
    CAMPZ_JSON_DETAIL_IS_PAREN_CHECK(CAMPZ_JSON_DETAIL_IS_PAREN_PROBE entry)
#define CAMPZ_JSON_DETAIL_IS_PAREN_PROBE(...) ~, 1,
#define CAMPZ_JSON_DETAIL_IS_PAREN_CHECK(...) CAMPZ_JSON_DETAIL_SECOND(__VA_ARGS__, 0, )
#define CAMPZ_JSON_DETAIL_FIELD(entry) \
    CAMPZ_JSON_DETAIL_CAT(CAMPZ_JSON_DETAIL_FIELD_, CAMPZ_JSON_DETAIL_IS_PAREN(entry))(entry)
#define CAMPZ_JSON_DETAIL_FIELD_0(member) \
    ::platform::json_detail::MakeField<CampzJsonSelf>(#member, &CampzJsonSelf::member)
#define CAMPZ_JSON_DETAIL_FIELD_1(pair) CAMPZ_JSON_DETAIL_KEYED_FIELD pair
#define CAMPZ_JSON_DETAIL_KEYED_FIELD(member, key) \
    ::platform::json_detail::MakeField<CampzJsonSelf>(key, &CampzJsonSelf::member)
