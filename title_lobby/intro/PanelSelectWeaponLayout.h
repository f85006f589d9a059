#pragma once

#include <string_view>

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The snapping weapon panel as a template for a screen to place under its canvas: a horizontal list of
// the four weapons (gun indices 0 to 3, kSpacing apart, the list's centre marker in the middle of its
// viewport), the select button and the survivor card panel.
class PanelSelectWeaponLayout {
public:
    static constexpr std::string_view kTemplate = "Panels/PanelSelectWeapon";
    static constexpr float kSpacing = 400.f;
    static constexpr int kItems = 4;

    static void Register(platform::TemplateRegistry& templates);
    static void Build(platform::GameObject& root);
};
