#pragma once

namespace platform {
class TemplateRegistry;
}

namespace OrvaneLib {

// The framework's own built-in templates: the loading overlay ("Prefab/Popup/PopupLoading"), the
// server-data-changed notice ("Prefab/Popup/PopupServerDataChangeNotice") and the intro splash
// ("Prefab/CI"). The UI manager's start registers them, before any later manager may make one (the data
// store makes the notice by its path alone); the splash's player registers them too.
class FrameworkPopupTemplates {
public:
    // Registers each one the registry does not hold yet; one the app registered itself is kept.
    static void Register(platform::TemplateRegistry& templates);
};

}  // namespace OrvaneLib
