#pragma once

#include <memory>
#include <utility>

#include "platform/bundles/BundleOperation.h"

namespace platform {

class AssetBundleSystem;

// A handle to one operation of the asset-bundle system whose result is a T; copies share the operation.
// Polled once per frame by its owner, who releases it when done with it. A default handle, and every
// copy once one was released, is not valid: it reads as done and failed, with no result.
template <class T>
class BundleHandle {
public:
    BundleHandle() = default;

    bool IsValid() const { return state_ && !state_->released; }
    bool IsDone() const { return !IsValid() || state_->done; }
    BundleOperationStatus Status() const {
        return IsValid() ? state_->status : BundleOperationStatus::Failed;
    }
    // The result of a successful operation; the empty value otherwise.
    T Result() const {
        return IsValid() && state_->status == BundleOperationStatus::Succeeded ? state_->result : T{};
    }
    // 0 to 1; 1 once it has succeeded.
    float PercentComplete() const { return IsValid() ? state_->percent : 0.f; }
    // Ends the handle, and what it holds goes: see the operation that made it.
    void Release() {
        if (IsValid()) {
            const std::shared_ptr<detail::BundleResult<T>> held = state_;
            held->Release();
        }
    }

    friend bool operator==(const BundleHandle& a, const BundleHandle& b) { return a.state_ == b.state_; }

private:
    friend class AssetBundleSystem;
    explicit BundleHandle(std::shared_ptr<detail::BundleResult<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::BundleResult<T>> state_;
};

}  // namespace platform
