#pragma once

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

namespace camp {

class CtrCampManages;
class CtrCampTopbar;

// The survivor tab built in code into its view of the camp panel: the sub-tab column, the survivor view
// (the grid and the detail card with the camp summary) and the promotion view; and the grid's row
// template.
class SurvivorsLayout {
public:
    static void Register(platform::TemplateRegistry& templates);
    static void BuildTab(platform::GameObject& view, CtrCampManages& panel, CtrCampTopbar& bar);
    static void BuildSlotsRow(platform::GameObject& root);
};

}  // namespace camp
