#pragma once

namespace platform {
class TemplateRegistry;
}  // namespace platform

// Stand-ins of the survivor card and figure templates (ICtrPlayerCard::kTemplate,
// ICtrPlayerUI::kTemplate) for a game that runs without the camp: a blank object whose card or figure
// shows nothing. They take a key only where none is registered, so the camp's own templates, which
// replace whatever is there, win in either order.
class SurvivorWidgetStandIns {
public:
    static void Register(platform::TemplateRegistry& templates);
};
