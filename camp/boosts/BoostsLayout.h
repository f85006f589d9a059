#pragma once

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The two boost widgets of the lobby's top bar, built in code under the keys the lobby places them by.
class BoostsLayout {
public:
    // Replaces the lobby's stand-ins of both widgets.
    static void Register(platform::TemplateRegistry& templates);
    static void BuildExpBuff(platform::GameObject& root);
    static void BuildBulletBuff(platform::GameObject& root);
};
