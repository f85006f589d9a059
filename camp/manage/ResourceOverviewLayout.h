#pragma once

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

class CampManageResource;

// The layouts of the camp's resource overviews: the resources view of the camp panel, the camp tab's
// summary with its opener of the resources view, and the battle-item list ("Panels/Panel_battleitem_info").
class ResourceOverviewLayout {
public:
    static void Register(platform::TemplateRegistry& templates);
    // The resources view under the panel, hidden and out of sight.
    static CampManageResource& BuildResourcesView(platform::GameObject& panel);
    // The summary in the camp tab's view, with the button that shows the resources view.
    static void BuildSummary(platform::GameObject& campView, CampManageResource& resources);
    static void BuildBattleItemList(platform::GameObject& root);
};
