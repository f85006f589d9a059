#pragma once

#include <string_view>

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

// The attack and sound parts of the enemy templates: per kind the areas its attack rows need (melee
// around the enemy, the doctor's throw, the gorilla's jump, the dashes, the worker's bomb, the bear's
// mines), each with its damage trigger, the animation lengths of their skeletons, and the groans and
// attack sounds with their sources. Also the ground explosion the bomb takes from the pool.
class EnermyAttackContent {
public:
    static constexpr std::string_view kExplosion = "CFXM_GroundExplosion";

    static void RegisterTemplates(platform::TemplateRegistry& templates);
    // Adds the attack controller, the kind's areas and the sound part to an enemy root.
    static void BuildAttacks(platform::GameObject& root, std::string_view templateName);
    static void BuildSounds(platform::GameObject& root, std::string_view templateName);
    static void BuildGroundExplosion(platform::GameObject& root);
};
