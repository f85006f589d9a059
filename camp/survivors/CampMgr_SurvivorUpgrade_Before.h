#pragma once

#include "camp/survivors/CampMgr_SurvivorUpgrade_Resource.h"
#include "camp/widgets/CtrPlayerCard.h"
#include "camp/widgets/CtrPlayerCard_Info_Upgrade.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace camp {

// The promotion view's left side: the survivor as it is, what its grade gives and the materials.
class CampMgr_SurvivorUpgrade_Before final : public platform::Behaviour {
public:
    platform::Ref<CtrPlayerCard> playerCard;
    platform::Ref<CtrPlayerCard_Info_Upgrade> playerCardInfo;
    platform::Ref<CampMgr_SurvivorUpgrade_Resource> playerResourceInfo;
};

}  // namespace camp
