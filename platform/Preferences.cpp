/*
 * Keeps typed key/value settings in memory and stores them as one versioned JSON document. The
 * constructor loads the file once; from then on getters and setters touch only entries_, and
 * changes reach the disk when Save is called. A file that cannot be decoded in full is renamed out
 * of the way, and if even that fails, writing is blocked so the old file survives. dirty_ records
 * whether memory has changed since the last load or successful save.
 */
#include "platform/Preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace platform {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kTag = "[Preferences] ";

// Merges several lambdas into one callable, so std::visit picks the overload that matches the type
// held by the variant.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// JSON has no number for NaN or the infinities and the library would write null, so they are
// stored as text. Finite values widen to double and narrow back to the same float: 0.1f is written
// as 0.10000000149011612.
Json EncodeFloat(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return value;
}

std::optional<float> DecodeFloat(const Json& value) {
    if (value.is_number()) {
        const double number = value.get<double>();
        const float narrowed = static_cast<float>(number);
        // Infinities are stored as text, so a number too large for a float, such as 1e39, did not
        // come from EncodeFloat and fails the entry.
        if (std::isinf(narrowed)) {
            return std::nullopt;  // never written by this store
        }
        return narrowed;
    }
    if (value == "NaN") {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (value == "Infinity") {
        return std::numeric_limits<float>::infinity();
    }
    if (value == "-Infinity") {
        return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

std::optional<std::int32_t> DecodeInt(const Json& value) {
    // Must come before the signed test, because is_number_integer() is also true for unsigned
    // values. Read as int64, 18446744073709551615 would turn into -1 and pass the range check;
    // here it is rejected, as is 2147483648.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(number);
    }
    return std::nullopt;
}

template <class Value>
std::optional<Value> DecodeEntry(const Json& item) {
    // Both keys must be known to exist before the lookups below: operator[] on a const Json does
    // not insert a missing key, and using it for one is undefined.
    if (!item.is_object() || !item.contains("type") || !item.contains("value")) {
        return std::nullopt;
    }
    const Json& type = item["type"];
    const Json& value = item["value"];
    if (type == "int") {
        if (auto number = DecodeInt(value)) {
            return Value(*number);
        }
    } else if (type == "float") {
        if (auto number = DecodeFloat(value)) {
            return Value(*number);
        }
    } else if (type == "string" && value.is_string()) {
        return Value(value.get<std::string>());
    }
    return std::nullopt;
}

// Only an integer equal to kFormatVersion passes. A missing version, a text or a fractional number
// makes Decode give nothing, and the file is then set aside like a damaged one.
bool HasCurrentVersion(const Json& document) {
    const auto version = document.find("version");
    return version != document.end() && version->is_number_integer() &&
           version->get<std::int64_t>() == Preferences::kFormatVersion;
}

// Every entry or nothing: a file that is partly understood is treated as unreadable, so that saving
// can never drop the entries this code did not understand.
template <class Entries>
std::optional<Entries> Decode(const std::string& text) {
    // With exceptions turned off, malformed or empty text comes back as a discarded value, which
    // the next check catches.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !HasCurrentVersion(document)) {
        return std::nullopt;
    }
    const auto entries = document.find("entries");
    if (entries == document.end() || !entries->is_object()) {
        return std::nullopt;
    }
    Entries decoded;
    for (const auto& [key, item] : entries->items()) {
        auto value = DecodeEntry<typename Entries::mapped_type>(item);
        if (!value) {
            return std::nullopt;
        }
        decoded.insert_or_assign(key, std::move(*value));
    }
    return decoded;
}

template <class Entries>
std::string Encode(const Entries& entries) {
    Json items = Json::object();
    for (const auto& [key, value] : entries) {
        // Each lambda returns a list of pairs that start with a string, which the library turns
        // into an object such as {"type": "int", "value": 5}. The type tag is what lets
        // DecodeEntry tell the int 5 from the float 5.0.
        items[key] = std::visit(Overloaded{
                                    [](std::int32_t v) {
                                        return Json{{"type", "int"}, {"value", v}};
                                    },
                                    [](float v) {
                                        return Json{{"type", "float"}, {"value", EncodeFloat(v)}};
                                    },
                                    [](const std::string& v) {
                                        return Json{{"type", "string"}, {"value", v}};
                                    },
                                },
                                value);
    }
    const Json document{{"version", Preferences::kFormatVersion}, {"entries", std::move(items)}};
    // A strict dump throws type_error on bad UTF-8. The second dump replaces the bad bytes so that
    // one broken text does not stop the other entries from being saved; entries_ itself keeps the
    // original bytes.
    try {
        return document.dump(2);
    } catch (const Json::type_error&) {
        Log::Warning(std::string(kTag) +
                     "a key or text is not valid UTF-8; its bad bytes are saved as U+FFFD");
        return document.dump(2, ' ', false, Json::error_handler_t::replace);
    }
}

}  // namespace

