#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

class PanelPlayerChange;
class PlayerInfo;

// One survivor of the survivor choice: its card, the chosen mark, and the infection and dispatch marks
// (an entry away on dispatch is drawn at 0.4). Infected, dispatched and chosen entries take no choice.
class PanelPlayerChange_Item : public platform::Behaviour {
public:
    static constexpr float kDispatchAlpha = 0.4f;

    // Position in World::listPlayer.
    int32_t indexPlayer = 0;
    platform::Ref<PanelPlayerChange> panelPlayerChange;
    // The copy of the survivor card's template.
    platform::Ref<platform::GameObject> playerCard;
    platform::Ref<platform::GameObject> objSelected;
    platform::Ref<platform::GameObject> objDispatch;
    std::vector<platform::Ref<platform::GameObject>> objInfections;
    bool bCheck = false;
    bool bInfection = false;
    bool bDispatch = false;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    int32_t weaponType = 0;
    platform::Ref<platform::Button> button;

    void SetPlayerData(PlayerInfo& info);
    void ClickPlayerItem();
    void ClickSelect();
    void SetCheck(bool check);

protected:
    void Awake() override;
};
