/*
 * Casts a pellet's ray, turns its hits into effects and damage on enemy zones, and reports trails
 * and shakes to the weapon. Plain handles one nearest hit; Penetrating and Special share Walk,
 * which differs between them in the draw and the damage call. Hits pass through Meet first, which
 * rejects those that cannot be hurt and shows the effect, and normal bullets then go on to
 * NormalHit. The weapon's last-hit object outlives a cast, so it links the pellets that share it.
 */
#include "battle/player/WeaponCasts.h"

#include "battle/effects/CtrEffectAnimation.h"
#include "battle/effects/CtrEffect_Floor.h"
#include "battle/enemy/CheckDmgZone.h"
#include "battle/enemy/CtrEnermy.h"
#include "battle/pool/PoolingSystem.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/random/RandomSource.h"

namespace {

constexpr int32_t kShotgun = 1;

platform::Vector3 Flat(platform::Vector2 point) {
    return {point.x, point.y, 0.f};
}

void ShowSpark(platform::Vector3 point, bool right) {
    PoolingSystem* pool = PoolingSystem::Instance();
    platform::GameObject* spark =
        pool != nullptr ? pool->InstantiateAPS(WeaponCasts::kHitSpark, point) : nullptr;
    if (spark == nullptr) {
        return;
    }
    if (CtrEffectAnimation* effect = spark->GetComponent<CtrEffectAnimation>()) {
        effect->StartEffect(right);
    }
}

void ShowBlood(const char* name, platform::Vector3 point, bool right, float floorY) {
    PoolingSystem* pool = PoolingSystem::Instance();
    platform::GameObject* blood = pool != nullptr ? pool->InstantiateAPS(name, point) : nullptr;
    if (blood == nullptr) {
        return;
    }
    if (CtrEffect_Floor* effect = blood->GetComponent<CtrEffect_Floor>()) {
        effect->StartEffect(right, floorY);
    }
}

}  // namespace

void WeaponCasts::Weapon::SpecialBulletHit(CheckDmgZone& zone, int /*layer*/, platform::Vector3 point,
                                           int32_t weaponType) {
    zone.DamageSpecialBullet(weaponType, point, true);
}

// At rate 300 the inclusive draw passes on 0 to 300, which is 301 cases in 1000, and the other on
// 0 to 299, which is 300. At rate 0 the inclusive draw still passes on a 0.
bool WeaponCasts::Reached(int32_t rate, bool inclusive) {
    const int32_t draw = platform::Engine::Current().random().RangeInt(0, kDrawRange);
    return inclusive ? draw <= rate : draw < rate;
}

platform::Vector3 WeaponCasts::FullRange(const Pellet& pellet) {
    return Flat(pellet.origin + pellet.direction * pellet.range);
}

std::optional<WeaponCasts::Met> WeaponCasts::Meet(const platform::RaycastHit2D& hit, const Pellet& pellet) {
    platform::GameObject& object = hit.collider->gameObject();
    CheckDmgZone* zone = object.GetComponent<CheckDmgZone>();
    if (zone == nullptr) {
        // Every collider on the hit-zone layers should carry a zone.
        platform::Log::Warning("[WeaponCasts] \"" + object.name() + "\" has no damage zone");
        return std::nullopt;
    }
    const CtrEnermy* unit = zone->ctrEnermy.get();
    if (unit == nullptr || unit->bDie) {
        return std::nullopt;
    }
    // Blood shows when the struck object differs from the last one, so several pellets in a row
    // into the same body spill it once. Shield sparks ignore this and show for every hit.
    const bool fresh = objHit_.get() != &object;
    if (fresh) {
        objHit_ = object;
    }
    const Met met{zone, Flat(hit.point), object.layer()};
    // A straight vertical shot, with x at 0, counts as going right.
    const bool right = !(pellet.direction.x < 0.f);
    // Blood gets the unit's own y as its floor, not the height of the wound.
    const float floorY = unit->transform().position().y;
    if (met.layer == kLayerShield) {
        ShowSpark(met.point, right);
    } else if (met.layer == kLayerBody && fresh) {
        ShowBlood(kHitBlood, met.point, right, floorY);
    } else if (met.layer == kLayerHead && fresh) {
        ShowBlood(kHitBloodHead, met.point, right, floorY);
    }
    return met;
}

