#pragma once

#include <string_view>

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The sortie preparation's screens, built in code: the map detail with its two choice panels beside it
// (all three hidden until opened), the survivor choice's entry, the survivor summary and the reward
// preview. The survivor cards in them are copies
// of the card template, which the camp's own card replaces.
class SortieTemplates {
public:
    static constexpr std::string_view kSortiePanels = "WorldMap/SortiePanels";
    static constexpr std::string_view kPlayerChangeItem = "WorldMap/PanelPlayerChange_Item";
    // The survivor summary and the reward preview, for layouts that show them.
    static constexpr std::string_view kPlayerDetail = "WorldMap/PanelMapDetail_PlayerDetail";
    static constexpr std::string_view kRewardInfo = "WorldMap/PanelMapDetail_RewardInfo";
    static constexpr int kRewardSlots = 6;
    static constexpr int kStars = 5;

    static void Register(platform::TemplateRegistry& templates);

    static void BuildSortiePanels(platform::GameObject& root);
    static void BuildPlayerChangeItem(platform::GameObject& root);
    static void BuildPlayerDetail(platform::GameObject& root);
    static void BuildRewardInfo(platform::GameObject& root);
};
