#pragma once

#include <memory>

#include "camp/survivors/CampMgr_SurvivorDetail_Info.h"
#include "camp/survivors/CampMgr_SurvivorDetail_Player.h"
#include "camp/widgets/CtrPlayerDetail_Skill.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

class PlayerInfo;

namespace camp {

// The survivor tab's detail card: the figure area, the detail sub-tab and the skill list of the
// survivor shown. It keeps the survivor's own record, so a refill shows its live state.
class CampMgr_SurvivorDetail final : public platform::Behaviour {
public:
    platform::Ref<CampMgr_SurvivorDetail_Player> playerDetail;
    platform::Ref<CampMgr_SurvivorDetail_Info> playerDetailInfo;
    platform::Ref<CtrPlayerDetail_Skill> playerDetailSkill;
    std::shared_ptr<PlayerInfo> playerInfo;

    void SetPlayerData(std::shared_ptr<PlayerInfo> info);
    // Refills from the survivor shown; nothing while none is.
    void UpdatePlayerData();
};

}  // namespace camp
