#pragma once

#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "world_map/arcade/PanelArcadeLobby_PlayInfo.h"
#include "world_map/arcade/PanelArcadeLobby_Rank.h"
#include "world_map/arcade/PanelArcadeLobby_RewardInfo.h"
#include "world_map/arcade/PanelArcadeLobby_WeaponInfo.h"

// The combined arcade panel: the season ranking, both rewards, the tickets and the weapon of the season
// in one view, with the way home and the way to the best records. The lobby's controller does not
// refresh it; SetData is for a control of the scene.
class PanelArcadeLobby : public platform::Behaviour {
public:
    static constexpr int32_t kArcadePlayMission = 10;

    platform::Ref<PanelArcadeLobby_Rank> panelRank;
    platform::Ref<PanelArcadeLobby_RewardInfo> panelReward;
    platform::Ref<PanelArcadeLobby_WeaponInfo> panelWeapon;
    platform::Ref<PanelArcadeLobby_PlayInfo> panelPlay;
    // Where the best records open.
    platform::Ref<platform::GameObject> panels;

    // The ranking, the rewards (season, then daily), the tickets and the weapon, then the arcade-play
    // mission with the group's count of arcade runs.
    void SetData();
    void ClickLobby();
    void ClickArcadeBest();
};