Preferences::Preferences(fs::path folder) : filePath_(std::move(folder) / kFileName) {
    Load();
}

// A missing file is a normal first start and leaves the store empty. A file that exists but cannot
// be read or decoded goes to SetAside, again leaving entries_ empty.
void Preferences::Load() {
    if (!FileSystem::Exists(filePath_)) {
        return;
    }
    const auto text = FileSystem::ReadText(filePath_);
    auto decoded = text ? Decode<decltype(entries_)>(*text) : std::nullopt;
    if (decoded) {
        entries_ = std::move(*decoded);
        return;
    }
    SetAside();
}

void Preferences::SetAside() {
    fs::path aside;
    for (int n = 1;; ++n) {
        // Rebuilt on each pass because += appends to the path. The first free number wins: if
        // .corrupt-1 exists, the file becomes .corrupt-2, and earlier copies are kept.
        aside = filePath_;
        aside += ".corrupt-" + std::to_string(n);
        if (!FileSystem::Exists(aside)) {
            break;
        }
    }
    if (FileSystem::Move(filePath_, aside)) {
        Log::Warning(std::string(kTag) + "could not read " + filePath_.string() + "; kept it as " +
                     aside.filename().string() + " and started empty");
        return;
    }
    // The unreadable file still sits at filePath_, so this makes Save refuse instead of replacing
    // it.
    writeBlocked_ = true;
    Log::Warning(std::string(kTag) + "could not read " + filePath_.string() +
                 " nor move it aside; started empty and will not write over it");
}

// Null both for an absent key and for a value of another type, so GetInt on a key set with
// SetFloat returns the default although HasKey is true. The pointer refers into entries_ and must
// not be kept across a change.
template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : std::get_if<T>(&found->second);
}

void Preferences::Put(std::string_view key, Value value) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        entries_.emplace(std::string(key), std::move(value));
    } else {
        // Replaces the type along with the value: SetString on a key that held an int leaves a
        // string.
        found->second = std::move(value);
    }
    dirty_ = true;
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

void Preferences::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    // Deleting an absent key leaves dirty_ alone, so it does not cause a write.
    const auto found = entries_.find(key);
    if (found != entries_.end()) {
        entries_.erase(found);
        dirty_ = true;
    }
}

void Preferences::DeleteAll() {
    if (!entries_.empty()) {
        entries_.clear();
        dirty_ = true;
    }
}

bool Preferences::Save() {
    // Checked before writeBlocked_, so with nothing to save the result is true even while writing
    // is blocked.
    if (!dirty_) {
        return true;
    }
    if (writeBlocked_) {
        Log::Warning(std::string(kTag) + "not saved: the unreadable " + filePath_.string() +
                     " is still in place");
        return false;
    }
    if (!FileSystem::WriteAtomic(filePath_, Encode(entries_))) {
        Log::Warning(std::string(kTag) + "could not write " + filePath_.string());
        return false;
    }
    // Cleared only after a successful write; after a failure the changes still count as unsaved
    // and the next Save tries again.
    dirty_ = false;
    return true;
}

}  // namespace platform
