#pragma once

#include <cstdint>
#include <vector>

#include "camp/widgets/CtrPlayerCard.h"
#include "game_state/records/PlayerInfo.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace camp {

class PanelSearch;

// One candidate slot of the recruiting search: the candidate's card, its price with the currency icon,
// and the reveal (the tier's flash and sound during a player's search, the tier-5 effect, the frame of
// tiers 4 and 5, then the card). The reveal is a timed routine of the slot and stops when it is hidden.
class PanelSearchSlot final : public platform::Behaviour {
public:
    static constexpr float kCardSeconds = 0.1f;

    platform::Ref<PanelSearch> panelSearch;
    int32_t indexItem = 0;
    bool bBulletMode = false;
    int32_t cost = 0;
    int32_t id = 0;
    int32_t grade = 0;
    int32_t tier = 1;
    PlayerInfo playerInfo;
    platform::Ref<CtrPlayerCard> ctrPlayerCard;
    platform::Ref<platform::Text> textCost;
    platform::Ref<platform::GameObject> objCap;
    platform::Ref<platform::GameObject> objBullet;
    std::vector<platform::Ref<platform::GameObject>> fxFirst;
    platform::Ref<platform::GameObject> activeFx;
    platform::Ref<platform::GameObject> legendFx;
    platform::Ref<platform::Image> legendFrame;
    platform::Ref<platform::GameObject> slots;

    // Shows the popup with this candidate, its price and its place in the stored list.
    void ClickPlayerItem();
    // A new candidate rolled for this slot and shown on the card with its price.
    void SetNewPlayerData(int32_t id, int32_t grade, int32_t tier, int32_t stateBullet);
    // A stored candidate shown and revealed.
    void SetPlayerData(const PlayerInfo& candidate);
    // Flashes, card content, tier-5 effect and frame hidden.
    void Reset();
    void SearchPlayer();
    // Every flash hidden (the panel's close).
    void HideFlashes();

protected:
    void OnDisable() override;

private:
    platform::Routine RevealCo();
    void ShowCandidate();
    void WritePrice();
};

}  // namespace camp
