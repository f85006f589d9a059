/*
 * Shows the picture and the name of the weapon type held in the arcade record.
 */
#include "world_map/arcade/PanelArcadeLobby_WeaponInfo.h"

#include <string>

#include "game_state/world/World.h"

void PanelArcadeLobby_WeaponInfo::SetData() {
    const int32_t type = World::Instance()->arcadeInfo.weaponType;
    if (type < 0) {
        return;
    }
    const auto index = static_cast<std::size_t>(type);
    // Picture and term are bounded separately: with three pictures, type 3 keeps the old picture
    // but still shows "SNIPER".
    if (imgWeapon && index < spriteWeapons.size()) {
        imgWeapon->sprite(spriteWeapons[index].name);
        imgWeapon->SetNativeSize();
    }
    if (textWeapon && index < kWeaponTerms.size()) {
        textWeapon->term(std::string(kWeaponTerms[index]));
    }
}
