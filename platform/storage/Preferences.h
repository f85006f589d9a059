#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// The preferences store: typed values (32-bit int, float, UTF-8 text) by key, kept in memory and written
// by Save() to one JSON file in the folder given at construction (or, through SaveAtEndOfFrame(), once
// for all the changes of a frame):
//
//   {"version": 1, "entries": {"<key>": {"type": "int" | "float" | "string", "value": ...}, ...}}
//
// A float that is not finite is written as the text "NaN", "Infinity" or "-Infinity". A key holds one
// type at a time: a Set of another type replaces it, and a Get of another type gives the default.
// The file is loaded at construction. A file that cannot be read or understood is renamed aside
// ("prefs.json.corrupt-<n>") before anything can write over it, and the store starts empty. Values are
// never logged. Main thread only.
//
// Keys named owner-only (credentials) are kept out of that file: they live in a second file of the same
// format, kOwnerOnlyFileName, that only the owner may read or write (mode 0600). They are read, written
// and deleted through the same calls as every other key. A key stays owner-only for the store's life
// once it was named so or found in that file, so a credential is never written to the general file, not
// even by a run in which nothing names it.
class Preferences {
public:
    static constexpr std::string_view kFileName = "prefs.json";
    static constexpr std::string_view kOwnerOnlyFileName = "credentials.json";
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
    // Asks for a Save at the end of the frame: the engine then writes the changes of the whole frame
    // at once (and at once when the app goes to the background, quits or shuts down). An explicit Save
    // meanwhile does the asked one too.
    void SaveAtEndOfFrame() { saveAsked_ = true; }
    bool saveAsked() const { return saveAsked_; }
    // The asked Save, if one was asked for since the last Save: its result, or true when none was asked.
    // A write that fails is not asked again by itself; the next asked or explicit Save retries it.
    bool SaveIfAsked();

    // Keeps the key in the owner-only file from now on; a value it holds moves there at the next Save.
    void KeepOwnerOnly(std::string_view key);
    bool IsOwnerOnly(std::string_view key) const;

    const std::filesystem::path& filePath() const { return general_.path; }
    const std::filesystem::path& ownerOnlyFilePath() const { return ownerOnly_.path; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    // One of the two files and what the store knows of it.
    struct StoreFile {
        std::filesystem::path path;
        bool ownerOnly = false;
        bool dirty = false;
        // Set when an unreadable file could not be moved aside: writing would destroy it.
        bool writeBlocked = false;
    };

    // The file's entries; nothing when it is missing or was unreadable (and is now set aside).
    static std::optional<Entries> Load(StoreFile& file);
    static void SetAside(StoreFile& file);
    static bool Write(StoreFile& file, const Entries& entries);
    StoreFile& FileOf(std::string_view key);
    Entries EntriesOf(const StoreFile& file) const;
    void Put(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    StoreFile general_;
    StoreFile ownerOnly_;
    Entries entries_;
    std::set<std::string, std::less<>> ownerOnlyKeys_;
    bool saveAsked_ = false;
};

}  // namespace platform
