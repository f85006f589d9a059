#pragma once

namespace platform {
class TemplateRegistry;
}  // namespace platform

// The world map's one registration: every panel layout of the world map under its key. The app and the
// tests call it.
class WorldMapTemplates {
public:
    static void Register(platform::TemplateRegistry& templates);
};
