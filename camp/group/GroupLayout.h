#pragma once

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The survivor group panel built in code under the key the lobby places it by: the summary, the four
// tabs, the help popup, the user id with its copy button and the rename view beside the group's view.
class GroupLayout {
public:
    // The localisation terms of the tab texts that carry a number as a parameter.
    static constexpr const char* kDaysLeftTerm = "GroupInfo_DaysLeft";
    static constexpr const char* kMaximumDayTerm = "GamePlay_MaximumDay";
    static constexpr const char* kTotalDaysTerm = "GamePlay_TotalDays";
    static constexpr const char* kSavedTerm = "GamePlay_SavedSurvivors";

    // Replaces the lobby's stand-in of the panel.
    static void Register(platform::TemplateRegistry& templates);
    static void BuildPanel(platform::GameObject& root);
};
