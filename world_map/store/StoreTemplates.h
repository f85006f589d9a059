#pragma once

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The store screen built in code under the lobby's store key, in place of the lobby's stand-in: the
// header, the three tab buttons and panels, the entries of the catalogue and the more-caps popup.
class StoreTemplates {
public:
    static void Register(platform::TemplateRegistry& templates);
    static void BuildStore(platform::GameObject& root);
};
