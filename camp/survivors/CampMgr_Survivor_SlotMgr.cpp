/*
 * Builds the survivor grid row by row and keeps it in step with the world's survivors and owned
 * slots. A place in _listPlayerItem is also the slot's index and the survivor's index in the
 * world; the slot for sale is not in the list but sits directly after its end. InitData fills the
 * list once, SyncSlotsWithData lengthens it when the counts grow, and OfferNext then paints the
 * place that follows. The leader mark comes from the world, while the checked slot is held in
 * _indexCheck and drives the detail card.
 */
#include "camp/survivors/CampMgr_Survivor_SlotMgr.h"

#include "camp/rules/SlotRules.h"
#include "camp/rules/SurvivorActions.h"
#include "camp/survivors/CampMgr_SurvivorMgr.h"
#include "game_state/loading/GameManager.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/scene/Object.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/hud/LobbyMain_GroupInfo.h"

namespace camp {

namespace {

int32_t SurvivorCount() {
    return static_cast<int32_t>(World::Instance()->listPlayer.size());
}

void RefreshLobbyGroup() {
    if (LobbyController* lobby = LobbyController::Instance()) {
        if (LobbyMain_GroupInfo* group = lobby->lobbyGroupInfo.get()) {
            group->SetData();
        }
    }
}

}  // namespace

// The grid outlives being hidden, so a later enable does not build it twice and append the same
// slots again.
void CampMgr_Survivor_SlotMgr::OnEnable() {
    if (!Built()) {
        InitData();
    }
}

int32_t CampMgr_Survivor_SlotMgr::ShownCount() {
    const World& world = *World::Instance();
    return SlotRules::Shown(world.totalCountPlayerSlot, static_cast<int32_t>(world.listPlayer.size()));
}

// Gives null for a negative index, a row not built yet or a row that is gone, so callers can use
// it to test whether a place exists.
CampMgr_Survivor_Slot* CampMgr_Survivor_SlotMgr::SlotAt(int32_t index) const {
    if (index < 0) {
        return nullptr;
    }
    // Division picks the row and the remainder the place in it: index kPerRow lands in row 1 at
    // place 0.
    const auto row = static_cast<std::size_t>(index / CampMgr_Survivor_Slots::kPerRow);
    if (row >= _slots.size()) {
        return nullptr;
    }
    const CampMgr_Survivor_Slots* slots = _slots[row].get();
    return slots != nullptr
               ? slots->slot[static_cast<std::size_t>(index % CampMgr_Survivor_Slots::kPerRow)].get()
               : nullptr;
}

// The grid's own popup wins, and the lobby's serves as the fallback; null means that neither is
// there.
PopupAddSlot* CampMgr_Survivor_SlotMgr::PurchasePopup() const {
    if (PopupAddSlot* own = popupAddSlot.get()) {
        return own;
    }
    LobbyController* lobby = LobbyController::Instance();
    return lobby != nullptr ? lobby->popupAddSlot.get() : nullptr;
}

void CampMgr_Survivor_SlotMgr::InitData() {
    World& world = *World::Instance();
    const int32_t leader = world.indexPlayer;
    const int32_t shown = ShownCount();
    for (int32_t i = 0; i < shown; ++i) {
        // Rows are created only when the index runs past those already built, so one call covers a
        // full row of places.
        if (SlotAt(i) == nullptr && CreateSlotsAtIndex(i / CampMgr_Survivor_Slots::kPerRow) == nullptr) {
            return;
        }
        CampMgr_Survivor_Slot& slot = *SlotAt(i);
        if (PlayerInfo* survivor = SurvivorActions::At(world, i)) {
            slot.SetPlayerData(*survivor);
            slot.SetSelectedPlayer(i == leader);
            slot.SetCheck(i == leader);
            // The leader is the survivor shown in the detail card when the grid is first built.
            if (i == leader) {
                ShowInDetail(i);
            }
        } else {
            slot.SetType(Survivor_Slot_Type::Empty);
            slot.SetCheck(false);
        }
        _listPlayerItem.emplace_back(slot);
    }
    // Has to follow the loop, because the place for sale is found from the length of the list.
    OfferNext();
}

// Appends one place without painting it; SyncSlotsWithData repaints the whole list afterwards. On
// failure the list keeps its length, which is how the caller notices.
void CampMgr_Survivor_SlotMgr::AddSlotItemInternal() {
    const auto taken = static_cast<int32_t>(_listPlayerItem.size());
    if (taken >= SlotRules::kMaxSlots) {
        return;
    }
    const int32_t row = taken / CampMgr_Survivor_Slots::kPerRow;
    if (SlotAt(taken) == nullptr && CreateSlotsAtIndex(row) == nullptr) {
        return;
    }
    _listPlayerItem.emplace_back(*SlotAt(taken));
    OfferNext();
}

void CampMgr_Survivor_SlotMgr::OfferNext() {
    const auto next = static_cast<int32_t>(_listPlayerItem.size());
    // With the list at the limit there is no further slot to sell, and no row is created for one.
    if (next >= SlotRules::kMaxSlots) {
        return;
    }
    if (SlotAt(next) == nullptr && CreateSlotsAtIndex(next / CampMgr_Survivor_Slots::kPerRow) == nullptr) {
        return;
    }
    // Lock is a request rather than a fixed face: SetLock still decides between for sale, empty
    // and hidden.
    SlotAt(next)->SetType(Survivor_Slot_Type::Lock);
}

CampMgr_Survivor_Slots* CampMgr_Survivor_SlotMgr::CreateSlotsAtIndex(int32_t row) {
    // Rows come in order, so every row before this one exists.
    while (static_cast<int32_t>(_slots.size()) <= row) {
        platform::GameObject* copy = platform::Object::Instantiate(slotsTemplate.path, contentPlayer.get());
        CampMgr_Survivor_Slots* slots =
            copy != nullptr ? copy->GetComponent<CampMgr_Survivor_Slots>() : nullptr;
        // Rows built before the failure stay in _slots, so a later call carries on from the first
        // one still to be made.
        if (slots == nullptr) {
            return nullptr;
        }
        platform::Transform& place = copy->transform();
        // Resets the copy's local placement so that it does not depend on what the template was
        // saved with.
        place.localPosition({0.f, 0.f, 0.f});
        place.localScale({1.f, 1.f, 1.f});
        place.localEulerZ(0.f);
        // Read before the row is appended, so the first row gets 0 and each number matches its
        // position in _slots.
        slots->indexSlots = static_cast<int32_t>(_slots.size());
        slots->InitDataForSync(*this, static_cast<int32_t>(_listPlayerItem.size()));
        _slots.emplace_back(*slots);
    }
    return _slots[static_cast<std::size_t>(row)].get();
}

void CampMgr_Survivor_SlotMgr::AddSlotItem() {
    SoundManager::Instance()->PlayEffect("common_btn_option");
    SyncSlotsWithData();
    // When the shown count has not grown, the sync adds nothing, and this call puts the for-sale
    // face back on the slot that AddSlot has just set to empty.
    OfferNext();
}

void CampMgr_Survivor_SlotMgr::SyncSlotsWithData() {
    // Before the grid is built there is nothing to bring up to date; InitData reads the current
    // counts itself.
    if (!Built()) {
        return;
    }
    while (static_cast<int32_t>(_listPlayerItem.size()) < std::min(ShownCount(), SlotRules::kMaxSlots)) {
        const std::size_t before = _listPlayerItem.size();
        AddSlotItemInternal();
        // No growth means that a row could not be created; without this exit the loop would never
        // end.
        if (_listPlayerItem.size() == before) {
            break;
        }
    }
    UpdatePlayerInfo();
}

void CampMgr_Survivor_SlotMgr::UpdatePlayerInfo() {
    World& world = *World::Instance();
    const int32_t survivors = SurvivorCount();
    // Keeps the checked place on a survivor after the group shrinks: with 4 survivors left, place
    // 4 becomes 3. With none left it becomes -1, which matches no slot.
    if (_indexCheck >= survivors) {
        _indexCheck = survivors - 1;
    }
    const int32_t leader = world.indexPlayer;
    for (std::size_t k = 0; k < _listPlayerItem.size(); ++k) {
        CampMgr_Survivor_Slot* slot = _listPlayerItem[k].get();
        if (slot == nullptr) {
            continue;
        }
        const auto i = static_cast<int32_t>(k);
        PlayerInfo* survivor = SurvivorActions::At(world, i);
        if (survivor == nullptr) {
            // Places past the last survivor are owned but free, and lose a check mark left from
            // whoever stood there.
            slot->SetType(Survivor_Slot_Type::Empty);
            slot->SetCheck(false);
            continue;
        }
        slot->SetPlayerData(*survivor);
        slot->SetSelectedPlayer(i == leader);
        slot->SetCheck(i == _indexCheck);
        // Showing the checked survivor again refreshes the detail card along with the grid.
        if (i == _indexCheck) {
            ShowInDetail(i);
        }
    }
}

// Repaints one survivor's card and marks and leaves the leader mark, the check and the detail card
// alone. An index without both a slot and a survivor is ignored.
void CampMgr_Survivor_SlotMgr::UpdatePlayerInfo(int32_t index) {
    CampMgr_Survivor_Slot* slot = index >= 0 && static_cast<std::size_t>(index) < _listPlayerItem.size()
                                      ? _listPlayerItem[index].get()
                                      : nullptr;
    PlayerInfo* survivor = SurvivorActions::At(*World::Instance(), index);
    if (slot != nullptr && survivor != nullptr) {
        slot->SetPlayerData(*survivor);
    }
}

void CampMgr_Survivor_SlotMgr::SelectItem(int32_t indexSelected) {
    SoundManager::Instance()->PlayEffect("survivor_btn_leader");
    World& world = *World::Instance();
    // A refusal returns before any mark moves, so the grid keeps showing the leader the world
    // still has.
    if (const auto refusal = SurvivorActions::LeaderRefusal(world, indexSelected)) {
        GameManager::Instance()->MiddleToast(platform::Localization::Current().Translate(*refusal), false);
        return;
    }
    for (std::size_t k = 0; k < _listPlayerItem.size(); ++k) {
        if (CampMgr_Survivor_Slot* slot = _listPlayerItem[k].get()) {
            slot->SetSelectedPlayer(static_cast<int32_t>(k) == indexSelected);
        }
    }
    SurvivorActions::MakeLeader(world, indexSelected);
    // Comes after MakeLeader, so that the lobby's group display is refreshed with the new leader
    // in place.
    RefreshLobbyGroup();
}

void CampMgr_Survivor_SlotMgr::CheckItem(int32_t indexCheck) {
    // Remembered so that a later UpdatePlayerInfo restores the same check and detail card.
    _indexCheck = indexCheck;
    SoundManager::Instance()->PlayEffect("survivor_btn_leader");
    for (std::size_t k = 0; k < _listPlayerItem.size(); ++k) {
        if (CampMgr_Survivor_Slot* slot = _listPlayerItem[k].get()) {
            slot->SetCheck(static_cast<int32_t>(k) == indexCheck);
        }
    }
    ShowInDetail(indexCheck);
}

// Refreshes only the promotion marks, which is enough when stock has changed but the survivors
// have not.
void CampMgr_Survivor_SlotMgr::CheckPlayerUpgradeInfo() {
    World& world = *World::Instance();
    for (std::size_t k = 0; k < _listPlayerItem.size(); ++k) {
        const PlayerInfo* survivor = SurvivorActions::At(world, static_cast<int32_t>(k));
        CampMgr_Survivor_Slot* slot = _listPlayerItem[k].get();
        if (survivor != nullptr && slot != nullptr) {
            slot->CheckUpagradeInfo(*survivor);
        }
    }
}

void CampMgr_Survivor_SlotMgr::ShowInDetail(int32_t index) {
    CampMgr_SurvivorMgr* hub = survivorMgr.get();
    if (hub != nullptr) {
        hub->ShowSurvivor(index);
    }
}

}  // namespace camp
