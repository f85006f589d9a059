#pragma once

#include <cstdint>

namespace platform {

// How an operation of the asset-bundle system ended; None while it runs.
enum class BundleOperationStatus { None, Succeeded, Failed };

// How far a download of bundles has come.
struct BundleDownloadStatus {
    std::int64_t downloadedBytes = 0;
    // The bytes the download set out to fetch.
    std::int64_t totalBytes = 0;
    // 0 to 1; 1 once the download has succeeded.
    float percent = 0.f;
};

}  // namespace platform
