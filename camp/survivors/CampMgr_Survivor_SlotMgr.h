#pragma once

#include <cstdint>
#include <vector>

#include "camp/survivors/CampMgr_Survivor_Slot.h"
#include "camp/survivors/CampMgr_Survivor_Slots.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TemplateRef.h"
#include "title_lobby/lobby/popups/PopupAddSlot.h"

class PlayerInfo;

namespace camp {

class CampMgr_SurvivorMgr;

// The survivor grid of the survivor tab, two slots a row: a slot for every owned slot and for every
// survivor, then the slot for sale. It is built at its first showing and afterwards only grows, following
// the survivor list and the slot count; slots bought elsewhere join at the next showing of the tab.
class CampMgr_Survivor_SlotMgr final : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> contentPlayer;
    platform::TemplateRef slotsTemplate{std::string(CampMgr_Survivor_Slots::kTemplate)};
    // The purchase popup; the lobby's when none is set.
    platform::Ref<PopupAddSlot> popupAddSlot;
    // The tab's hub, whose detail card shows the chosen survivor.
    platform::Ref<CampMgr_SurvivorMgr> survivorMgr;
    std::vector<platform::Ref<CampMgr_Survivor_Slots>> _slots;
    std::vector<platform::Ref<CampMgr_Survivor_Slot>> _listPlayerItem;
    int32_t _indexCheck = 0;

    void InitData();
    void SyncSlotsWithData();
    void UpdatePlayerInfo();
    void UpdatePlayerInfo(int32_t index);
    // Fields that survivor, unless it is away on a mission (refused with a toast), and saves.
    void SelectItem(int32_t indexSelected);
    void CheckItem(int32_t indexCheck);
    void CheckPlayerUpgradeInfo();
    // After a purchase: the next slot is offered.
    void AddSlotItem();
    void AddSlotItemInternal();

    // The slot at grid position index, or null.
    CampMgr_Survivor_Slot* SlotAt(int32_t index) const;
    bool Built() const { return !_listPlayerItem.empty(); }
    // The purchase popup to use, or null.
    PopupAddSlot* PurchasePopup() const;

protected:
    void OnEnable() override;

private:
    CampMgr_Survivor_Slots* CreateSlotsAtIndex(int32_t row);
    // The slot after the last one taken on becomes the slot for sale (or hides at the limit).
    void OfferNext();
    // The number of slots to show now.
    static int32_t ShownCount();
    void ShowInDetail(int32_t index);
};

}  // namespace camp
