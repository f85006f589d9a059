#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/TemplateRef.h"

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The enemy kinds and the damage numbers as code-built templates. An enemy's root carries the unit and
// its parts; its first child is the skin (animator, skeleton, renderer), then the health bar with its
// gauge as first child, then the damage zones on their layers (head 8, body 9, shield 11). A soldier
// holds its shield with the shield zone on the shield object itself, so hiding the shield removes the
// zone; the fly carries its two forms. Every size is set here.
class EnermyContent {
public:
    static constexpr std::string_view kEnermyPrefix = "Enermy/";
    static constexpr int kLayerHead = 8;
    static constexpr int kLayerBody = 9;
    static constexpr int kLayerShield = 11;

    // The 21 enemy templates, the three damage-number templates, the four streak banners and the
    // self-bomb's explosion, each only where the app has none of its own.
    static void RegisterTemplates(platform::TemplateRegistry& templates);
    // The enemy templates by their paths, for the enemy manager to find by name.
    static std::vector<platform::TemplateRef> EnermyTemplates();
    // The damage-number templates and the self-bomb's explosion, which the pool makes up front.
    static std::vector<platform::TemplateRef> PooledTemplates();

    static void BuildEnermy(platform::GameObject& root, std::string_view templateName);
    static void BuildTextDamage(platform::GameObject& root);
    static void BuildTextDamageAni(platform::GameObject& root);
    static void BuildTextEffect(platform::GameObject& root);
};
