#pragma once

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The game's own built-in canvas templates, which GameManager copies when it is made: "Canvas_Loading"
// (the loading screen with its PanelLoading, 15 pictures by sprite name and the tips as the terms
// "Loading_0" … "Loading_14") and "Canvas_Alram" (the toasts with their PanelTextAlram).
class GameCanvasTemplates {
public:
    static constexpr int kLoadingSortingOrder = 900;
    static constexpr int kAlramSortingOrder = 1000;

    // Registers each one the registry does not hold yet; one the app registered itself is kept.
    static void Register(platform::TemplateRegistry& templates);

    static void BuildLoadingCanvas(platform::GameObject& root);
    static void BuildAlramCanvas(platform::GameObject& root);
};
