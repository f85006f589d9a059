#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/tasks/Task.h"

namespace platform {
class Engine;
}

// The remote-asset examples run end to end: the framework starts (its remote-asset manager against the
// bundle store of the settings), the download example shows its popup when the store has something to
// fetch and the demo presses its download button, then the integration example runs its game flow and
// its clean-up. Each step is reported as one line: the popup's texts as they change, each scene loaded,
// each copy made, and what is left after the clean-up. Without a store (unreachable, or remote assets
// switched off) the same flow runs on the built-ins the demo ships, and a line says so.
class RemoteAssetsDemo {
public:
    // The demo's data set in the resources: "pack.json" (the bundles the packer makes of it) and the
    // files it names.
    static constexpr std::string_view kDataFolder = "RemoteAssetsDemo";

    using Report = std::function<void(const std::string& line)>;

    // Ships every entry of the data set as a built-in under its key: texts, data assets and textures as
    // resources, templates in the template registry and scenes in the scene registry (by the key's last
    // segment). Why it cannot, when the data set does not read.
    static std::optional<std::string> ShipBuiltIns(platform::Engine& engine);

    // Runs the demo and requests the engine's quit when done; a failure of the start-up or of the flow
    // passes to the caller.
    static platform::Task<void> RunAsync(Report report);
};
