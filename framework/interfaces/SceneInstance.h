#pragma once

#include <optional>

#include "platform/bundles/AssetBundleSystem.h"
#include "platform/scene/SceneHandle.h"

namespace OrvaneLib {

// A scene the remote-asset manager loaded: the engine's value of it and, for a scene from a remote
// bundle, its load handle. The empty instance (no scene, no handle) means that no scene was loaded.
struct SceneInstance {
    platform::SceneHandle Scene;
    std::optional<platform::SceneLoadHandle> Handle;

    bool IsValid() const { return Scene.IsValid(); }
};

}  // namespace OrvaneLib
