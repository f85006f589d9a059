#pragma once

#include <array>

#include "platform/animation/SkeletonAnimation.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

// The shield a soldier zombie holds: three stages of damage by its pieces, a shake and a two-frame flash
// on every hit, the hit and break sounds, the depth side of the way the enemy faces, and the break.
// The points and when to change stage are the unit's.
class CtrEnermyDefence : public platform::Behaviour {
public:
    void InitShield();
    void SetLevelShield(int level);
    void StartHitEffect();
    void DisableShield();
    // Keeps the parts' depth positive while facing right, not positive while facing left.
    void SetZPos_Shield(bool right);

    // Set in the template; children 0 to 2 are the pieces, 3 and 4 the flash frames.
    platform::Ref<platform::GameObject> objShieldZone;
    platform::Ref<platform::GameObject> zombieSkinTransform;
    std::array<platform::Ref<platform::GameObject>, 3> objShield;
    std::array<platform::Ref<platform::GameObject>, 2> objEffectHit;
    platform::Ref<platform::SkeletonAnimation> skinSkeleton;
    int levelShield = 0;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    platform::Routine ProcessHitEffect();
    platform::Routine ProcessFacing();
    // Hides the shield, which takes its zone away.
    platform::Routine ProcessBreak();
    static void Show(const platform::Ref<platform::GameObject>& object, bool shown);
};
