#pragma once

#include <vector>

#include "camp/survivors/CtrPlayerDetail_Info.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "title_lobby/neighbours/CtrPlayerDetail_LevelUp.h"

class PlayerInfo;

namespace camp {

// The detail sub-tab: the weapon-type icon and the stats block. The level-up block has its place here
// (ctrLevelup) but no layout holds one yet, so nothing fills it.
class CampMgr_SurvivorDetail_Info final : public platform::Behaviour {
public:
    platform::Ref<CtrPlayerDetail_Info> ctrDetailInfo;
    platform::Ref<::CtrPlayerDetail_LevelUp> ctrLevelup;
    std::vector<platform::Sprite> spriteWeapons;
    platform::Ref<platform::Image> imgWeapon;

    void SetPlayerData(const PlayerInfo& info);
};

}  // namespace camp
