#pragma once

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The missions panel built in code under the key the lobby places it by: two daily rows over a scrolled
// list of the 26 achievement rows, each with its title, bar, progress, reward and three button looks.
class MissionsLayout {
public:
    static constexpr int kDailyRows = 2;
    static constexpr int kAchievementRows = 26;

    // Replaces the lobby's stand-in of the panel.
    static void Register(platform::TemplateRegistry& templates);
    static void BuildPanel(platform::GameObject& root);
};
