#pragma once

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

namespace camp {

class CampManageCamp;

// The camp's building screens in code: the camp tab's six rows, and the templates of the base-camp
// panel, the buildings' upgrade popups and the game-over panel.
class BuildingsLayout {
public:
    static void Register(platform::TemplateRegistry& templates);
    // The six rows in the camp tab's view, which becomes the camp view.
    static CampManageCamp& BuildCampRows(platform::GameObject& view);
};

}  // namespace camp
