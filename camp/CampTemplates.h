#pragma once

namespace platform {
class TemplateRegistry;
}  // namespace platform

// The camp's one registration: every widget and panel layout of the camp under its key, replacing the
// stand-ins that lower layers registered for the survivor card and figure. The app and the tests call it.
class CampTemplates {
public:
    static void Register(platform::TemplateRegistry& templates);
};