void WeaponCasts::NormalHit(const Met& met, const platform::RaycastHit2D& hit, const Pellet& pellet) {
    float falloff = 1.f;
    if (pellet.weaponType == kShotgun) {
        // Falls in a straight line with distance: at range 10 a hit 2.5 away keeps 0.75 of the
        // damage, and one at the very end keeps 0.
        falloff = 1.f - platform::Vector2::Distance(pellet.origin, hit.point) / pellet.range;
    }
    // Must come before PelletDamage is asked, so that the head multiplier can count for this very
    // hit.
    if (met.layer == kLayerHead) {
        weapon_.FoldHeadRate();
    }
    if (weapon_.DeathShot()) {
        met.zone->DamageSpecialBullet(pellet.weaponType, met.point, true);
    } else {
        met.zone->Damage(weapon_.PelletDamage(falloff), met.point);
    }
}

void WeaponCasts::Plain(const Pellet& pellet) {
    const std::optional<platform::RaycastHit2D> hit = platform::Physics2D::Current().RaycastNearest(
        pellet.origin, pellet.direction, pellet.range, pellet.mask);
    if (!hit || hit->collider == nullptr) {
        weapon_.ShowTrail(FullRange(pellet));
        return;
    }
    const std::optional<Met> met = Meet(*hit, pellet);
    // A dead unit or an object without a zone still uses up the pellet: nothing behind it is
    // tried, and neither trail nor shake follows.
    if (!met) {
        return;
    }
    NormalHit(*met, *hit, pellet);
    weapon_.ShowTrail(met->point);
    weapon_.ShakeForHit();
}

void WeaponCasts::Penetrating(const Pellet& pellet, int32_t rate) {
    Walk(pellet, rate, false);
}

void WeaponCasts::Special(const Pellet& pellet, int32_t rate) {
    Walk(pellet, rate, true);
}

// The first hit in the buffer needs no draw; later ones draw independently, so at rate 500 a
// special bullet reaches the second hit half the time and the third a quarter of the time. A
// shield is hurt itself and then ends the walk at the next hit, whatever the rate.
void WeaponCasts::Walk(const Pellet& pellet, int32_t rate, bool special) {
    const std::size_t count = platform::Physics2D::Current().RaycastNonAlloc(
        pellet.origin, pellet.direction, buffer_, pellet.range, pellet.mask);
    bool shieldStop = false;
    bool hurt = false;
    // Entries past count may be left from an earlier cast and must not be read.
    for (std::size_t i = 0; i < count; ++i) {
        const platform::RaycastHit2D& hit = buffer_[i];
        if (hit.collider == nullptr) {
            continue;
        }
        // Special bullets go on below their rate, normal ones up to and with it.
        if (shieldStop || (i >= 1 && !Reached(rate, !special))) {
            break;
        }
        const std::optional<Met> met = Meet(hit, pellet);
        // A rejected hit deals nothing, but it has taken its place in the order, and its draw if
        // it was not the first.
        if (!met) {
            shieldStop = false;
            continue;
        }
        if (special) {
            shieldStop = met->layer == kLayerShield;
            weapon_.SpecialBulletHit(*met->zone, met->layer, met->point, pellet.weaponType);
        } else {
            if (met->layer == kLayerShield) {
                shieldStop = true;
            } else if (met->layer == kLayerHead || met->layer == kLayerBody) {
                shieldStop = false;
            }
            NormalHit(*met, hit, pellet);
        }
        hurt = true;
    }
    // The trail covers the full range even when the walk stopped early, and the shake comes once
    // per pellet however many zones were hurt.
    weapon_.ShowTrail(FullRange(pellet));
    if (hurt) {
        weapon_.ShakeForHit();
    }
}
