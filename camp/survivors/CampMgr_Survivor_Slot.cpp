/*
 * Paints one place of the survivor grid and handles the presses on it, including the purchase of a
 * further slot. SetPlayerData and SetType choose the face, and the Lock type leaves the choice to
 * SetLock, which compares the slot's place with the world's counts. A purchase runs in two halves:
 * ClickAddSlot checks the conditions and hands this slot to the popup, and AddSlot later raises
 * the owned count and has the grid catch up.
 */
#include "camp/survivors/CampMgr_Survivor_Slot.h"

#include <algorithm>
#include <string>

#include "camp/rules/SlotRules.h"
#include "camp/survivors/CampMgr_SurvivorMgr.h"
#include "camp/survivors/CampMgr_Survivor_SlotMgr.h"
#include "game_state/loading/GameManager.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/MgrNewItems.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

using L = ScreenLayout;

std::string Term(std::string_view term) {
    return platform::Localization::Current().Translate(term);
}

void SetLevel(const platform::Ref<platform::LocalizedText>& text, int32_t level) {
    if (platform::LocalizedText* live = text.get()) {
        live->SetParameterValue("level", std::to_string(level));
    }
}

// Without the badge manager the answer is false, so no mark is shown.
bool CanPromote(const PlayerInfo& info) {
    MgrNewItems* badges = MgrNewItems::Instance();
    return badges != nullptr && badges->EnableUpgradePlayer(info);
}

}  // namespace

// The three faces are set together, so one from an earlier type cannot stay visible beside the new
// one.
void CampMgr_Survivor_Slot::ShowFaces(bool active, bool empty, bool lock) {
    L::Show(objActive, active);
    L::Show(objEmpty, empty);
    L::Show(objLock, lock);
}

void CampMgr_Survivor_Slot::SetType(Survivor_Slot_Type value) {
    type = value;
    switch (value) {
        case Survivor_Slot_Type::Active:
            ShowFaces(true, false, false);
            return;
        case Survivor_Slot_Type::Empty:
            ShowFaces(false, true, false);
            return;
        case Survivor_Slot_Type::Lock:
            break;
    }
    // Only Lock arrives here. SetLock may call SetType again with Empty, but that case returns
    // above, so the two do not loop.
    SetLock();
}

void CampMgr_Survivor_Slot::SetLock() {
    const World& world = *World::Instance();
    const int32_t owned = world.totalCountPlayerSlot;
    const int32_t shown = SlotRules::Shown(owned, static_cast<int32_t>(world.listPlayer.size()));
    switch (SlotRules::Face(indexSlot, shown, owned)) {
        case SlotFace::Hidden:
            // Hides every face but leaves type as it is; a slot that came through SetType stays
            // Lock and so ignores ClickCheck.
            ShowFaces(false, false, false);
            return;
        case SlotFace::Empty:
            SetType(Survivor_Slot_Type::Empty);
            return;
        case SlotFace::ForSale:
            break;
    }
    // The slot for sale sells slot `owned`, wherever survivors beyond the slots have pushed it.
    priceSlot = SlotRules::Price(owned);
    // The new slot's number is also the level shown for both buildings: with 12 slots owned, both
    // texts get 13.
    SetLevel(paramFoodInvenLevel, owned + 1);
    SetLevel(paramWaterInvenLevel, owned + 1);
    if (platform::Text* cost = textSlotCost.get()) {
        cost->text(platform::NumberText::Format(priceSlot, platform::NumberText::Pattern::N0));
    }
    ShowFaces(false, false, true);
}

void CampMgr_Survivor_Slot::SetPlayerData(PlayerInfo& info) {
    // An entry with id -1 stands for nobody, so its card and marks are not filled.
    if (info.playerID == -1) {
        SetType(Survivor_Slot_Type::Empty);
        return;
    }
    SetType(Survivor_Slot_Type::Active);
    if (CtrPlayerCard* card = ctrPlayerCard.get()) {
        card->SetPlayerData(info);
    }
    // The frame and the icon follow the same flag and have to change together.
    L::Show(objFrameInfection, info.stateSerum == 1);
    L::Show(objIconInfection, info.stateSerum == 1);
    L::Show(objIconDispatch, info.stateDispatch == 1);
    CheckUpagradeInfo(info);
}

void CampMgr_Survivor_Slot::CheckUpagradeInfo(const PlayerInfo& info) {
    L::Show(objRedDot_Upgrade, CanPromote(info));
}

void CampMgr_Survivor_Slot::SetCheck(bool value) {
    bCheck = value;
    L::Show(objFrameSelect, value);
}

void CampMgr_Survivor_Slot::SetSelectedPlayer(bool value) {
    L::Show(objIconSelected, value);
}

// Applies the stored type again, which for a Lock slot means working out its face from the current
// counts.
void CampMgr_Survivor_Slot::InitData() {
    SetType(type);
}

void CampMgr_Survivor_Slot::ClickCheck() {
    // Empty and for-sale slots have no survivor to show, so the grid's selection stays where it
    // was.
    if (type != Survivor_Slot_Type::Active) {
        return;
    }
    if (CampMgr_Survivor_SlotMgr* grid = slotMgr.get()) {
        grid->CheckItem(indexSlot);
    }
}

void CampMgr_Survivor_Slot::ClickAddSlot() {
    SoundManager::Instance()->PlayEffect("common_btn_action");
    const World& world = *World::Instance();
    const int32_t owned = world.totalCountPlayerSlot;
    if (owned >= SlotRules::kMaxSlots) {
        return;
    }
    // Worked out again from the current count, since slots may have been added after this face was
    // painted; the caps check below uses this value.
    priceSlot = SlotRules::Price(owned);
    // The building levels are tested before the caps, so a player short of both is told about the
    // buildings.
    if (const auto gate = SlotRules::BuildingGate(owned, world.LevelFoodInven(), world.LevelWaterInven())) {
        GameManager::Instance()->MiddleToast(Term(*gate), false);
        return;
    }
    if (world.CountCap() < priceSlot) {
        SoundManager::Instance()->PlayEffect("common_sfx_tooltip_warning");
        GameManager::Instance()->BottomWarringToast(Term(SlotRules::kNoCapTerm));
        return;
    }
    CampMgr_Survivor_SlotMgr* grid = slotMgr.get();
    PopupAddSlot* popup = grid != nullptr ? grid->PurchasePopup() : nullptr;
    if (popup == nullptr) {
        platform::Log::Warning("[CampMgr_Survivor_Slot] no purchase popup; the slot is not offered");
        return;
    }
    popup->SetData(*this);
}

void CampMgr_Survivor_Slot::AddSlot() {
    World& world = *World::Instance();
    // The limit is tested again here because the purchase completes separately from the press that
    // opened the popup.
    if (world.totalCountPlayerSlot >= SlotRules::kMaxSlots) {
        return;
    }
    // Raised before the grid is called, because the grid reads this count to decide how many slots
    // to show.
    ++world.totalCountPlayerSlot;
    // The caps were taken and saved by the popup; the slot is saved with them here.
    world.SaveData();
    SetType(Survivor_Slot_Type::Empty);
    if (CampMgr_Survivor_SlotMgr* grid = slotMgr.get()) {
        // The grid may repaint this slot at once, for instance with the for-sale face when
        // survivors outnumber the slots.
        grid->AddSlotItem();
        if (CampMgr_SurvivorMgr* hub = grid->survivorMgr.get()) {
            hub->UpdateSurvivorCount();
        }
    }
    GameManager::Instance()->MiddleToast(Term(SlotRules::kAddedTerm), false);
}

}  // namespace camp
