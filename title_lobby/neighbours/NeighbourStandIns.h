#pragma once

#include <string>
#include <vector>

namespace platform {
class TemplateRegistry;
}  // namespace platform

// What a stand-in of a camp or world-map screen was asked to do, one line a call ("SeletTap 1").
class RecordingStandIn {
public:
    virtual ~RecordingStandIn() = default;

    std::vector<std::string> calls;
};

// Stand-ins of the camp's and world map's screens that the lobby places, for a game that runs without
// them: each shows and hides as its object does, records its calls, and logs once, when it wakes, that
// the screen is not built. They take a key only where none is registered, so the camp's and world map's
// own templates win in either order. The camp panel's stand-in carries recording stand-ins of the survivor
// parts the tutorial presses, the world map's its list with four stage icons and the detail panel.
class NeighbourStandIns {
public:
    static void Register(platform::TemplateRegistry& templates);
};
