#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/bundles/BundleDownloadStatus.h"
#include "platform/scene/AsyncOperation.h"

namespace platform::detail {

struct BundleOperation;
// The operations of the asset-bundle system not yet released, kept by the system.
using OpenBundleOperations = std::vector<std::shared_ptr<BundleOperation>>;

// The state of one load, copy or scene load of the asset-bundle system, shared by the system's routine
// and the handles to it. Main thread only.
struct BundleOperation {
    virtual ~BundleOperation() = default;

    bool done = false;
    bool released = false;
    BundleOperationStatus status = BundleOperationStatus::None;
    float percent = 0.f;
    // What a release undoes (a copy destroyed, a scene load not yet made dropped); run once.
    std::function<void()> onRelease;
    std::weak_ptr<OpenBundleOperations> open;

    // The first end counts; later ones change nothing.
    void End(BundleOperationStatus outcome) {
        if (!done) {
            done = true;
            status = outcome;
            if (outcome == BundleOperationStatus::Succeeded) {
                percent = 1.f;
            }
        }
    }
    // Call through a shared pointer that the caller holds: it may drop the system's.
    void Release() {
        if (released) {
            return;
        }
        released = true;
        End(BundleOperationStatus::Failed);
        if (std::function<void()> undo = std::exchange(onRelease, nullptr)) {
            undo();
        }
        if (const std::shared_ptr<OpenBundleOperations> list = open.lock()) {
            std::erase_if(*list,
                          [this](const std::shared_ptr<BundleOperation>& op) { return op.get() == this; });
        }
    }
};

template <class T>
struct BundleResult : BundleOperation {
    T result{};
};

// A scene load: the engine's load once the bundle was read.
struct BundleSceneLoad : BundleResult<SceneHandle> {
    std::shared_ptr<AsyncOperation> operation;
};

}  // namespace platform::detail
