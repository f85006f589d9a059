#include "world_map/arcade/ArcadeLobbyPanels.h"

#include <string>

#include "game_state/screens/ICtrPlayerCard.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/arcade/Arcade_PlayerChangeItem.h"
#include "world_map/arcade/CtrArcadeLobby.h"
#include "world_map/arcade/PanelArcadeLobby_PlayInfo.h"
#include "world_map/arcade/PanelArcadeLobby_PlayerInfo.h"
#include "world_map/arcade/PanelArcadeLobby_RewardInfo_Day.h"
#include "world_map/arcade/PanelArcadeLobby_RewardInfo_Season.h"
#include "world_map/arcade/PanelPlayerChange_Arcade.h"

namespace {

using L = ScreenLayout;
using platform::GameObject;
using platform::Vector2;

GameObject& Hidden(GameObject& object) {
    object.SetActive(false);
    return object;
}

// A copy of the survivor card's template under the parent, or null without one.
GameObject* Card(GameObject& parent, Vector2 anchored) {
    GameObject* copy = platform::Object::Instantiate(ICtrPlayerCard::kTemplate, &parent);
    if (copy != nullptr) {
        copy->transform().anchoredPosition(anchored);
    }
    return copy;
}

void BuildChoiceRow(GameObject& root) {
    root.transform().sizeDelta({260.f, 360.f});
    Arcade_PlayerChangeItem& row = root.AddComponent<Arcade_PlayerChangeItem>();
    L::Bind(L::Button("btnPlayer", root, {260.f, 360.f}), row, &Arcade_PlayerChangeItem::ClickPlayerItem);
    if (GameObject* card = Card(root, {})) {
        row.playerCard = *card;
    }
    platform::Image& mark = L::Image("objSelected", root, {80.f, 80.f}, {90.f, 140.f}, "Common_Check");
    mark.raycastTarget(false);
    row.objSelected = Hidden(mark.gameObject());
}

void BuildCoinPopup(GameObject& canvas, PanelArcadeLobby_PlayInfo& play) {
    GameObject& popup = Hidden(L::Group("objPopupMoreCoin", canvas, {700.f, 420.f}));
    L::Image("bg", popup, {700.f, 420.f});
    L::Bind(L::Button("btnBuyCoin", popup, {260.f, 90.f}, {-150.f, -120.f}), play,
            &PanelArcadeLobby_PlayInfo::ClickBuyCoin);
    L::Bind(L::Button("btnClose", popup, {260.f, 90.f}, {150.f, -120.f}), play,
            &PanelArcadeLobby_PlayInfo::ClickClose_PopupCoin);
    play.objPopupMoreCoin = popup;
}

GameObject& BuildChoicePanel(GameObject& canvas, PanelArcadeLobby_PlayerInfo& card) {
    GameObject& panel = Hidden(L::Group("PanelPlayerChange_Arcade", canvas, {1920.f, 1080.f}));
    PanelPlayerChange_Arcade& choice = panel.AddComponent<PanelPlayerChange_Arcade>();
    choice.playerInfo = card;
    choice.rowTemplate = std::string(ArcadeLobbyPanels::kChoiceRowTemplate);
    L::Image("bg", panel, L::kCover);
    choice.contentPlayer = L::Group("contentPlayer", panel, {1800.f, 400.f});
    L::Bind(L::Button("btnClose", panel, {120.f, 120.f}, {880.f, 480.f}), choice,
            &PanelPlayerChange_Arcade::ClosePlayerChange);
    return panel;
}

void BuildDaily(GameObject& right) {
    GameObject& root = L::Group("PanelArcadeLobby_RewardInfo_Day", right, {240.f, 120.f}, {130.f, 160.f});
    PanelArcadeLobby_RewardInfo_Day& day = root.AddComponent<PanelArcadeLobby_RewardInfo_Day>();
    GameObject& process = L::Group("objProcessDailyReward", root, {240.f, 120.f});
    day.objProcessDailyReward = process;
    GameObject& counter = L::Group("objDailyRewardInfo", process, {240.f, 40.f}, {0.f, -40.f});
    day.objDailyRewardInfo = counter;
    day.textCountPlay = L::Text("textCountPlay", counter, {200.f, 40.f});
    day.objEnableButton_DailyReward =
        Hidden(L::Bind(L::Button("btnDailyReward", process, {200.f, 60.f}, {0.f, -40.f}), day,
                       &PanelArcadeLobby_RewardInfo_Day::ClickReward_Daily)
                   .gameObject());
    day.objCompleteDailyReward = Hidden(L::Group("objCompleteDailyReward", root, {240.f, 120.f}));
    day.objDailyReward_Exp =
        L::Image("objDailyReward_Exp", root, {80.f, 80.f}, {0.f, 20.f}, "Arcade_Reward_Exp").gameObject();
    day.objDailyReward_Bullet =
        Hidden(L::Image("objDailyReward_Bullet", root, {80.f, 80.f}, {0.f, 20.f}, "Arcade_Reward_Bullet")
                   .gameObject());
}

void BuildSeason(GameObject& right, GameObject& canvas) {
    GameObject& root = L::Group("PanelArcadeLobby_RewardInfo_Season", right, {240.f, 120.f}, {-130.f, 160.f});
    PanelArcadeLobby_RewardInfo_Season& season = root.AddComponent<PanelArcadeLobby_RewardInfo_Season>();
    season.objEnableButton_SeasonReward =
        Hidden(L::Bind(L::Button("btnSeasonReward", root, {200.f, 60.f}, {0.f, -40.f}), season,
                       &PanelArcadeLobby_RewardInfo_Season::ClickReward_Season)
                   .gameObject());
    season.objDisableButton_SeasonReward =
        L::Image("objDisableButton", root, {200.f, 60.f}, {0.f, -40.f}).gameObject();
    L::Bind(L::Button("btnSeasonRewardInfo", root, {60.f, 60.f}, {90.f, 30.f}), season,
            &PanelArcadeLobby_RewardInfo_Season::ClickSeasonRewardInfo);
    GameObject& popup = Hidden(L::Group("panelReward", canvas, {900.f, 700.f}));
    L::Image("bg", popup, {900.f, 700.f});
    L::Bind(L::Button("btnClose", popup, {120.f, 120.f}, {400.f, 300.f}), season,
            &PanelArcadeLobby_RewardInfo_Season::ClickCloseSeasonRewardInfo);
    season.panelReward = popup;
}

}  // namespace

