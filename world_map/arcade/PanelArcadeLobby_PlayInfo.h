#pragma once

#include <string_view>

#include "game_state/screens/IPanelArcadeLobby_PlayInfo.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Text.h"

// The arcade lobby's tickets and the start of a run, refreshed by CtrArcadeLobby::SetData: the bullets,
// the tickets with the countdown to the next one, the run (one ticket), and the refill of all five for
// 100 bullets once none is left. The tickets follow TicketClock; the count is saved with the next save
// of the world, the refill start at once in the preferences.
class PanelArcadeLobby_PlayInfo : public platform::Behaviour, public IPanelArcadeLobby_PlayInfo {
public:
    static constexpr int32_t kRefillPrice = 100;
    static constexpr std::string_view kPlayScene = "Play Arcade";
    static constexpr std::string_view kLobbyScene = "Lobby Main";
    static constexpr std::string_view kNoSurvivor = "참여 가능한 생존자가 없습니다.";
    static constexpr std::string_view kIndexPlayerSaveKey = "indexPlayerSave";

    platform::Ref<platform::Text> textCountBullet;
    platform::Ref<platform::Text> textCountTicket;
    platform::Ref<platform::Text> textTime;
    // Shown while a ticket is held.
    platform::Ref<platform::GameObject> objEnableInfo;
    // Shown at no ticket.
    platform::Ref<platform::GameObject> objDisableInfo;
    // The refill offer.
    platform::Ref<platform::GameObject> objPopupMoreCoin;
    platform::DateTime startDate;
    double leftTime = 0.0;
    // The countdown runs each frame.
    bool bTimeCheck = false;
    // The no-ticket view is shown.
    bool bCoinMode = false;

    // Brings the tickets up to date and refreshes the panel.
    void SetData();
    void UpdateResourceInfo() override;
    // Shows the countdown; a countdown of 0 stops the per-frame one.
    void SetTimer(double time);

    void ClickPlayArcade();
    void ClickBuyCoin();
    void ClickClose_PopupCoin();
    void ClickBulletStore();

protected:
    void Update() override;

private:
    void ShowTickets(int32_t count);
    void ShowPlayView(bool hasTicket);
};
