/*
 * Sorts a hit on one collider of an enemy into the matching damage call of its unit. Both entry
 * points first drop the hit if the unit is gone or already dead, then branch on the zone's type.
 * Head kills are also added to the world's count and, in stage battles, to the saved stage count.
 */
#include "battle/enemy/CheckDmgZone.h"

#include "battle/enemy/CtrEnermy.h"
#include "game_state/data/MgrData.h"
#include "game_state/world/World.h"

void CheckDmgZone::CountHeadKill() {
    World& world = *World::Instance();
    world.AddVelkrastCount();
    if (world.battleType == BattleMode_Type::StageMode) {
        MgrData& data = *MgrData::Instance();
        data.stageMode_VeelkrastCount(data.stageMode_VeelkrastCount() + 1);
    }
}

void CheckDmgZone::Damage(float damage, platform::Vector3 position) {
    CtrEnermy* unit = ctrEnermy.get();
    if (unit == nullptr || unit->bDie) {
        return;
    }
    if (type == DmgZoneType::Velkrast) {
        unit->DamageHead(damage);
        // The unit was alive on entry, so bDie can be true here only through this hit. That counts
        // the kill once and picks the kill text over the critical one.
        const bool killed = unit->bDie;
        if (killed) {
            CountHeadKill();
        }
        CtrEnermy::ShowDamageText(killed ? "text_velkrast" : "text_critical", position, damage);
        return;
    }
    if (type == DmgZoneType::Shield) {
        unit->DamageShield(damage);
    } else if (type == DmgZoneType::Body) {
        unit->DamageBody(damage);
    }
    if (damage != 0.f) {
        CtrEnermy::ShowDamageText("text_dmg", position + platform::Vector3{0.f, 0.5f, 0.f}, damage);
    }
}

void CheckDmgZone::DamageSpecialBullet(int32_t weaponType, platform::Vector3 position, bool show) {
    CtrEnermy* unit = ctrEnermy.get();
    if (unit == nullptr || unit->bDie) {
        return;
    }
    switch (type) {
        case DmgZoneType::Shield:
            unit->DamageShield_SpecialMode(weaponType, position, true);
            break;
        case DmgZoneType::Body:
        case DmgZoneType::Slow:
            unit->Damage_SpecialMode(weaponType, position, true);
            break;
        case DmgZoneType::Velkrast:
            unit->DamageHead_SpecialMode(position, show);
            CountHeadKill();
            break;
    }
}
