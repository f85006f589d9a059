#pragma once

#include <cstdint>
#include <memory>

#include "camp/widgets/CtrPlayerCard.h"
#include "game_state/records/PlayerInfo.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace camp {

class CtrDispatchReady;

// One survivor of the squad choice. The leader and survivors away on a mission show faded with their
// mark and cannot be ticked; every other survivor, infected ones included, can.
class PanelDispatch_Ready_PlayerItem final : public platform::Behaviour {
public:
    static constexpr float kFaded = 0.3f;

    platform::Ref<CtrDispatchReady> ctrDispatchReady;
    platform::Ref<CtrPlayerCard> ctrPlayerCard;
    platform::Ref<platform::CanvasGroup> cardGroup;
    platform::Ref<platform::GameObject> objInfection;
    platform::Ref<platform::GameObject> objSelected;
    platform::Ref<platform::GameObject> objDispatch;
    platform::Ref<platform::GameObject> objLeaderMark;
    int32_t indexSlot = 0;
    std::shared_ptr<PlayerInfo> playerInfo;
    bool bCheckPlayer = false;
    bool bActive = true;
    platform::Ref<platform::Button> btnPlayer;

    void SetPlayerData(const std::shared_ptr<PlayerInfo>& info);
    void SetLeaderMode();
    void SetDispatchMode();
    void SetEnableMode();
    void ClickCheck();

protected:
    void Awake() override;

private:
    void CardAlpha(float alpha);
};

}  // namespace camp
