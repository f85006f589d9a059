#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "title_lobby/neighbours/IPanelMapDetail.h"
#include "world_map/rules/StartSortie.h"
#include "world_map/sortie/MapDetailMotion.h"
#include "world_map/sortie/PanelMapDetail_ItemSlot.h"
#include "world_map/sortie/PanelMapDetail_WeaponInfo.h"

class PanelItemChange;
class PanelPlayerChange;
class PlayerInfo;
class mapRow;

// The sortie's preparation over one map: its name, the fuel it costs and the fuel in stock, the best
// weapon type with its damage multiplier, the survivor who goes (a survivor card) with its battle-item
// slots, the openers of the item and survivor choices, and the start of the search or stage battle.
//
// The opener sets World's battle type (and in stage mode MgrData's stage fields) before SetMapData. Shown,
// the panel slides in and joins the lobby's back-key list; hidden, it takes its created place again
// unless a choice panel is open over it.
class PanelMapDetail : public IPanelMapDetail {
public:
    static constexpr const char* kNoFuelToast = "가솔린이 부족합니다.";
    static constexpr const char* kNoSurvivorToast = "모든 생존자가 감염되어 탐색을 떠날 수 없습니다.";

    int32_t bestWeaponType = 2;
    const mapRow* mapData = nullptr;
    int32_t wasteFuel = 0;
    // A start was accepted; further starts wait for the next SetMapData.
    bool bClickSearch = false;
    // A panel move runs: the open and close buttons do nothing.
    bool isPanelAnim = false;
    // A choice panel is open over this one.
    bool isLoadPanel = false;

    // The copy of the survivor card's template.
    platform::Ref<platform::GameObject> ctrPlayerCard;
    platform::Ref<PanelMapDetail_WeaponInfo> panelWeapon;
    std::array<platform::Ref<PanelMapDetail_ItemSlot>, 3> itemSlots;
    platform::Ref<platform::Text> textMapName;
    platform::Ref<platform::Text> textFuelCount;
    platform::Ref<platform::Text> textFuelCount_SearchMode;
    platform::Ref<platform::Text> textCurrentFuelCount;
    platform::Ref<platform::Button> objButton_Search;
    platform::Ref<platform::Button> objButton_Stage;
    platform::Ref<platform::Button> buttonClose;
    platform::Ref<platform::Button> buttonItemChange;
    platform::Ref<platform::Button> buttonPlayerChange;
    platform::Ref<platform::Image> background;
    platform::Ref<platform::GameObject> topBar;
    platform::Ref<platform::GameObject> content;
    // The view behind, hidden while the panel covers it.
    platform::Ref<platform::GameObject> mapPanel;
    platform::Ref<PanelItemChange> _PanelItemChange;
    platform::Ref<PanelPlayerChange> _PanelPlayerChange;

    // Fills the panel for the map; an id without a map row changes nothing.
    void SetMapData(int32_t mapID);
    void ClickSearch() override;
    // What a refused start shows: the warning and the fuel toast, or the survivor toast; nothing for a
    // start or a load already running.
    static void ShowRefusal(StartSortie::Outcome outcome);
    // The card and the item slots of the survivor.
    void ChangePlayerData(PlayerInfo& info);
    void SetItemSlots(const PlayerInfo& info);
    void OpenItemChange();
    void OpenPlayerChange();
    void ClosePanel();
    void InAnimation();
    void OutAnimation();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowMapPanel(bool shown);
    // The world map's own view (CtrMapPanel's objMap), when there is a world map.
    static void ShowWorldMapView();

    MapDetailMotion motion_;
};
