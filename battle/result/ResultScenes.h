#pragma once

#include <string_view>

namespace platform {
class Engine;
class GameObject;
class Scene;
class TemplateRegistry;
}  // namespace platform

class PanelFindPlayer;
class PanelSearchFail;
class PanelSearchVictory;

// The result scene "Result Search" as content: its canvas holds the victory panel (with the box row, the
// closing panel and the spinner), the failure panel and the survivor-found panel, hidden, under the root
// that shows one. The built-in templates the screens show are registered with it, each only where the app
// has none of its own: the network warning, the battle's time-out panel and the survivor card stand-in.
class ResultScenes {
public:
    static constexpr std::string_view kResultScene = "Result Search";

    static void Register(platform::Engine& engine);
    static void RegisterTemplates(platform::TemplateRegistry& templates);
    static void Build(platform::Scene& scene);
    // The victory panel with its widgets under the parent.
    static PanelSearchVictory& BuildVictoryPanel(platform::GameObject& parent);
    // The failure panel with its two layouts, the gift and the spinner on the object.
    static PanelSearchFail& FillFailPanel(platform::GameObject& object, bool failMode);
    static PanelFindPlayer& BuildFindPlayerPanel(platform::GameObject& parent);
    // The survivor card (a copy of the card template), the weapon figures and the tier frame of the
    // survivor-found panel, under the holder; the first-weapon screens show their survivor the same way.
    static void FillFindPlayerCard(PanelFindPlayer& panel, platform::GameObject& holder);
};
