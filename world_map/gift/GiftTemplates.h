#pragma once

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The gift box built in code: the popup with its empty note, its row, the items-received popup, and the
// lobby's opener.
class GiftTemplates {
public:
    static void Register(platform::TemplateRegistry& templates);
    static void BuildPopup(platform::GameObject& root);
    static void BuildRow(platform::GameObject& root);
    static void BuildPakageGet(platform::GameObject& root);
};
