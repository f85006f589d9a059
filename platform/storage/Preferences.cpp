/*
 * Holds the entries of two JSON files in one map and splits them again on saving, by whether a key
 * is in the owner-only set. The constructor loads both files, and one that cannot be decoded is
 * moved aside or, failing that, blocked from being written. Getters read just the map; changes go
 * to the map and mark the file concerned as dirty. Nothing reaches the disk until Save, which
 * skips files that are not dirty.
 */
#include "platform/storage/Preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/Log.h"
#include "platform/storage/FileSystem.h"

namespace platform {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kTag = "[Preferences] ";

// Merges several lambdas into one callable, so that std::visit picks the one matching the type an
// entry holds.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// JSON has no numbers for NaN and the infinities. The library would write them as null, which
// DecodeFloat refuses, and one refused entry makes the whole file unreadable; so they are stored
// as texts.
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
        // Every finite float survives the trip through double unchanged. A number beyond float's
        // range, such as 1e300, turns into infinity here and is refused, because a real infinity
        // is stored as text.
        const float narrowed = static_cast<float>(number);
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
    // The parser stores non-negative integers as unsigned and negative ones as signed, and
    // is_number_integer is true for both, so the unsigned case has to be tested first. 2147483647
    // passes, 2147483648 is refused, and so is 3.0, which is no integer to the parser.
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
    // Both members must be present before the lookups below, as operator[] on a const object must
    // not be given a missing key.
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
    // Reached for an unknown type and for a value that does not fit its type, such as an "int"
    // holding a text.
    return std::nullopt;
}

bool HasCurrentVersion(const Json& document) {
    const auto version = document.find("version");
    return version != document.end() && version->is_number_integer() &&
           version->get<std::int64_t>() == Preferences::kFormatVersion;
}

// Every entry or nothing: a file that is partly understood is treated as unreadable, so that saving
// can never drop the entries this code did not understand.
template <class Entries>
std::optional<Entries> Decode(const std::string& text) {
    // With exceptions turned off, malformed text yields a discarded value, which the next check
    // catches.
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
    // Starts as an object rather than the default null, so that an empty store is written as {}
    // and Decode accepts it again.
    Json items = Json::object();
    for (const auto& [key, value] : entries) {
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
    // dump throws on text that is not valid UTF-8. The second attempt substitutes the bad bytes in
    // the output only; the entries in memory keep them until the file is loaded again.
    try {
        return document.dump(2);
    } catch (const Json::type_error&) {
        Log::Warning(std::string(kTag) +
                     "a key or text is not valid UTF-8; its bad bytes are saved as U+FFFD");
        return document.dump(2, ' ', false, Json::error_handler_t::replace);
    }
}

}  // namespace

Preferences::Preferences(fs::path folder) {
    general_.path = folder / kFileName;
    ownerOnly_.path = folder / kOwnerOnlyFileName;
    ownerOnly_.ownerOnly = true;
    // The general file goes in first so that the owner-only entries, merged afterwards, win when a
    // key is in both.
    if (auto general = Load(general_)) {
        entries_ = std::move(*general);
    }
    auto ownerOnly = Load(ownerOnly_);
    if (!ownerOnly) {
        return;
    }
    for (auto& [key, value] : *ownerOnly) {
        // Being in this file is what marks a key as owner-only after a restart, so a value set
        // before any KeepOwnerOnly call still goes back to it.
        ownerOnlyKeys_.insert(key);
        // Left in the general file by a save cut short while the key moved over: dropped there next time.
        if (entries_.contains(key)) {
            general_.dirty = true;
        }
        entries_.insert_or_assign(key, std::move(value));
    }
}

// Empty both for a missing file and for one that cannot be decoded, but only the latter is set
// aside. Either way the caller starts without entries from it.
std::optional<Preferences::Entries> Preferences::Load(StoreFile& file) {
    if (!FileSystem::Exists(file.path)) {
        return std::nullopt;
    }
    const auto text = FileSystem::ReadText(file.path);
    auto decoded = text ? Decode<Entries>(*text) : std::nullopt;
    if (!decoded) {
        SetAside(file);
    }
    return decoded;
}

