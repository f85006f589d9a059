#pragma once

#include <memory>

#include "camp/widgets/CtrPlayerCard.h"
#include "camp/widgets/CtrPlayerCard_Info_Upgrade.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

class PlayerInfo;

namespace camp {

class CampMgr_SurvivorUpgrade;

// The promotion's result popup: the promoted survivor and what its new grade gives. Showing it sounds and
// puts it on the back-key list; OK refreshes the tab, refills the view for the next grade and moves the
// promotion tutorial on from its promotion step.
class CampMgr_SurvivorUpgrade_Done final : public platform::Behaviour {
public:
    platform::Ref<CampMgr_SurvivorUpgrade> panelUpgrade;
    platform::Ref<CtrPlayerCard> playerCard;
    platform::Ref<CtrPlayerCard_Info_Upgrade> playerCardInfo;
    std::shared_ptr<PlayerInfo> playerInfo;

    // Fills the popup with the promoted survivor and shows it.
    void SetData(std::shared_ptr<PlayerInfo> info);
    void ClickOK();

protected:
    void OnEnable() override;
};

}  // namespace camp
