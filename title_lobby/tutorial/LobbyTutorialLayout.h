#pragma once

class LobbyController;

namespace platform {
class TemplateRegistry;
}  // namespace platform

// The lobby's tutorial link in "Lobby Main": its two canvases with their blockers, the hand, the anchors
// under the lobby's buttons, the world map's icons and the camp's survivor parts (or on the link's own
// canvas where a screen is not there), the top items' two variants, and the key-point guide and review
// templates.
class LobbyTutorialLayout {
public:
    // The two popups' templates, each where the app has none.
    static void RegisterTemplates(platform::TemplateRegistry& templates);
    // Builds the link into the lobby whose controller and panels are built.
    static void Build(LobbyController& lobby);
};
