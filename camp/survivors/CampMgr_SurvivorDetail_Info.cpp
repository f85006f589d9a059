/*
 * Fills the detail sub-tab from one survivor: the weapon icon, then the stats, then the level-up
 * block, which is given the shared pointer where the stats get a plain reference.
 */
#include "camp/survivors/CampMgr_SurvivorDetail_Info.h"

#include "game_state/records/PlayerInfo.h"

namespace camp {

void CampMgr_SurvivorDetail_Info::SetPlayerData(const std::shared_ptr<PlayerInfo>& shown) {
    if (!shown) {
        return;
    }
    const PlayerInfo& info = *shown;
    const int32_t type = info.playerWeaponType;
    platform::Image* icon = imgWeapon.get();
    // A weapon type outside spriteWeapons keeps the previous icon; with three sprites, types 0 to
    // 2 would be valid.
    if (icon != nullptr && type >= 0 && static_cast<std::size_t>(type) < spriteWeapons.size()) {
        icon->sprite(spriteWeapons[static_cast<std::size_t>(type)].name);
        icon->SetNativeSize();
    }
    if (CtrPlayerDetail_Info* stats = ctrDetailInfo.get()) {
        stats->SetPlayerInfo(info);
    }
    if (CtrPlayerDetail_LevelUp* levelUp = ctrLevelup.get()) {
        levelUp->SetPlayerInfo(shown);
    }
}

}  // namespace camp
