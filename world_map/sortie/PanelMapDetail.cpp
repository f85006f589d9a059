/*
 * Fills the preparation panel for one map and leads from it to a start or to a choice panel.
 * SetMapData stores the best weapon type and the fuel cost, and ClickSearch later hands those
 * stored values to StartSortie, so the map must be set before a start. The choice openers slide
 * this panel out and raise isLoadPanel, which tells OnDisable to keep the pieces where they are
 * and not to bring the world map back. When the item choice closes, it calls ChangePlayerData and
 * InAnimation here and lowers the flag.
 */
#include "world_map/sortie/PanelMapDetail.h"

#include <optional>
#include <string>
#include <utility>

#include "game_state/data/MgrData.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/screens/ICtrPlayerCard.h"
#include "game_state/world/World.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Localization.h"
#include "tables/map.h"
#include "title_lobby/lobby/MgrPopupObject.h"
#include "title_lobby/neighbours/CtrMapPanel.h"
#include "world_map/rules/SortieRules.h"
#include "world_map/rules/StartSortie.h"
#include "world_map/sortie/PanelItemChange.h"
#include "world_map/sortie/PanelPlayerChange.h"
#include "world_map/sortie/SortieUi.h"

namespace {

void ShowButton(const platform::Ref<platform::Button>& button, bool shown) {
    if (platform::Button* live = button.get()) {
        live->gameObject().SetActive(shown);
    }
}

void SetText(const platform::Ref<platform::Text>& text, std::string value) {
    if (platform::Text* live = text.get()) {
        live->text(std::move(value));
    }
}

}  // namespace

void PanelMapDetail::Awake() {
    // Both start buttons share one handler; SetMapData shows the one that fits the battle type,
    // and the start itself does not depend on which was pressed.
    SortieUi::Bind(objButton_Search, *this, &PanelMapDetail::ClickSearch);
    SortieUi::Bind(objButton_Stage, *this, &PanelMapDetail::ClickSearch);
    SortieUi::Bind(buttonClose, *this, &PanelMapDetail::ClosePanel);
    SortieUi::Bind(buttonItemChange, *this, &PanelMapDetail::OpenItemChange);
    SortieUi::Bind(buttonPlayerChange, *this, &PanelMapDetail::OpenPlayerChange);
    // The motion has to know its three pieces before it can put them in their created place.
    motion_.Capture(background, topBar, content);
    motion_.ToCreated();
}

void PanelMapDetail::OnEnable() {
    InAnimation();
    if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
        popups->objPopups().emplace_back(gameObject());
    }
}

void PanelMapDetail::OnDisable() {
    if (!isLoadPanel) {
        motion_.ToCreated();
        // However the panel went (its close button or the lobby's back key), the world map shows again.
        ShowWorldMapView();
    }
    // This runs whether or not a choice panel is open: the slide-in's callback hid the view
    // behind, and it must not stay hidden once this panel is gone.
    ShowMapPanel(true);
}

void PanelMapDetail::ShowWorldMapView() {
    if (CtrMapPanel* map = CtrMapPanel::Instance()) {
        if (platform::GameObject* view = map->objMap.get()) {
            view->SetActive(true);
        }
    }
}

void PanelMapDetail::ShowMapPanel(bool shown) {
    SortieUi::Show(mapPanel, shown);
}

void PanelMapDetail::SetMapData(int32_t mapID) {
    const mapRow* row = MgrData::GetMapData(mapID);
    if (row == nullptr) {
        return;
    }
    World& world = *World::Instance();
    mapData = row;
    SetText(textMapName, platform::Localization::Current().Translate(row->_name));
    SetText(textCurrentFuelCount,
            platform::NumberText::Format(world.CountFuel(), platform::NumberText::Pattern::N0));
    // The cost is kept as well as shown, so ClickSearch passes on the same number the player sees.
    wasteFuel = row->_gas_waste;
    SetText(textFuelCount, std::to_string(wasteFuel));
    SetText(textFuelCount_SearchMode, std::to_string(wasteFuel));
    ChangePlayerData(*world.currentPlayerInfo);
    const MgrData& data = *MgrData::Instance();
    const std::optional<int32_t> best =
        SortieRules::BestWeaponType(world.battleType, world.indexFavoriteWeapon, data.stageMode_StageNumber,
                                    data.stageMode_MapNumber, data.GetBestWeaponType(mapID));
    // Without a result the earlier bestWeaponType stays, which is 2 on a new panel, and both
    // buttons keep their state. The weapon view below is refreshed either way.
    if (best) {
        bestWeaponType = *best;
        const bool search = world.battleType == BattleMode_Type::SearchMode;
        ShowButton(objButton_Search, search);
        ShowButton(objButton_Stage, !search);
    }
    if (PanelMapDetail_WeaponInfo* weapon = panelWeapon.get()) {
        weapon->SetWeapon(bestWeaponType);
    }
    bClickSearch = false;
}

