#pragma once

#include <memory>

#include "camp/recruit/PanelSearch_PlayerInfo.h"
#include "game_state/records/PlayerInfo.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace camp {

// The detail sub-tab's stats block: damage, shots per second and penetration of the weapon's table row
// (its upgraded row from grade 1), and the daily food and water the survivor uses. Its more-info button
// opens the survivor stats popup on the survivor.
class CtrPlayerDetail_Info final : public platform::Behaviour {
public:
    platform::Ref<platform::Text> textDamage;
    platform::Ref<platform::Text> textShotSpeed;
    platform::Ref<platform::Text> textPenetrationRate;
    platform::Ref<platform::Text> textWasteFood;
    platform::Ref<platform::Text> textWasteWater;
    platform::Ref<PanelSearch_PlayerInfo> panelDetailInfo;
    PlayerInfo playerInfo;

    void SetPlayerInfo(const PlayerInfo& info);
    void ClickMoreInfo();

    // Damage, shots per second and penetration of the survivor's weapon row (upgraded from grade 1); the
    // survivor detail panel's stats block writes the same.
    static void WriteWeaponStats(const PlayerInfo& info, const platform::Ref<platform::Text>& damage,
                                 const platform::Ref<platform::Text>& shotSpeed,
                                 const platform::Ref<platform::Text>& penetration);
};

}  // namespace camp
