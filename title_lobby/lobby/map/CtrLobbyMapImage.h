#pragma once

#include <cstdint>
#include <string_view>

#include "game_state/screens/ICtrLobbyMapImage.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "title_lobby/lobby/ILobbyMapImage.h"
#include "title_lobby/lobby/map/BuildingFirstSet.h"
#include "title_lobby/lobby/map/LobbyBuilding_TimeInfo.h"
#include "title_lobby/neighbours/Popup_Upgarade_Farm.h"
#include "title_lobby/neighbours/Popup_Upgarade_Fence.h"
#include "title_lobby/neighbours/Popup_Upgarade_FoodInven.h"
#include "title_lobby/neighbours/Popup_Upgarade_Wall.h"
#include "title_lobby/neighbours/Popup_Upgarade_WaterTank.h"
#include "title_lobby/neighbours/Popup_Upgarade_Well.h"

// The lobby map's buildings as the game's timers see them: the pictures, the construction countdowns and
// the upgrade popups, by the building index (0 water tank, 1 food store, 2 well, 3 farm, 4 wall, 5 fence).
// A construction that starts restarts its countdown; one that ends redraws the building and says so.
// Every reference is scene wiring; one not wired is passed over.
class CtrLobbyMapImage : public platform::Behaviour, public ICtrLobbyMapImage, public ILobbyMapImage {
public:
    static constexpr std::string_view kUpgradeSound = "agit_sfx_upgrade";

    // The live map image, or null.
    static CtrLobbyMapImage* Instance();

    platform::Ref<BuildingFirstSet> ctrBuilding_WaterInven;
    platform::Ref<BuildingFirstSet> ctrBuilding_FoodInven;
    platform::Ref<BuildingFirstSet> ctrBuilding_Well;
    platform::Ref<BuildingFirstSet> ctrBuilding_Farm;
    platform::Ref<BuildingFirstSet> ctrBuilding_House;
    platform::Ref<LobbyBuilding_TimeInfo> ctrTimer_WaterInven;
    platform::Ref<LobbyBuilding_TimeInfo> ctrTimer_FoodInven;
    platform::Ref<LobbyBuilding_TimeInfo> ctrTimer_Well;
    platform::Ref<LobbyBuilding_TimeInfo> ctrTimer_Farm;
    platform::Ref<LobbyBuilding_TimeInfo> ctrTimer_DefenceWall;
    platform::Ref<LobbyBuilding_TimeInfo> ctrTimer_Fence;
    platform::Ref<Popup_Upgarade_WaterTank> panel_UpgradeWaterInven;
    platform::Ref<Popup_Upgarade_FoodInven> panel_UpgradeFoodInven;
    platform::Ref<Popup_Upgarade_Well> panel_UpgradeWell;
    platform::Ref<Popup_Upgarade_Farm> panel_UpgradeFarm;
    platform::Ref<Popup_Upgarade_Wall> panel_UpgradeWall;
    platform::Ref<Popup_Upgarade_Fence> panel_UpgradeFence;

    // Refreshes the six countdowns.
    void SetData() override;
    void StartTimer(int32_t index) override;
    // After a construction ended: the survival panel, the picture with its sound, then the countdown,
    // the upgrade popups and the toast of the building.
    void SetLevelUp(int32_t index) override;
    // The upgrade sound, and the picture of the water tank, food store, well or farm redrawn.
    void SetMapImage(int32_t index);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const platform::Ref<LobbyBuilding_TimeInfo>* TimerOf(int32_t index) const;
    void RefreshPopup(int32_t index);
};