void PanelMapDetail::ClickSearch() {
    if (bClickSearch) {
        return;
    }
    // Only an accepted start sets the latch. After a refusal the button still works, so the player
    // can try again, for example once there is enough fuel.
    const StartSortie::Outcome outcome = StartSortie::Run(bestWeaponType, wasteFuel);
    if (outcome == StartSortie::Outcome::Started) {
        bClickSearch = true;
        SortieUi::Play(SortieUi::kGo);
        return;
    }
    ShowRefusal(outcome);
}

void PanelMapDetail::ShowRefusal(StartSortie::Outcome outcome) {
    switch (outcome) {
        case StartSortie::Outcome::NoFuel:
            SortieUi::Play(SortieUi::kWarning);
            SortieUi::MiddleToast(kNoFuelToast);
            return;
        case StartSortie::Outcome::NoSurvivor:
            SortieUi::MiddleToast(kNoSurvivorToast);
            return;
        case StartSortie::Outcome::Started:
        case StartSortie::Outcome::Loading:
            return;
    }
}

void PanelMapDetail::ChangePlayerData(PlayerInfo& info) {
    if (platform::GameObject* copy = ctrPlayerCard.get()) {
        if (ICtrPlayerCard* card = ICtrPlayerCard::Of(*copy)) {
            card->SetPlayerData(info);
        }
    }
    SetItemSlots(info);
}

void PanelMapDetail::SetItemSlots(const PlayerInfo& info) {
    // The grade decides how many slots are seen. With 2 usable, slots 0 and 1 are shown and
    // filled, and slot 2 is hidden and not filled.
    const int32_t usable = SortieRules::UsableSlots(info.playerGrade);
    const std::array<int32_t, SortieRules::kSlots> slots = SortieRules::Slots(info);
    for (std::size_t k = 0; k < itemSlots.size(); ++k) {
        PanelMapDetail_ItemSlot* slot = itemSlots[k].get();
        if (slot == nullptr) {
            continue;
        }
        const bool shown = static_cast<int32_t>(k) < usable;
        slot->gameObject().SetActive(shown);
        if (shown) {
            // The 0 is only a filler, as the slot looks up the stock itself.
            slot->SetItem(slots[k], 0);
        }
    }
}

void PanelMapDetail::OpenItemChange() {
    PanelItemChange* panel = _PanelItemChange.get();
    if (isPanelAnim || panel == nullptr) {
        return;
    }
    // Raised before anything moves, so a second tap on either opener or on close is ignored.
    isPanelAnim = true;
    SortieUi::Play(SortieUi::kOpen);
    panel->gameObject().SetActive(true);
    OutAnimation();
    // Tells OnDisable that this panel is covered by a choice and has not been closed.
    isLoadPanel = true;
    if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
        popups->objPopupMap = panel->gameObject();
    }
}

void PanelMapDetail::OpenPlayerChange() {
    PanelPlayerChange* panel = _PanelPlayerChange.get();
    if (isPanelAnim || panel == nullptr) {
        return;
    }
    isPanelAnim = true;
    SortieUi::Play(SortieUi::kOpen);
    // The weapon type is handed over before the panel is activated and filled, so both steps find
    // the value of this map.
    panel->bestWeaponType = bestWeaponType;
    panel->gameObject().SetActive(true);
    panel->InitData();
    OutAnimation();
    isLoadPanel = true;
    if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
        popups->objPopupMap = panel->gameObject();
    }
}

void PanelMapDetail::ClosePanel() {
    if (isPanelAnim) {
        return;
    }
    SortieUi::Play(SortieUi::kClose);
    ShowWorldMapView();
    // Deactivating runs OnDisable, which also puts the pieces back and shows the view behind.
    gameObject().SetActive(false);
}

void PanelMapDetail::InAnimation() {
    // Hiding the view behind is left to the callback, so it is not taken away up front. The
    // callback checks its reference because the panel may be gone by then.
    motion_.In([self = platform::Ref<PanelMapDetail>(*this)] {
        if (PanelMapDetail* live = self.get()) {
            live->ShowMapPanel(false);
        }
    });
}

void PanelMapDetail::OutAnimation() {
    motion_.Out();
}
