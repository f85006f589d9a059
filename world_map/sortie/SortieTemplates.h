#pragma once

#include <string_view>

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The sortie preparation's screens, built in code: the map detail with its two choice panels beside it
// (all three hidden until opened) and the survivor choice's entry. The survivor cards in them are copies
// of the card template, which the camp's own card replaces.
class SortieTemplates {
public:
    static constexpr std::string_view kSortiePanels = "WorldMap/SortiePanels";
    static constexpr std::string_view kPlayerChangeItem = "WorldMap/PanelPlayerChange_Item";

    static void Register(platform::TemplateRegistry& templates);

    static void BuildSortiePanels(platform::GameObject& root);
    static void BuildPlayerChangeItem(platform::GameObject& root);
};
