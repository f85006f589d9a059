#include "platform/sdk/AdvertSdk.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/tasks/ThreadPool.h"

namespace platform {

AdvertSdk::AdvertSdk(Engine& engine) : pool_(engine.pool()) {}

void AdvertSdk::Initialize(ReadyCallback onReady) {
    calls_.Add({AdvertSdkCall::Kind::Initialize});
    if (holdInitialization_) {
        heldStarts_.push_back(std::move(onReady));
        return;
    }
    Answer(std::move(onReady));
}

void AdvertSdk::ReleaseInitialization() {
    std::vector<ReadyCallback> held = std::exchange(heldStarts_, {});
    for (ReadyCallback& onReady : held) {
        Answer(std::move(onReady));
    }
}

void AdvertSdk::Answer(ReadyCallback onReady) {
    if (!onReady) {
        return;
    }
    const AdvertSdkStatus status = supported_ ? AdvertSdkStatus::Ready : AdvertSdkStatus::NotAvailable;
    pool_.Submit([onReady = std::move(onReady), status] { onReady(status); });
}

}  // namespace platform
