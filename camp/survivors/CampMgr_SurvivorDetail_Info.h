#pragma once

#include <memory>
#include <vector>

#include "camp/survivors/CtrPlayerDetail_Info.h"
#include "camp/survivors/CtrPlayerDetail_LevelUp.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

class PlayerInfo;

namespace camp {

// The detail sub-tab: the weapon-type icon, the stats block and the level-up block.
class CampMgr_SurvivorDetail_Info final : public platform::Behaviour {
public:
    platform::Ref<CtrPlayerDetail_Info> ctrDetailInfo;
    platform::Ref<CtrPlayerDetail_LevelUp> ctrLevelup;
    std::vector<platform::Sprite> spriteWeapons;
    platform::Ref<platform::Image> imgWeapon;

    void SetPlayerData(const std::shared_ptr<PlayerInfo>& info);
};

}  // namespace camp
