/*
 * Checks a survivor record, merges it with its table rows into one stats value, and puts the
 * matching skin on the skeletons. Fault tells whether the record is usable, Load builds the stats
 * and Dress applies the skin that Load chose. Load does not call Fault itself, so a caller that
 * needs the checks runs them first.
 */
#include "battle/player/SurvivorStats.h"

#include "game_state/records/PlayerInfo.h"
#include "platform/animation/SkeletonAnimation.h"
#include "tables/character.h"
#include "tables/weapon.h"

std::string SurvivorStats::Fault(const PlayerInfo& info) {
    if (info.playerID < 0 || info.playerID > kLastSurvivorId || info.WeaponRow() == nullptr) {
        return "survivor " + std::to_string(info.playerID) + " has no survivor or weapon row";
    }
    if (info.playerWeaponType < 0 || info.playerWeaponType > kLastWeaponType) {
        return "weapon type " + std::to_string(info.playerWeaponType) + " is none of 0 to 3";
    }
    return {};
}

std::optional<SurvivorStats::Loaded> SurvivorStats::Load(const PlayerInfo& info, int32_t id) {
    const characterRow* row = PlayerInfo::CharacterRow(id);
    if (row == nullptr) {
        return std::nullopt;
    }
    Loaded loaded;
    PlayerData& data = loaded.data;
    data.strName = row->_name;
    data.weaponID = row->_weapon_id;
    data.originHealth = row->_hp;
    // Any grade but 0 takes the upgraded skin and weapon row: weapon id 12 looks up
    // "Weapon_12_Upgrade", or "Weapon_12" at grade 0.
    const bool promoted = info.playerGrade != 0;
    loaded.skin = promoted ? row->_skin_upgrade : row->_skin;
    const weaponRow* weapon =
        weapon::Instance().GetRow("Weapon_" + std::to_string(data.weaponID) + (promoted ? "_Upgrade" : ""));

    data.originDamage = info.weaponDamage;
    data.weaponType = info.playerWeaponType;
    data.originCountMagazine = info.magazine;
    data.originAttackDelay = info.attackDelay;
    data.originReloadTime = info.reload;
    data.attackRange = info.attackRange;
    data.moveSpeed = info.moveSpeed;
    data.penetrationRate = info.penetrationRate;
    data.addDmg_velkrast = info.velkrastDamage;
    data.moa = info.moaClick;
    data.moa_Press = info.moaPress;
    // Without a weapon row the pellet count stays at its default of 1 and no burst is set.
    if (weapon != nullptr) {
        data.bulletPerShot = weapon->_bullet_per_shot;
        if (weapon->_burst_mode == 1) {
            loaded.burst = Burst{info.burstNum, weapon->_burst_attack_delay};
        }
    }
    return loaded;
}

void SurvivorStats::Dress(const std::string& skin, platform::SkeletonAnimation* upper,
                          platform::SkeletonAnimation* lower) {
    for (platform::SkeletonAnimation* skeleton : {upper, lower}) {
        if (skeleton != nullptr) {
            // The skin goes on first, so that the setup pose is taken with the new skin in place.
            skeleton->SetSkin(skin);
            skeleton->SetToSetupPose();
        }
    }
}
