#pragma once

#include <vector>

#include "camp/widgets/CtrPlayerCard.h"
#include "camp/widgets/CtrPlayerCard_Info_Upgrade.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace camp {

// The promotion view's right side: the survivor, what the next grade gives and that grade's stars.
class CampMgr_SurvivorUpgrade_After final : public platform::Behaviour {
public:
    platform::Ref<CtrPlayerCard> playerCard;
    platform::Ref<CtrPlayerCard_Info_Upgrade> playerCardInfo;
    std::vector<platform::Ref<platform::GameObject>> objStars;
};

}  // namespace camp
