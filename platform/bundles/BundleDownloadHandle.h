#pragma once

#include <memory>

#include "platform/bundles/BundleDownloadStatus.h"

namespace platform {

namespace detail {
struct BundleDownload;
}

// A handle to one download of a label's bundles; copies share the download. Polled once per frame by its
// owner, who releases it when done with it. A default handle, and every copy once one was released, is
// not valid: it reads as done and failed.
class BundleDownloadHandle {
public:
    BundleDownloadHandle() = default;
    explicit BundleDownloadHandle(std::shared_ptr<detail::BundleDownload> download);

    bool IsValid() const;
    bool IsDone() const;
    BundleOperationStatus Status() const;
    BundleDownloadStatus GetDownloadStatus() const;
    // Ends the handle; a download still running stops, and nothing of the bundle it was fetching is kept.
    void Release();

private:
    std::shared_ptr<detail::BundleDownload> download_;
};

}  // namespace platform
