#pragma once

namespace camp {
class PanelSearch_PlayerInfo;
}  // namespace camp

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The recruiting search panel built in code under the key the lobby places it by, with its six slots,
// the stats popup with its hire confirmation and the comparison view.
class RecruitLayout {
public:
    static constexpr int kSkillRows = 3;

    // Replaces the lobby's stand-in of the panel.
    static void Register(platform::TemplateRegistry& templates);
    static void BuildPanel(platform::GameObject& root);
    // The stats popup, built hidden under the parent; the search panel links it to itself.
    static camp::PanelSearch_PlayerInfo& BuildPlayerInfo(platform::GameObject& parent);
};