void ArcadeLobbyPanels::Register(platform::TemplateRegistry& templates) {
    templates.Register(std::string(kChoiceRowTemplate), &BuildChoiceRow);
}

void ArcadeLobbyPanels::BuildPlayInfo(GameObject& right, GameObject& canvas, CtrArcadeLobby& lobby) {
    GameObject& root = L::Group("PanelArcadeLobby_PlayInfo", right, {500.f, 200.f}, {0.f, -300.f});
    PanelArcadeLobby_PlayInfo& play = root.AddComponent<PanelArcadeLobby_PlayInfo>();
    play.textCountBullet = L::Text("textCountBullet", root, {160.f, 40.f}, {-160.f, 70.f});
    play.textCountTicket = L::Text("textCountTicket", root, {160.f, 40.f}, {160.f, 70.f});
    GameObject& enable = L::Group("objEnableInfo", root, {500.f, 60.f}, {0.f, 10.f});
    play.objEnableInfo = enable;
    play.textTime = L::Text("textTime", enable, {160.f, 40.f});
    GameObject& disable = Hidden(L::Group("objDisableInfo", root, {500.f, 60.f}, {0.f, 10.f}));
    play.objDisableInfo = disable;
    L::Bind(L::Button("btnBulletStore", disable, {200.f, 60.f}), play,
            &PanelArcadeLobby_PlayInfo::ClickBulletStore);
    L::Bind(L::Button("btnPlayArcade", root, {300.f, 80.f}, {0.f, -60.f}), play,
            &PanelArcadeLobby_PlayInfo::ClickPlayArcade);
    BuildCoinPopup(canvas, play);
    lobby.playInfo(play);
}

void ArcadeLobbyPanels::BuildPlayerInfo(GameObject& right, GameObject& canvas, CtrArcadeLobby& lobby) {
    GameObject& root = L::Group("PanelArcadeLobby_PlayerInfo", right, {500.f, 300.f}, {0.f, 0.f});
    PanelArcadeLobby_PlayerInfo& card = root.AddComponent<PanelArcadeLobby_PlayerInfo>();
    if (GameObject* copy = Card(root, {})) {
        card.playerCard = *copy;
    }
    card.objDisableCard = Hidden(L::Image("objDisableCard", root, {260.f, 300.f}).gameObject());
    L::Bind(L::Button("btnChangePlayer", root, {200.f, 60.f}, {0.f, -170.f}), card,
            &PanelArcadeLobby_PlayerInfo::ClickChangePlayer);
    card.objChangePlayer = BuildChoicePanel(canvas, card);
    lobby.playerInfo = card;
}

void ArcadeLobbyPanels::BuildRewards(GameObject& right, GameObject& canvas) {
    BuildSeason(right, canvas);
    BuildDaily(right);
}
