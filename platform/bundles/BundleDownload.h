#pragma once

#include <cstdint>
#include <functional>

#include "platform/bundles/BundleDownloadStatus.h"

namespace platform::detail {

// The state of one download of a label's bundles, shared by the system's download routine and the
// handles to it. Main thread only.
struct BundleDownload {
    std::int64_t totalBytes = 0;
    // Bytes of the bundles already stored, and what has arrived of the one under way.
    std::int64_t storedBytes = 0;
    std::int64_t receivingBytes = 0;
    bool done = false;
    bool released = false;
    BundleOperationStatus status = BundleOperationStatus::None;
    // Stops the request under way; empty while none is.
    std::function<void()> cancelTransfer;

    // The first end counts; later ones change nothing.
    void End(BundleOperationStatus outcome) {
        if (!done) {
            done = true;
            status = outcome;
        }
    }
};

}  // namespace platform::detail
