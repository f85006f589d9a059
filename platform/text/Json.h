#pragma once

// Reading and writing JSON: parsing and dumping trees, and records bound with CAMPZ_JSON_RECORD encoded
// to and decoded from trees or text. The templates' machinery sits in JsonDetail.h, included at the end.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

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

// A JSON number for a float in a tree: the double nearest to the float's shortest decimal text. NaN
// and infinities have no JSON number and print as null. The tree's dumper prints most such numbers as
// that shortest text with ".0" on whole values, but its digit search is not exact and spells some with
// up to 17 digits (0.0010372046 as 0.0010372046000000001), which still read back to the same float.
Json FloatToJsonNumber(float value);

// The shortest decimal text that reads back to the same 32-bit value, laid out as the dumper lays out
// numbers: ".0" on whole values (7.0, 0.1, 1.234), an exponent from 1e+15 up and below 1e-4 (1e-05),
// "null" for NaN and infinities. JsonEncodeText writes floats so.
std::string FloatText(float value);

// The JSON form of a value: records (bound with CAMPZ_JSON_RECORD) as objects in declared order,
// std::optional and std::shared_ptr as the value or null, vectors as arrays, std::map<std::string, V>
// as objects, enums as their integer, float as FloatToJsonNumber, and a type with a form of its own in
// that form. A shared pointer back to a record that is being written (a member, element or entry that
// refers to an enclosing record) is left out.
//
// A type with a form of its own (an enumeration also read by name, a date read from its text) declares,
// beside itself so that argument-dependent lookup finds them:
//   Json CampzJsonWrite(const T& value);
//   bool CampzJsonRead(const Json& json, T& out);  // false when the JSON is not a T
template <class T>
Json JsonEncode(const T& value);

// The compact text of JsonEncode(value) as JsonDump writes it, written in one pass without the tree in
// between, except that floats are always their FloatText.
template <class T>
std::string JsonEncodeText(const T& value);

// Reads a T from JSON. A key matches its member exactly first, else without regard to ASCII case;
// unknown keys are ignored; a missing key, or null for a member that is neither std::optional nor
// std::shared_ptr, keeps the member's default; whole numbers are accepted for float and double
// members and whole-valued numbers ("5.0") for integers. Any other mismatch (a text where a number
// belongs, a number outside the member's range, a non-object for a record) fails the whole value: the
// result is nothing, never a half-filled record. Never throws.
template <class T>
std::optional<T> JsonDecode(const Json& json);

// JsonParse followed by JsonDecode: empty or malformed text gives nothing.
template <class T>
std::optional<T> JsonDecodeText(std::string_view text);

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

#include "platform/text/JsonDetail.h"
