/*
 * Carries one reading of a download; the progress is stored as passed in, not worked out from the
 * byte counts.
 */
#pragma once

#include <cstdint>

namespace OrvaneLib {

// How far a remote-asset download has come.
struct DownloadProgressStatus {
    DownloadProgressStatus(std::int64_t downloadedBytes, std::int64_t totalBytes, std::int64_t remainedBytes,
                           float progress)
        : DownloadedBytes(downloadedBytes),
          TotalBytes(totalBytes),
          RemainedBytes(remainedBytes),
          Progress(progress) {}

    std::int64_t DownloadedBytes;
    std::int64_t TotalBytes;  // measured before the download began
    std::int64_t RemainedBytes;
    float Progress;  // 0 to 1

    // Looks at Progress alone, so equal byte counts do not make it true.
    bool IsCompleted() const { return Progress >= 1.f; }
    // Binary megabytes: 1572864 bytes give 1.5.
    float DownloadedMB() const { return static_cast<float>(DownloadedBytes) / 1048576.f; }
    float TotalMB() const { return static_cast<float>(TotalBytes) / 1048576.f; }
    // Not rounded: 0.256 gives about 25.6.
    float ProgressPercent() const { return Progress * 100.f; }
};

}  // namespace OrvaneLib
