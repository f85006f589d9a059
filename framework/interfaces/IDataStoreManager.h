#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Outcome.h"
#include "framework/data_store/DocumentCodec.h"
#include "platform/tasks/Task.h"
#include "platform/text/Json.h"

namespace OrvaneLib {

// Named documents kept in memory, in files on the device and, for configured keys, on the server. A
// document is a value of any type the serialiser can write and read. A value held through a
// std::shared_ptr is cached as that very object, so a caller that changes it afterwards changes the
// cached value (but not what was written); any other value is cached as a copy.
class IDataStoreManager {
public:
    // Extra members of a key's post body, in order: a name the body has already takes the new value in
    // its place, any other is added at the end.
    using PayloadEntries = std::vector<std::pair<std::string, platform::Json>>;
    // Called on the main thread each time the key is posted; nothing, no entries or a failure leave the
    // body as it is.
    using PayloadEnricher = std::function<std::optional<PayloadEntries>()>;

    // Picks the value to keep after a load from the server: it learns whether the server answered
    // (`success`), whether the server's copy should replace the device's and the server's value when
    // it sent one, and returns the value to keep, or nothing.
    template <class T>
    using DataUpdateCallback = std::function<std::optional<T>(bool success, bool shouldUpdateFromServer,
                                                              std::optional<T> serverValue)>;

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
    // that cannot be read or decoded as a T is a failure, and the file is renamed aside ("<file>.corrupt-
    // <n>", with an error in the log) so that no later save of the key replaces it.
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

    // Fetches the document at the endpoint (a path without a leading "/") and brings the server's and the
    // device's copies of `localSaveKey` (the endpoint when none is given) together by their save times:
    // the server's copy replaces the device's when it is newer, when the device's has no save time, when
    // the server changed it itself, or always with `forceUseServerData`. The callback then picks the value
    // to keep: it is saved on the device when the server's copy won, the server's own change is confirmed
    // to it, and otherwise the kept value is uploaded with the device's save time, unless both copies carry
    // the same one. Without a reply from the server, or with a refusal (an envelope without a document
    // that does not report success), nothing is uploaded: a newer save of another device may be there. Fails,
    // with nothing saved or sent, when the server's document does not decode as a T or the callback throws.
    template <class T>
    platform::Task<Outcome<>> LoadFromServerAsync(std::string urlEndpoint,
                                                  DataUpdateCallback<T> callbackForDataUpdate,
                                                  bool forceUseServerData,
                                                  std::optional<std::string> localSaveKey) {
        return LoadDocumentFromServer(std::move(urlEndpoint), DocumentCodec::For<T>(),
                                      EraseCallback<T>(std::move(callbackForDataUpdate)), forceUseServerData,
                                      std::move(localSaveKey));
    }

    // Deletes every stored file, then quits the app. No save of before the call is written again, whether
    // or not the cache keeps its values (`clearCache` false); saves after it are kept as usual.
    virtual platform::Task<void> DeleteAllAsync(bool clearCache) = 0;

    // A function that describes a key's bytes in a few words for the diagnostic log; it replaces an
    // earlier one. An empty key or function is ignored.
    virtual void RegisterDiagSummary(std::string key,
                                     std::function<std::string(std::span<const std::uint8_t>)> summarize) = 0;

    // Shapes the post bodies of the key; it replaces an earlier one. An empty key or function is ignored.
    virtual void RegisterPayloadEnricher(std::string key, PayloadEnricher enricher) = 0;

protected:
    using ErasedDataUpdateCallback = DataUpdateCallback<std::any>;

    template <class T>
    static ErasedDataUpdateCallback EraseCallback(DataUpdateCallback<T> callback) {
        if (!callback) {
            return {};
        }
        return
            [callback = std::move(callback)](bool success, bool shouldUpdateFromServer,
                                             std::optional<std::any> serverValue) -> std::optional<std::any> {
                std::optional<T> typed;
                if (serverValue) {
                    typed = std::any_cast<T>(std::move(*serverValue));
                }
                std::optional<T> kept = callback(success, shouldUpdateFromServer, std::move(typed));
                if (!kept) {
                    return std::nullopt;
                }
                return std::any(std::move(*kept));
            };
    }

    virtual platform::Task<Outcome<>> LoadDocumentFromServer(std::string urlEndpoint, DocumentCodec codec,
                                                             ErasedDataUpdateCallback callback,
                                                             bool forceUseServerData,
                                                             std::optional<std::string> localSaveKey) = 0;
    virtual void SaveDocument(std::string_view key, std::any value, DocumentCodec codec, bool immediately,
                              bool saveToServer) = 0;
    // The document, nothing when the key has no file, or the failure of its read or decode.
    virtual Outcome<std::optional<std::any>> LoadDocument(std::string_view key, DocumentCodec codec) = 0;
};

}  // namespace OrvaneLib
