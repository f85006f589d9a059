#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// The preferences store: typed values (32-bit int, float, UTF-8 text) by key, kept in memory and written
// by Save() to one JSON file in the folder given at construction:
//
//   {"version": 1, "entries": {"<key>": {"type": "int" | "float" | "string", "value": ...}, ...}}
//
// A float that is not finite is written as the text "NaN", "Infinity" or "-Infinity". A key holds one
// type at a time: a Set of another type replaces it, and a Get of another type gives the default.
// The file is loaded at construction. A file that cannot be read or understood is renamed aside
// ("prefs.json.corrupt-<n>") before anything can write over it, and the store starts empty. Values are
// never logged. Main thread only.
class Preferences {
public:
    static constexpr std::string_view kFileName = "prefs.json";
    static constexpr int kFormatVersion = 1;

    explicit Preferences(std::filesystem::path folder);

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void SetInt(std::string_view key, std::int32_t value);
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store when it changed since the last good write. True when the file now matches the
    // store; false (with a warning) when it could not be written, and the next Save tries again.
    bool Save();

    const std::filesystem::path& filePath() const { return filePath_; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    void Load();
    void SetAside();
    void Put(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path filePath_;
    std::map<std::string, Value, std::less<>> entries_;
    bool dirty_ = false;
    // Set when an unreadable file could not be moved aside: writing would destroy it.
    bool writeBlocked_ = false;
};

}  // namespace platform
