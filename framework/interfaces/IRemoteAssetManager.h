#pragma once

#include <cstdint>
#include <string>

#include "framework/interfaces/DownloadProgressStatus.h"
#include "platform/events/Event.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// Remote asset bundles: the catalog, the download and the loads with their fall-back to the built-in
// resources.
class IRemoteAssetManager {
public:
    virtual ~IRemoteAssetManager() = default;

    // Raised with the byte count by a size check that finds bytes to download.
    virtual platform::Event<std::int64_t>& OnHasBundlesToDownload() = 0;
    virtual platform::Event<>& OnDownloadStarted() = 0;
    // Raised once per frame while a download runs.
    virtual platform::Event<const DownloadProgressStatus&>& OnDownloadProgress() = 0;
    // Raised with the outcome when a download request ends.
    virtual platform::Event<bool>& OnDownloadFinished() = 0;
    // The start has run, whatever its outcome.
    virtual bool IsInitialized() const = 0;
    // The asset-bundle system started; remote operations are used.
    virtual bool IsAvailable() const = 0;
    virtual bool IsDownloading() const = 0;
    virtual bool IsDownloadCompleted() const = 0;

    virtual platform::Task<std::int64_t> GetDownloadSizeAsync(std::string label = "default") = 0;
    virtual platform::Task<void> StartDownloadAsync(std::string label = "default") = 0;
    virtual platform::Task<bool> CheckAndDownloadAsync(std::string label = "default") = 0;
    virtual bool IsAssetCached(std::string key) const = 0;
};

}  // namespace OrvaneLib
