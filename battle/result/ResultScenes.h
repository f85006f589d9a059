#pragma once

#include <string_view>

namespace platform {
class Engine;
class GameObject;
class Scene;
class TemplateRegistry;
}  // namespace platform

class PanelSearchVictory;

// The result scene "Result Search" as content: for now its canvas shows the victory panel, with the box
// row, the closing panel and the spinner. The built-in templates the screen shows are registered with it,
// each only where the app has none of its own.
class ResultScenes {
public:
    static constexpr std::string_view kResultScene = "Result Search";

    static void Register(platform::Engine& engine);
    static void RegisterTemplates(platform::TemplateRegistry& templates);
    static void Build(platform::Scene& scene);
    // The victory panel with its widgets under the parent.
    static PanelSearchVictory& BuildVictoryPanel(platform::GameObject& parent);
};
