#pragma once

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The layouts of the camp panel and of the popups it opens: the panel (the lobby's key for it) with its
// tab buttons, the four tab views, the top bar and the resources view.
class CampManageLayout {
public:
    static void Register(platform::TemplateRegistry& templates);
    static void BuildPanel(platform::GameObject& root);
};
