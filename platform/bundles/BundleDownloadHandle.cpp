/*
 * Gives callers a view of a download state that is shared between handle copies. Each query goes
 * through IsValid first, so an empty or released handle answers without touching the state's other
 * fields.
 */
#include "platform/bundles/BundleDownloadHandle.h"

#include <algorithm>
#include <utility>

#include "platform/bundles/BundleDownload.h"

namespace platform {

BundleDownloadHandle::BundleDownloadHandle(std::shared_ptr<detail::BundleDownload> download)
    : download_(std::move(download)) {}

bool BundleDownloadHandle::IsValid() const {
    return download_ && !download_->released;
}

bool BundleDownloadHandle::IsDone() const {
    return !IsValid() || download_->done;
}

BundleOperationStatus BundleDownloadHandle::Status() const {
    return IsValid() ? download_->status : BundleOperationStatus::Failed;
}

BundleDownloadStatus BundleDownloadHandle::GetDownloadStatus() const {
    if (!IsValid()) {
        return {};
    }
    const detail::BundleDownload& d = *download_;
    // Capped so progress cannot pass the total: 60 stored and 50 arriving out of 100 reads as 100.
    const std::int64_t downloaded = std::min(d.totalBytes, d.storedBytes + d.receivingBytes);
    // Success reads as 1 even when the total is 0, where the division below would be skipped and
    // give 0.
    if (d.status == BundleOperationStatus::Succeeded) {
        return {downloaded, d.totalBytes, 1.f};
    }
    const float percent =
        d.totalBytes > 0
            ? static_cast<float>(static_cast<double>(downloaded) / static_cast<double>(d.totalBytes))
            : 0.f;
    return {downloaded, d.totalBytes, percent};
}

void BundleDownloadHandle::Release() {
    if (!IsValid()) {
        return;
    }
    detail::BundleDownload& d = *download_;
    // Set before the cancel call, so a Release made from within it returns at once.
    d.released = true;
    if (!d.done && d.cancelTransfer) {
        std::exchange(d.cancelTransfer, nullptr)();
    }
    // A download that had already ended keeps its status here.
    d.End(BundleOperationStatus::Failed);
}

}  // namespace platform
