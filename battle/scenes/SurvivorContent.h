#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/TemplateRef.h"

class CtrGame;

namespace platform {
class GameObject;
class SkeletonAnimation;
class TemplateRegistry;
}  // namespace platform

// The survivor and its view as scene content: the survivor object (a trigger collider tagged "Player",
// the reload bar, the light cone, the sounds, the two skeletons with their animators and the muzzle),
// its HUD (lives, magazine gauge, bullets, damage flash, joystick, fire, roll and reload controls, the
// bullet switch, the head-hit counter, the arcade texts, the bomb buttons), the victory banners, the camera
// rig, the rain frames, and the weapon's pooled shot sounds, bomb and blast, hit sparks and blood, tracers
// and the legend banner of the arcade's long head-hit streaks. Every place and size is set here.
class SurvivorContent {
public:
    // The animation data of the survivor's two skeletons and their animators.
    static constexpr const char* kLowerBody = "Player_Lower";
    static constexpr const char* kUpperBody = "Player_Upper";
    static constexpr float kRollSeconds = 0.4f;
    static constexpr int kLifeIcons = 12;
    static constexpr float kShotSoundSeconds = 0.3f;
    static constexpr float kBombRadius = 0.15f;
    static constexpr float kBlastRadius = 1.5f;
    static constexpr float kBlastSeconds = 1.f;

    // The weapon's templates, each only where the app has none of its own.
    static void RegisterTemplates(platform::TemplateRegistry& templates);
    // The weapon's templates the pool makes up front.
    static std::vector<platform::TemplateRef> PoolTemplates();

    // The camera rig that follows the survivor, with the shaking main camera under it.
    static platform::GameObject& BuildCameraRig();
    // The survivor object, its HUD under the controller's canvas and the banners' content.
    static platform::GameObject& BuildSurvivor(platform::GameObject& gameRoot, CtrGame& game, bool arcade,
                                               platform::GameObject& cameraRig);
    // The rain layer's three frames and their flip-book.
    static void BuildRain(platform::GameObject& rainLayer);
    // A skeleton child with its animator, both on one data name (the survivors' two bodies).
    static platform::SkeletonAnimation& BuildSkeleton(const char* name, const char* data,
                                                      platform::GameObject& parent, platform::Vector3 local);
    // The "Sounds" child with the weapon's empty-click and reload sources, which the weapon finds by name.
    static void BuildWeaponSounds(platform::GameObject& root);
};
