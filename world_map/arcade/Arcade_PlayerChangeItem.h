#pragma once

#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class PanelPlayerChange_Arcade;
class PlayerInfo;

// One survivor of the arcade survivor choice: its card and the chosen mark. A press chooses it unless
// it is the chosen one already.
class Arcade_PlayerChangeItem : public platform::Behaviour {
public:
    // Position in World::listPlayer.
    int32_t indexPlayer = 0;
    platform::Ref<PanelPlayerChange_Arcade> panelPlayerChange;
    // The copy of the survivor card's template.
    platform::Ref<platform::GameObject> playerCard;
    platform::Ref<platform::GameObject> objSelected;
    bool bCheck = false;

    void ClickPlayerItem();
    void SetCheck(bool check);
    void ClickSelect();
    void SetPlayerData(PlayerInfo& info);
};
