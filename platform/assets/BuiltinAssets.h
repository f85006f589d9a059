#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/EngineSystem.h"
#include "platform/assets/Asset.h"
#include "platform/tasks/Task.h"

namespace platform {

class Engine;

// Typed loads of the assets built into the app, by path: templates from the template registry, the
// other kinds from the resources' files (see AssetRecords.h). A path keeps to Resources::AssetPath. A
// loaded asset is kept, so a path loads once and every load of it shares one object, until
// UnloadUnusedAssetsAsync lets go of those that nobody else holds. Main thread only.
class BuiltinAssets final : public EngineSystem {
public:
    explicit BuiltinAssets(Engine& engine) : engine_(engine) {}
    void Step(FramePhase /*phase*/) override {}

    // None when nothing of the kind is at the path, when it does not read (with a warning), or when the
    // path is refused.
    std::shared_ptr<const Asset> Load(std::string_view path, AssetKind kind);
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(Load(path, T::kKind));
    }

    // Lets go of the loaded assets that nothing else holds any more; their next load reads them again.
    Task<void> UnloadUnusedAssetsAsync();

    // The assets kept, and the loads asked for since the start (kept or not).
    std::size_t loadedCount() const { return loaded_.size(); }
    std::size_t loadRequests() const { return requests_; }

private:
    std::shared_ptr<const Asset> Read(const std::string& path, AssetKind kind) const;

    Engine& engine_;
    std::map<std::pair<AssetKind, std::string>, std::shared_ptr<const Asset>> loaded_;
    std::size_t requests_ = 0;
};

}  // namespace platform
