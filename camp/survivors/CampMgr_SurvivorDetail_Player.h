#pragma once

#include <cstdint>

#include "camp/widgets/CtrPlayerCard.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class PlayerInfo;

namespace camp {

class CampMgr_SurvivorMgr;

// The detail card's figure area: the survivor's card with its infection, leader and mission marks and
// the buttons to make it leader, heal it (by serum, or by a rewarded advert when none is left), exile it
// and open its promotion. Each heal acts once: taps while the connection check or the advert runs do
// nothing, and an advert that ends after the area is destroyed changes nothing.
class CampMgr_SurvivorDetail_Player final : public platform::Behaviour {
public:
    static constexpr float kCureSeconds = 2.f;

    platform::Ref<CampMgr_SurvivorMgr> survivorMgr;
    platform::Ref<CtrPlayerCard> ctrPlayerCard;
    platform::Ref<platform::GameObject> objFrameInfection;
    platform::Ref<platform::GameObject> objIconInfection;
    platform::Ref<platform::GameObject> objIconInfection_Vaccine;
    platform::Ref<platform::Text> textCountVaccine;
    platform::Ref<platform::GameObject> objIconInfection_Ad;
    platform::Ref<platform::GameObject> objIconSelected;
    platform::Ref<platform::GameObject> objDefaultButtons;
    platform::Ref<platform::GameObject> objLeaderButton_Select;
    platform::Ref<platform::GameObject> objLeaderButton_Leader;
    platform::Ref<platform::GameObject> objLeaderButton_Dim;
    platform::Ref<platform::Button> objUpgradeButton;
    platform::Ref<platform::GameObject> objRedDot_Upgrade;
    platform::Ref<platform::GameObject> objPlayerOutButton;
    platform::Ref<platform::GameObject> objPlayerOutButton_Skill;
    int32_t indexPlayer = 0;
    platform::Ref<platform::GameObject> fxCure;

    void SetPlayerData(PlayerInfo& info);
    void ClickLeader();
    void ClickHeal();
    void ClickExile();
    // The advert heal, started without waiting; tied to this area's lifetime.
    platform::Task<void> ShowAdRewardAsync();
    void CheckWifi_Success();
    void CheckWifi_Fail();

    // A heal is under way (connection check or advert).
    bool Healing() const { return healing_; }

private:
    void HealBySerum();
    // The card, the grid slot of the survivor cured and the toast after a cure.
    void AfterCure(int32_t cured);
    void ShowLeader(bool leader);

    bool healing_ = false;
};

}  // namespace camp
