#pragma once

// The machinery behind Json.h's templates and CAMPZ_JSON_RECORD: the bound fields of a record, the
// tree and text writers and the reader, type by type. Include Json.h rather than this file.

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/text/Json.h"

namespace platform {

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
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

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

// A type with a JSON form of its own: CampzJsonWrite and CampzJsonRead beside it (see JsonEncode).
template <class T>
concept CustomJson = requires(const T& value, const Json& json, T& out) {
    { CampzJsonWrite(value) } -> std::convertible_to<Json>;
    { CampzJsonRead(json, out) } -> std::same_as<bool>;
};

template <class T>
inline constexpr bool kUnsupported = false;

// The records being written, outermost first. Values shared through std::shared_ptr can refer back to
// a record that encloses them; such a back reference is left out instead of recursing forever.
class WritePath {
public:
    bool Contains(const void* record) const {
        for (const void* open : open_) {
            if (open == record) {
                return true;
            }
        }
        return false;
    }
    void Enter(const void* record) { open_.push_back(record); }
    void Leave() { open_.pop_back(); }

private:
    std::vector<const void*> open_;
};

template <class T>
Json Write(const T& value, WritePath& path);
template <class T>
bool Read(const Json& json, T& out);

// True for a shared pointer to a record that is being written on the current path.
template <class T>
bool IsBackReference(const T& value, const WritePath& path) {
    if constexpr (IsSharedPtr<T>::value) {
        return value != nullptr && path.Contains(value.get());
    } else {
        return false;
    }
}

// An empty object with room for `members`. The object's members live in a vector of pairs with a
// constant key, which a growing vector copies rather than moves: room made up front keeps the members
// written so far (whole subtrees) from being copied each time it grows.
inline Json ObjectWithRoom(std::size_t members) {
    Json object = Json::object();
    object.get_ref<Json::object_t&>().reserve(members);
    return object;
}

template <class T>
Json WriteRecord(const T& record, WritePath& path) {
    Json object =
        ObjectWithRoom(std::tuple_size_v<decltype(CampzJsonFields(static_cast<const T*>(nullptr)))>);
    path.Enter(&record);
    std::apply(
        [&](const auto&... field) {
            ((IsBackReference(record.*field.member, path)
                  ? void()
                  : void(object[std::string(field.key)] = Write(record.*field.member, path))),
             ...);
        },
        CampzJsonFields(static_cast<const T*>(nullptr)));
    path.Leave();
    return object;
}

template <class Record, class Member>
bool ReadField(const Json& object, const Field<Record, Member>& field, Record& out) {
    const Json* value = FindMember(object, field.key);
    if (value == nullptr) {
        return true;
    }
    // Writers of other systems put null for an absent text or record; the member keeps its default.
    if (value->is_null() && !IsOptional<Member>::value && !IsSharedPtr<Member>::value) {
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
Json Write(const T& value, WritePath& path) {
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
        return value.has_value() ? Write(*value, path) : Json(nullptr);
    } else if constexpr (IsSharedPtr<T>::value) {
        return value != nullptr ? Write(*value, path) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        array.get_ref<Json::array_t&>().reserve(value.size());
        for (const auto& element : value) {
            if (!IsBackReference(element, path)) {
                array.push_back(Write<typename T::value_type>(element, path));
            }
        }
        return array;
    } else if constexpr (IsStringMap<T>::value) {
        Json object = ObjectWithRoom(value.size());
        for (const auto& [key, element] : value) {
            if (!IsBackReference(element, path)) {
                object[key] = Write(element, path);
            }
        }
        return object;
    } else if constexpr (BoundRecord<T>) {
        return WriteRecord(value, path);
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
    } else if constexpr (IsSharedPtr<T>::value) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        auto inner = std::make_shared<typename T::element_type>();
        if (!Read(json, *inner)) {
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

// The compact text of a JSON string or double as JsonDump writes it, and of a float as FloatText,
// appended to `out`.
void AppendString(std::string& out, std::string_view text);
void AppendFloat(std::string& out, float value);
void AppendDouble(std::string& out, double value);
template <class T>
void AppendInteger(std::string& out, T value) {
    char buffer[24];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, written.ptr);
}

// Writes the text of Write(value) straight into `out`, without building the tree first.
template <class T>
void WriteText(const T& value, WritePath& path, std::string& out);

// One element of an array, or (with a key) one member of an object, after a comma unless it is the
// first; a back reference is left out.
template <class T>
void WriteItemText(const std::string_view* key, const T& value, WritePath& path, std::string& out,
                   bool& first) {
    if (IsBackReference(value, path)) {
        return;
    }
    if (!first) {
        out.push_back(',');
    }
    first = false;
    if (key != nullptr) {
        AppendString(out, *key);
        out.push_back(':');
    }
    WriteText(value, path, out);
}

template <class T>
void WriteRecordText(const T& record, WritePath& path, std::string& out) {
    out.push_back('{');
    bool first = true;
    path.Enter(&record);
    std::apply(
        [&](const auto&... field) {
            (WriteItemText(&field.key, record.*field.member, path, out, first), ...);
        },
        CampzJsonFields(static_cast<const T*>(nullptr)));
    path.Leave();
    out.push_back('}');
}

template <class T>
void WriteText(const T& value, WritePath& path, std::string& out) {
    if constexpr (std::is_same_v<T, Json>) {
        out += JsonDump(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendString(out, value);
    } else if constexpr (CustomJson<T>) {
        out += JsonDump(CampzJsonWrite(value));
    } else if constexpr (std::is_same_v<T, float>) {
        AppendFloat(out, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendDouble(out, static_cast<double>(value));
    } else if constexpr (std::is_integral_v<T>) {
        AppendInteger(out, value);
    } else if constexpr (std::is_enum_v<T>) {
        AppendInteger(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        if (value) {
            WriteText(*value, path, out);
        } else {
            out += "null";
        }
    } else if constexpr (IsVector<T>::value) {
        out.push_back('[');
        bool first = true;
        for (const auto& element : value) {
            WriteItemText<typename T::value_type>(nullptr, element, path, out, first);
        }
        out.push_back(']');
    } else if constexpr (IsStringMap<T>::value) {
        out.push_back('{');
        bool first = true;
        for (const auto& [key, element] : value) {
            const std::string_view name = key;
            WriteItemText(&name, element, path, out, first);
        }
        out.push_back('}');
    } else if constexpr (BoundRecord<T>) {
        WriteRecordText(value, path, out);
    } else {
        static_assert(kUnsupported<T>, "no JSON form for this type: bind it with CAMPZ_JSON_RECORD");
    }
}

}  // namespace json_detail

// The public templates declared in Json.h.

template <class T>
Json JsonEncode(const T& value) {
    json_detail::WritePath path;
    return json_detail::Write(value, path);
}

template <class T>
std::string JsonEncodeText(const T& value) {
    json_detail::WritePath path;
    std::string out;
    json_detail::WriteText(value, path, out);
    return out;
}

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

template <class T>
std::optional<T> JsonDecodeText(std::string_view text) {
    const std::optional<Json> json = JsonParse(text);
    if (!json) {
        return std::nullopt;
    }
    return JsonDecode<T>(*json);
}

}  // namespace platform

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
