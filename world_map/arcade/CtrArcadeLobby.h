#pragma once

#include <string_view>
#include <vector>

#include "game_state/screens/ICtrArcadeLobby.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "world_map/arcade/PanelArcadeLobby_PlayInfo.h"
#include "world_map/arcade/PanelArcadeLobby_PlayerInfo.h"
#include "world_map/arcade/PanelArcadeLobby_WeaponInfo.h"
#include "world_map/arcade/RankItemInfo.h"

// The arcade lobby's scene controller. On entry it checks the network and asks the arcade host for the
// season's state, writes it into the arcade record and refreshes the main view's panels, then takes the
// loading screen down and lets the season panel fetch its ranking.
//
// Offline, and whenever the season's state cannot be had (no account or token, a failed exchange, the
// time-out, a reply that cannot be read), the lobby shows the network warning for 2 s and goes back to
// "Lobby Main"; a failed reply refreshes nothing.
class CtrArcadeLobby : public platform::Behaviour, public ICtrArcadeLobby {
public:
    static constexpr std::string_view kLobbyScene = "Lobby Main";
    static constexpr std::string_view kNetworkWarning = "Panels/Popup_warning_networking";
    static constexpr float kWarningSeconds = 2.f;

    // The live controller, or null.
    static CtrArcadeLobby* Instance();

    // Where popups go.
    platform::Ref<platform::GameObject> tfCanvas;
    platform::Ref<PanelArcadeLobby_WeaponInfo> weaponInfo;
    platform::Ref<PanelArcadeLobby_PlayerInfo> playerInfo;
    // Emptied at the start; read by the combined panel.
    std::vector<RankItemInfo> listRankInfo;

    IPanelArcadeLobby_PlayInfo* playInfo() override { return playInfo_.get(); }
    void playInfo(PanelArcadeLobby_PlayInfo& panel) { playInfo_ = panel; }

    // Every panel of the main view from the arcade record, in a fixed order.
    void SetData();
    platform::Routine SendData_ArcadeInit();
    static bool checkInternetConnection();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The warning for 2 s, then the main lobby; after a failed init the loading screen goes first.
    platform::Routine LeaveCo(bool dismissLoading);

    platform::Ref<PanelArcadeLobby_PlayInfo> playInfo_;
};