void Preferences::SetAside(StoreFile& file) {
    fs::path aside;
    // Takes the first free number: with ".corrupt-1" present the file becomes ".corrupt-2". Move
    // replaces an existing target, so reusing a number would destroy an earlier kept copy.
    for (int n = 1;; ++n) {
        aside = file.path;
        aside += ".corrupt-" + std::to_string(n);
        if (!FileSystem::Exists(aside)) {
            break;
        }
    }
    if (FileSystem::Move(file.path, aside)) {
        Log::Warning(std::string(kTag) + "could not read " + file.path.string() + "; kept it as " +
                     aside.filename().string() + " and started empty");
        return;
    }
    // From now on Write refuses this file, which keeps the undecoded content from being
    // overwritten by a nearly empty store.
    file.writeBlocked = true;
    Log::Warning(std::string(kTag) + "could not read " + file.path.string() +
                 " nor move it aside; started empty and will not write over it");
}

bool Preferences::Write(StoreFile& file, const Entries& entries) {
    // A file without changes counts as written, even when it is blocked.
    if (!file.dirty) {
        return true;
    }
    if (file.writeBlocked) {
        Log::Warning(std::string(kTag) + "not saved: the unreadable " + file.path.string() +
                     " is still in place");
        return false;
    }
    // The owner-only file is made only once there is something to keep in it.
    const bool nothingToKeep = file.ownerOnly && entries.empty() && !FileSystem::Exists(file.path);
    // When a new owner-only key was set and deleted before any save, there is nothing to write and
    // the flag is simply cleared. If the file already exists it is rewritten even without entries,
    // so that deleted ones disappear from disk.
    if (!nothingToKeep &&
        !FileSystem::WriteAtomic(file.path, Encode(entries),
                                 file.ownerOnly ? FileAccess::OwnerOnly : FileAccess::Shared)) {
        Log::Warning(std::string(kTag) + "could not write " + file.path.string());
        return false;
    }
    // Cleared only on success, so a failed write is tried again at the next Save.
    file.dirty = false;
    return true;
}

Preferences::StoreFile& Preferences::FileOf(std::string_view key) {
    return IsOwnerOnly(key) ? ownerOnly_ : general_;
}

Preferences::Entries Preferences::EntriesOf(const StoreFile& file) const {
    Entries entries;
    for (const auto& [key, value] : entries_) {
        if (IsOwnerOnly(key) == file.ownerOnly) {
            entries.emplace(key, value);
        }
    }
    return entries;
}

// The key need not have a value yet: a later Put then goes straight to the owner-only file.
void Preferences::KeepOwnerOnly(std::string_view key) {
    if (IsOwnerOnly(key)) {
        return;
    }
    ownerOnlyKeys_.emplace(key);
    if (entries_.contains(key)) {
        // Both files change when a stored key moves: one has to drop it and the other has to gain
        // it.
        general_.dirty = true;
        ownerOnly_.dirty = true;
    }
}

bool Preferences::IsOwnerOnly(std::string_view key) const {
    return ownerOnlyKeys_.find(key) != ownerOnlyKeys_.end();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = entries_.find(key);
    // get_if also gives null when the entry holds another type, so GetInt on a key stored as a
    // float returns the default. The pointer is good only until the entry is changed or erased.
    return found == entries_.end() ? nullptr : std::get_if<T>(&found->second);
}

void Preferences::Put(std::string_view key, Value value) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        entries_.emplace(std::string(key), std::move(value));
    } else {
        // The new value may be of another type: SetString on an int key turns it into a text.
        found->second = std::move(value);
    }
    // Marked even when the new value equals the old one.
    FileOf(key).dirty = true;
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
    const auto found = entries_.find(key);
    if (found != entries_.end()) {
        // A key that is not stored marks nothing. A deleted one stays in the owner-only set, so
        // setting it again leads to the same file.
        FileOf(key).dirty = true;
        entries_.erase(found);
    }
}

void Preferences::DeleteAll() {
    // Goes through the keys before clearing, since they tell which files lose entries; a file
    // without entries in the map is not marked.
    for (const auto& [key, value] : entries_) {
        FileOf(key).dirty = true;
    }
    entries_.clear();
}

bool Preferences::Save() {
    // The request is used up even if a write fails; the dirty flag of the failed file remains for
    // the next Save.
    saveAsked_ = false;
    // The owner-only file first: a key on its way over is never missing from both files.
    const bool ownerOnlyWritten = Write(ownerOnly_, EntriesOf(ownerOnly_));
    const bool generalWritten = Write(general_, EntriesOf(general_));
    return ownerOnlyWritten && generalWritten;
}

bool Preferences::SaveIfAsked() {
    // Without a request this is true at once, even with unsaved changes, so true does not mean
    // that everything is on disk.
    return !saveAsked_ || Save();
}

}  // namespace platform
