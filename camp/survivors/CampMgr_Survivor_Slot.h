#pragma once

#include <cstdint>

#include "camp/survivors/Survivor_Slot_Type.h"
#include "camp/widgets/CtrPlayerCard.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "title_lobby/neighbours/CampMgr_Survivor_Slot.h"

class PlayerInfo;

namespace camp {

class CampMgr_Survivor_SlotMgr;

// One slot of the survivor grid: a survivor's card with its marks, an owned empty slot, or the slot for
// sale with its price and the camp levels it needs. Any part may be missing from a layout.
class CampMgr_Survivor_Slot final : public ::CampMgr_Survivor_Slot {
public:
    static constexpr int32_t kStartPrice = 5;

    platform::Ref<CampMgr_Survivor_SlotMgr> slotMgr;
    Survivor_Slot_Type type = Survivor_Slot_Type::Lock;
    platform::Ref<CtrPlayerCard> ctrPlayerCard;
    platform::Ref<platform::GameObject> objActive;
    platform::Ref<platform::GameObject> objEmpty;
    platform::Ref<platform::GameObject> objLock;
    platform::Ref<platform::GameObject> objFrameSelect;
    platform::Ref<platform::GameObject> objFrameInfection;
    platform::Ref<platform::GameObject> objIconInfection;
    platform::Ref<platform::GameObject> objIconDispatch;
    platform::Ref<platform::GameObject> objIconSelected;
    platform::Ref<platform::GameObject> objRedDot_Upgrade;
    int32_t indexSlot = 0;
    bool bCheck = false;
    platform::Ref<platform::Text> textSlotCost;
    platform::Ref<platform::LocalizedText> paramFoodInvenLevel;
    platform::Ref<platform::LocalizedText> paramWaterInvenLevel;

    CampMgr_Survivor_Slot() { priceSlot = kStartPrice; }

    void SetType(Survivor_Slot_Type value);
    // Empty, for sale or hidden by the slot's place against the owned and shown slots.
    void SetLock();
    // A survivor's card and marks; an empty entry (id -1) makes the slot empty.
    void SetPlayerData(PlayerInfo& info);
    void CheckUpagradeInfo(const PlayerInfo& info);
    void SetCheck(bool value);
    void SetSelectedPlayer(bool value);
    void InitData();
    // A survivor's slot shows it in the detail card; other slots do nothing.
    void ClickCheck();
    // The slot for sale: refused by the camp levels or the caps, otherwise the purchase popup opens.
    void ClickAddSlot();
    // After payment: one more owned slot, saved, and the next one offered.
    void AddSlot() override;

private:
    void ShowFaces(bool active, bool empty, bool lock);
};

}  // namespace camp
