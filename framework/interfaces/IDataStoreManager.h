#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "framework/Outcome.h"
#include "framework/data_store/DocumentCodec.h"
#include "platform/Task.h"

namespace OrvaneLib {

// Named documents kept in memory, in files on the device and, for configured keys, on the server. A
// document is a value of any type the serialiser can write and read. A value held through a
// std::shared_ptr is cached as that very object, so a caller that changes it afterwards changes the
// cached value (but not what was written); any other value is cached as a copy.
class IDataStoreManager {
public:
    virtual ~IDataStoreManager() = default;

    // Stores the value under the key: in memory at once, in the key's file directly (`immediately`) or
    // through the debounce, and, with `saveToServer`, posted after its write when the key has a server
    // copy. An empty key, or a value that cannot be serialised, stores nothing. A failed file write is
    // not reported here; the next save of the key writes it again.
    template <class T>
    void Save(std::string_view key, T value, bool immediately, bool saveToServer) {
        SaveDocument(key, std::any(std::move(value)), DocumentCodec::For<T>(), immediately, saveToServer);
    }

    // The value stored under the key: the cached one when it is a T, else read from the key's file
    // (blocking the caller) and cached. `fallback` when the key has no file; that is not cached. A file
    // that cannot be read or decoded as a T is a failure.
    template <class T>
    Outcome<T> LoadFromLocal(std::string_view key, T fallback) {
        Outcome<std::optional<std::any>> loaded = LoadDocument(key, DocumentCodec::For<T>());
        if (!loaded) {
            return loaded.failure();
        }
        if (!loaded.value()) {
            return fallback;
        }
        return std::any_cast<T>(*loaded.value());
    }

    // Deletes every stored file, then quits the app.
    virtual platform::Task<void> DeleteAllAsync(bool clearCache) = 0;

    // A function that describes a key's bytes in a few words for the diagnostic log; it replaces an
    // earlier one. An empty key or function is ignored.
    virtual void RegisterDiagSummary(std::string key,
                                     std::function<std::string(std::span<const std::uint8_t>)> summarize) = 0;

protected:
    virtual void SaveDocument(std::string_view key, std::any value, DocumentCodec codec, bool immediately,
                              bool saveToServer) = 0;
    // The document, nothing when the key has no file, or the failure of its read or decode.
    virtual Outcome<std::optional<std::any>> LoadDocument(std::string_view key, DocumentCodec codec) = 0;
};

}  // namespace OrvaneLib
