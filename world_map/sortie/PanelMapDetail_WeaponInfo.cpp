/*
 * Shows one weapon type and the world's best weapon level: the type picks the term and picture,
 * the multiplier comes from World alone.
 */
#include "world_map/sortie/PanelMapDetail_WeaponInfo.h"

#include <string>

#include "game_state/world/World.h"
#include "world_map/rules/SortieRules.h"

void PanelMapDetail_WeaponInfo::SetWeapon(int32_t type) {
    if (SortieRules::IsWeaponType(type)) {
        const auto index = static_cast<std::size_t>(type);
        if (textWeapon) {
            textWeapon->term(std::string(kWeaponTerms[index]));
        }
        // With fewer pictures than types the name still changes and the old picture stays.
        if (imgWeapon && index < spriteWeapons.size()) {
            imgWeapon->sprite(spriteWeapons[index].name);
            imgWeapon->SetNativeSize();
        }
    }
    if (mgrLocalParam) {
        // Two is added to the level, so level 3 gives a multiplier of 5.
        mgrLocalParam->SetParameterValue(kMultiParam,
                                         std::to_string(World::Instance()->LevelBestWeapon() + 2));
    }
}
