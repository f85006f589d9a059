#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/RaycastHit2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class CheckDmgZone;

// The ray casts of one pellet against the enemy hit zones, for every weapon that shoots them: the plain
// cast that counts the nearest hit, the penetrating cast that walks the hits nearest first while its draws
// let it on, and the special-bullet cast. The hit effects, the fall-off, the shield stop and the damage calls
// are the same for every such weapon; what a weapon adds (its head multiplier, the special bullets' rules,
// trails and camera shakes) it gives through its Weapon.
//
// The multi-hit casts fill the weapon's own preallocated buffer: more hits on one ray than it holds are not
// seen.
class WeaponCasts {
public:
    static constexpr int kLayerHead = 8;
    static constexpr int kLayerBody = 9;
    static constexpr int kLayerShield = 11;
    static constexpr const char* kHitSpark = "Enermy_Hit_Spark";
    static constexpr const char* kHitBlood = "Enermy_Hit_Blood";
    static constexpr const char* kHitBloodHead = "Enermy_Hit_Blood_Velkrast";
    // Penetration draws are per mille.
    static constexpr int32_t kDrawRange = 1000;

    // What the firing weapon adds to the casts.
    class Weapon {
    public:
        virtual ~Weapon() = default;
        // A head hit of a normal bullet: the head multiplier, folded into the fire's damage rate.
        virtual void FoldHeadRate() = 0;
        // Normal bullets of the rest of the fire deal special-bullet damage.
        virtual bool DeathShot() const = 0;
        // Damage of a normal pellet at the fall-off factor.
        virtual float PelletDamage(float falloff) const = 0;
        // A live zone met by a special bullet, after its effect: by default a special-bullet hit shown.
        virtual void SpecialBulletHit(CheckDmgZone& zone, int layer, platform::Vector3 point,
                                      int32_t weaponType);
        // The tracer of a pellet to its end; none by default.
        virtual void ShowTrail(platform::Vector3 /*end*/) {}
        // A pellet hurt a zone; no shake by default.
        virtual void ShakeForHit() {}
    };

    // One pellet: from the origin along the direction (not normalised) over the range on the mask.
    struct Pellet {
        platform::Vector2 origin;
        platform::Vector2 direction;
        float range = 0.f;
        platform::LayerMask mask;
        int32_t weaponType = 0;
    };

    // objHit is the weapon's last collider object of the shot, which the casts keep up to date.
    WeaponCasts(Weapon& weapon, platform::Ref<platform::GameObject>& objHit,
                std::span<platform::RaycastHit2D> buffer)
        : weapon_(weapon), objHit_(objHit), buffer_(buffer) {}

    void Plain(const Pellet& pellet);
    // Each further hit is reached when a draw of 0..999 is at most the rate.
    void Penetrating(const Pellet& pellet, int32_t rate);
    // Each further hit is reached when a draw of 0..999 is below the rate.
    void Special(const Pellet& pellet, int32_t rate);

private:
    // What a hit leads to before its damage.
    struct Met {
        CheckDmgZone* zone = nullptr;
        platform::Vector3 point;
        int layer = 0;
    };
    // The hit's zone and place, with its effect shown; none for a hit without a zone or on a dead unit.
    std::optional<Met> Meet(const platform::RaycastHit2D& hit, const Pellet& pellet);
    // The fall-off, the head multiplier and the damage of a normal bullet.
    void NormalHit(const Met& met, const platform::RaycastHit2D& hit, const Pellet& pellet);
    // The multi-hit walk: up to a shield's next hit, or the first draw that stops it.
    void Walk(const Pellet& pellet, int32_t rate, bool special);
    // A further hit on the ray is reached by the draw.
    static bool Reached(int32_t rate, bool inclusive);
    static platform::Vector3 FullRange(const Pellet& pellet);

    Weapon& weapon_;
    platform::Ref<platform::GameObject>& objHit_;
    std::span<platform::RaycastHit2D> buffer_;
};
