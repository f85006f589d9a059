#pragma once

#include <string>
#include <string_view>

#include "platform/animation/SkeletonAnimation.h"
#include "platform/math/Vector3.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// What every attack area of an enemy shares: the area object (at rest a child of the enemy root, so it
// follows the enemy), its blow, its skeletons and the trigger collider that hurts the survivor while it
// is on. The member components on the enemy root add the operations their attack calls.
class AttackArea : public platform::Behaviour {
public:
    static constexpr const char* kDefaultBlow = "Zombie_Doctor_Throw_Area";

    void EnableDamageCollide(bool enable);
    platform::Vector3 GetPosition_Area() const;
    // Lifts the area out of the enemy (keeping its world place), then puts it at the point, so the
    // marker stays on the ground while the enemy winds up.
    void SetPosition_Area(float x, float y, float z);
    void ShowArea(bool show);
    void ShowAreaDamage(bool show);

    // Set on the template.
    platform::Ref<platform::GameObject> transformArea;
    platform::Ref<platform::GameObject> objArea;
    platform::Ref<platform::GameObject> objArea_Damage;
    platform::Ref<platform::SkeletonAnimation> aniArea_Aim;
    platform::Ref<platform::SkeletonAnimation> aniArea_Damage;
    std::string strAnimName_AreaDamage = kDefaultBlow;
    float fTime_Damage = 0.f;
    platform::Ref<platform::Collider2D> collideDamage;

protected:
    // The area with its aim marker at child 0 and its blow at child 1.
    void FindMarkedParts();
    // An area that is its own blow, without a marker.
    void FindPlainParts();
    // Back under the enemy root, keeping the world place.
    void HangUnderRoot();
    // Shows the blow and plays its animation once.
    void PlayBlow();
    static float LengthOf(const platform::Ref<platform::SkeletonAnimation>& skeleton, std::string_view name);
    static void PlayOn(const platform::Ref<platform::SkeletonAnimation>& skeleton, std::string_view name,
                       bool loop);
    static void SetActive(const platform::Ref<platform::GameObject>& object, bool active);
};
