#include "camp/survivors/CampMgr_SurvivorDetail_Info.h"

#include "game_state/records/PlayerInfo.h"

namespace camp {

void CampMgr_SurvivorDetail_Info::SetPlayerData(const PlayerInfo& info) {
    const int32_t type = info.playerWeaponType;
    platform::Image* icon = imgWeapon.get();
    if (icon != nullptr && type >= 0 && static_cast<std::size_t>(type) < spriteWeapons.size()) {
        icon->sprite(spriteWeapons[static_cast<std::size_t>(type)].name);
        icon->SetNativeSize();
    }
    if (CtrPlayerDetail_Info* stats = ctrDetailInfo.get()) {
        stats->SetPlayerInfo(info);
    }
}

}  // namespace camp
