#pragma once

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
};
