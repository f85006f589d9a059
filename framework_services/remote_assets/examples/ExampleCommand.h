#pragma once

#include <stdexcept>
#include <string_view>

#include "framework/Managers.h"
#include "framework/interfaces/IRemoteAssetManager.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/CancellationToken.h"

namespace OrvaneLib::Examples {

// One command an example offers to whoever drives it by hand, with the caption shown beside it.
struct ExampleCommand {
    std::string_view command;
    std::string_view caption;
};

// The remote-asset manager the examples drive, looked up afresh after every wait; without one the
// operation fails as it would on a missing reference.
inline IRemoteAssetManager& RemoteAssetsOrFail() {
    IRemoteAssetManager* const manager = Managers::RemoteAssets();
    if (manager == nullptr) {
        throw std::runtime_error("there is no remote-asset manager");
    }
    return *manager;
}

// An example destroyed while it waited ends its operation as cancelled, before it touches its fields.
template <class T>
void ThrowIfDestroyed(const platform::Ref<T>& self) {
    if (!self.alive()) {
        throw platform::OperationCanceledException();
    }
}

}  // namespace OrvaneLib::Examples
