/*
 * Builds the arcade lobby's panels in code: each builder creates the objects, adds the component,
 * points its references at them and binds the buttons to its methods. Rows and panels that are
 * copied on demand are registered as templates under a key, while the others are built straight
 * under the objects the caller passes. Popups go under the canvas, and the component that opens
 * them keeps the reference. BuildPlayInfo has to run before BuildCombined, which takes the play
 * panel from the lobby, and the lobby's weaponInfo has to be set by then too.
 */
#include "world_map/arcade/ArcadeLobbyPanels.h"

#include <string>

#include "game_state/resources/ResourcePool.h"
#include "game_state/screens/ICtrPlayerCard.h"
#include "game_state/screens/ICtrPlayerUI.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/arcade/ArcadeLobbyScene.h"
#include "world_map/arcade/Arcade_PlayerChangeItem.h"
#include "world_map/arcade/CtrArcadeLobby.h"
#include "world_map/arcade/PanelArcadeLobby.h"
#include "world_map/arcade/PanelArcadeLobby_Best.h"
#include "world_map/arcade/PanelArcadeLobby_Best_Item.h"
#include "world_map/arcade/PanelArcadeLobby_PlayInfo.h"
#include "world_map/arcade/PanelArcadeLobby_PlayerInfo.h"
#include "world_map/arcade/PanelArcadeLobby_RewardInfo_Day.h"
#include "world_map/arcade/PanelArcadeLobby_RewardInfo_Season.h"
#include "world_map/arcade/PanelPlayerChange_Arcade.h"

namespace {

using L = ScreenLayout;
using platform::GameObject;
using platform::Vector2;

// Gives back the object it was handed, so a view can be built, hidden and assigned in one
// expression.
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

// Builder behind kChoiceRowTemplate. The button has the full 260 by 360 size of the row, so a
// press anywhere on the row counts as choosing it.
void BuildChoiceRow(GameObject& root) {
    root.transform().sizeDelta({260.f, 360.f});
    Arcade_PlayerChangeItem& row = root.AddComponent<Arcade_PlayerChangeItem>();
    L::Bind(L::Button("btnPlayer", root, {260.f, 360.f}), row, &Arcade_PlayerChangeItem::ClickPlayerItem);
    // Without a card template the row is still built and can be pressed; only its playerCard stays
    // unset.
    if (GameObject* card = Card(root, {})) {
        row.playerCard = *card;
    }
    platform::Image& mark = L::Image("objSelected", root, {80.f, 80.f}, {90.f, 140.f}, "Common_Check");
    // The mark lies over the button's corner (90 + 40 = 130 and 140 + 40 = 180, half the row's
    // width and height), so it must let presses through to the button below.
    mark.raycastTarget(false);
    row.objSelected = Hidden(mark.gameObject());
}

// The popup hangs under the canvas, not under the play panel, but its buttons call the play
// panel's component, which also holds the reference for showing and hiding it.
void BuildCoinPopup(GameObject& canvas, PanelArcadeLobby_PlayInfo& play) {
    GameObject& popup = Hidden(L::Group("objPopupMoreCoin", canvas, {700.f, 420.f}));
    L::Image("bg", popup, {700.f, 420.f});
    L::Bind(L::Button("btnBuyCoin", popup, {260.f, 90.f}, {-150.f, -120.f}), play,
            &PanelArcadeLobby_PlayInfo::ClickBuyCoin);
    L::Bind(L::Button("btnClose", popup, {260.f, 90.f}, {150.f, -120.f}), play,
            &PanelArcadeLobby_PlayInfo::ClickClose_PopupCoin);
    play.objPopupMoreCoin = popup;
}

// Links the two components both ways: the choice panel gets the player card here, and the caller
// stores the returned panel in that card.
GameObject& BuildChoicePanel(GameObject& canvas, PanelArcadeLobby_PlayerInfo& card) {
    GameObject& panel = Hidden(L::Group("PanelPlayerChange_Arcade", canvas, {1920.f, 1080.f}));
    PanelPlayerChange_Arcade& choice = panel.AddComponent<PanelPlayerChange_Arcade>();
    choice.playerInfo = card;
    // Only the key is stored, the one under which Register puts BuildChoiceRow; no row is made at
    // this point.
    choice.rowTemplate = std::string(ArcadeLobbyPanels::kChoiceRowTemplate);
    L::Image("bg", panel, L::kCover);
    choice.contentPlayer = L::Group("contentPlayer", panel, {1800.f, 400.f});
    L::Bind(L::Button("btnClose", panel, {120.f, 120.f}, {880.f, 480.f}), choice,
            &PanelPlayerChange_Arcade::ClosePlayerChange);
    return panel;
}

// The daily reward's views on the root, whichever panel shows them.
template <class Panel>
void BuildDailyViews(GameObject& root, Panel& day) {
    // A template because the split panel and the combined one are unrelated types here: each must
    // offer the same view fields and a ClickReward_Daily of its own. The objects start out in the
    // look of state 0.
    GameObject& process = L::Group("objProcessDailyReward", root, {240.f, 120.f});
    day.objProcessDailyReward = process;
    // The counter and the claim button share one spot under the process group, so at most one of
    // them should be shown at a time; the counter starts visible and the button hidden.
    GameObject& counter = L::Group("objDailyRewardInfo", process, {240.f, 40.f}, {0.f, -40.f});
    day.objDailyRewardInfo = counter;
    day.textCountPlay = L::Text("textCountPlay", counter, {200.f, 40.f});
    day.objEnableButton_DailyReward =
        Hidden(L::Bind(L::Button("btnDailyReward", process, {200.f, 60.f}, {0.f, -40.f}), day,
                       &Panel::ClickReward_Daily)
                   .gameObject());
    // A sibling of the process group and not its child, because the claimed state hides that group
    // while this one is shown.
    day.objCompleteDailyReward = Hidden(L::Group("objCompleteDailyReward", root, {240.f, 120.f}));
    // Both pictures sit at the same place. The experience one starts visible, in line with
    // bDailyRewardExp starting as true.
    day.objDailyReward_Exp =
        L::Image("objDailyReward_Exp", root, {80.f, 80.f}, {0.f, 20.f}, "Arcade_Reward_Exp").gameObject();
    day.objDailyReward_Bullet =
        Hidden(L::Image("objDailyReward_Bullet", root, {80.f, 80.f}, {0.f, 20.f}, "Arcade_Reward_Bullet")
                   .gameObject());
}

// Sits beside the season panel: 240 wide at 130 it covers 10 to 250, while the season one at -130
// covers -250 to -10, which leaves a gap of 20.
void BuildDaily(GameObject& right) {
    GameObject& root = L::Group("PanelArcadeLobby_RewardInfo_Day", right, {240.f, 120.f}, {130.f, 160.f});
    BuildDailyViews(root, root.AddComponent<PanelArcadeLobby_RewardInfo_Day>());
}

// The season reward's claim button, its greyed twin and the explanation's button on the root, whichever
// panel shows them.
template <class Panel>
void BuildSeasonViews(GameObject& root, Panel& season) {
    // The claim button and its greyed twin have the same size and place. The twin is the visible
    // one at first, so nothing can be claimed until the panel's component swaps them.
    season.objEnableButton_SeasonReward =
        Hidden(L::Bind(L::Button("btnSeasonReward", root, {200.f, 60.f}, {0.f, -40.f}), season,
                       &Panel::ClickReward_Season)
                   .gameObject());
    season.objDisableButton_SeasonReward =
        L::Image("objDisableButton", root, {200.f, 60.f}, {0.f, -40.f}).gameObject();
    // Kept clear of the claim button: this one spans 0 to 60 in height, the claim button -70 to
    // -10.
    L::Bind(L::Button("btnSeasonRewardInfo", root, {60.f, 60.f}, {90.f, 30.f}), season,
            &Panel::ClickSeasonRewardInfo);
}

// The reward explanation is built once and kept hidden under the canvas, so the season component
// opens and closes the same object each time. This differs from the combined panel's explanation,
// which is a template whose copy is destroyed on closing.
void BuildSeason(GameObject& right, GameObject& canvas) {
    GameObject& root = L::Group("PanelArcadeLobby_RewardInfo_Season", right, {240.f, 120.f}, {-130.f, 160.f});
    PanelArcadeLobby_RewardInfo_Season& season = root.AddComponent<PanelArcadeLobby_RewardInfo_Season>();
    BuildSeasonViews(root, season);
    GameObject& popup = Hidden(L::Group("panelReward", canvas, {900.f, 700.f}));
    L::Image("bg", popup, {900.f, 700.f});
    L::Bind(L::Button("btnClose", popup, {120.f, 120.f}, {400.f, 300.f}), season,
            &PanelArcadeLobby_RewardInfo_Season::ClickCloseSeasonRewardInfo);
    season.panelReward = popup;
}

// A ranking row from the lobby's row template, placed at the anchored position.
PanelArcadeLobby_Rank_ListItem* RankRow(std::string_view rowTemplate, GameObject& parent, Vector2 anchored) {
    GameObject* copy = platform::Object::Instantiate(rowTemplate, &parent);
    if (copy == nullptr) {
        return nullptr;
    }
    copy->transform().anchoredPosition(anchored);
    // Null as well when the copied template has no such component on its root, so callers test the
    // result before they store it.
    return copy->GetComponent<PanelArcadeLobby_Rank_ListItem>();
}

// Builder behind PanelArcadeLobby_Best::kRowTemplate. Along the 900 wide row the rank covers -430
// to -330, the figure is centred at -260, the name covers -200 to 200 and the score 210 to 430.
void BuildBestRow(GameObject& root) {
    root.transform().sizeDelta({900.f, 120.f});
    PanelArcadeLobby_Best_Item& row = root.AddComponent<PanelArcadeLobby_Best_Item>();
    row.textRank = L::Text("textRank", root, {100.f, 60.f}, {-380.f, 0.f});
    row.textName = L::Text("textName", root, {400.f, 60.f}, {0.f, 0.f});
    row.textScore = L::Text("textScore", root, {220.f, 60.f}, {320.f, 0.f});
    // The figure is optional: without its template the row still shows its three texts.
    if (GameObject* figure = platform::Object::Instantiate(ICtrPlayerUI::kTemplate, &root)) {
        figure->transform().anchoredPosition({-260.f, 0.f});
        row.ctrPlayerUI = *figure;
    }
}

// The ranking row's key comes in as an argument because the player's own row here is a copy of the
// lobby's ranking row, not of the best-records row that BuildBestRow makes.
void BuildBest(GameObject& root, std::string_view rankRowTemplate) {
    root.transform().sizeDelta({1920.f, 1080.f});
    PanelArcadeLobby_Best& best = root.AddComponent<PanelArcadeLobby_Best>();
    L::Image("bg", root, L::kCover);
    for (platform::Image* highlight : ArcadeLobbyPanels::WeaponTabs(root, "btnTab", "objEnableTab", best,
                                                                    &PanelArcadeLobby_Best::ClickTab)) {
        best.objEnableTabs.emplace_back(highlight->gameObject());
    }
    // The player's own row stands apart from transformContents, which spans -400 to 200 in height,
    // so filling or clearing the list does not touch it.
    if (PanelArcadeLobby_Rank_ListItem* mine = RankRow(rankRowTemplate, root, {0.f, 300.f})) {
        best.myRankItem = *mine;
    }
    best.transformContents = L::Group("transformContents", root, {1000.f, 600.f}, {0.f, -100.f});
    L::Bind(L::Button("btnClose", root, {120.f, 120.f}, {880.f, 480.f}), best,
            &PanelArcadeLobby_Best::ClickClose);
}

void BuildSeasonHelp(GameObject& root) {
    root.transform().sizeDelta({900.f, 700.f});
    L::Image("bg", root, {900.f, 700.f});
    // Closing destroys the copy instead of hiding it, so each opening needs a new one from the
    // template. The listener holds a Ref and asks it for the object at the press, and does nothing
    // when the object is already gone.
    L::Button("btnClose", root, {120.f, 120.f}, {400.f, 300.f})
        .onClick.AddListener([ref = platform::Ref<GameObject>(root)] {
            if (GameObject* live = ref.get()) {
                platform::Object::Destroy(*live);
            }
        });
}

// Uses the row template in two ways: one copy is made now for the player's own row above the list,
// and the key is kept for the rows of the list itself.
PanelArcadeLobby_Rank& BuildCombinedRank(GameObject& combined, std::string_view rowTemplate) {
    GameObject& root = L::Group("PanelArcadeLobby_Rank", combined, {600.f, 900.f}, {-600.f, 0.f});
    PanelArcadeLobby_Rank& rank = root.AddComponent<PanelArcadeLobby_Rank>();
    rank.textSeasonRank =
        L::LocalizedText("textSeasonRank", root, {500.f, 50.f}, {0.f, 400.f}, "SEASON_COUNT");
    rank.textLeftTime =
        L::LocalizedText("textLeftTime", root, {500.f, 50.f}, {0.f, 350.f}, "SEASON_LEFT_TIME");
    if (PanelArcadeLobby_Rank_ListItem* mine = RankRow(rowTemplate, root, {0.f, 260.f})) {
        rank.myRankItem = *mine;
    }
    // Copied into a string of the component's own, since a view would depend on the caller's text
    // staying alive.
    rank.rowTemplate = std::string(rowTemplate);
    rank.transformContent = L::Group("transformContent", root, {560.f, 600.f}, {0.f, -120.f});
    return rank;
}

// One component takes both the daily and the season views, which the split layout gives to two.
// The same two builders fill it, so it must have both sets of fields and both claim methods.
PanelArcadeLobby_RewardInfo& BuildCombinedRewards(GameObject& combined) {
    GameObject& root = L::Group("PanelArcadeLobby_RewardInfo", combined, {520.f, 300.f}, {0.f, 200.f});
    PanelArcadeLobby_RewardInfo& reward = root.AddComponent<PanelArcadeLobby_RewardInfo>();
    // The same side by side offsets as in the split layout, 130 and -130, but in groups without
    // components of their own.
    GameObject& daily = L::Group("daily", root, {240.f, 120.f}, {130.f, 0.f});
    BuildDailyViews(daily, reward);
    GameObject& season = L::Group("season", root, {240.f, 120.f}, {-130.f, 0.f});
    BuildSeasonViews(season, reward);
    reward.textCountBullet_Season = L::Text("textCountBullet_Season", season, {200.f, 40.f}, {0.f, 20.f});
    return reward;
}

}  // namespace

// Has to run before any of these keys is instantiated. The ranking row under
// ArcadeLobbyScene::kRowTemplate is not among them, yet the best-records panel copies it while
// being built.
void ArcadeLobbyPanels::Register(platform::TemplateRegistry& templates) {
    templates.Register(std::string(kChoiceRowTemplate), &BuildChoiceRow);
    templates.Register(std::string(PanelArcadeLobby_Best::kRowTemplate), &BuildBestRow);
    // A registered builder receives only the root, so the lambda supplies the row key as the
    // second argument.
    templates.Register(std::string(PanelArcadeLobby_Best::kTemplate),
                       [](GameObject& root) { BuildBest(root, ArcadeLobbyScene::kRowTemplate); });
    templates.Register(std::string(PanelArcadeLobby_RewardInfo::kSeasonHelp), &BuildSeasonHelp);
}

// Makes one button and one highlight per weapon type, named by prefix and number ("btnTab0",
// "objEnableTab0"), and returns the highlights in type order, so the index in the result is the
// weapon type.
std::vector<platform::Image*> ArcadeLobbyPanels::WeaponTabs(GameObject& list, std::string_view button,
                                                            std::string_view highlight,
                                                            std::function<void(int32_t)> press) {
    std::vector<platform::Image*> highlights;
    for (int32_t type = 0; type < ArcadeLobbyScene::kWeaponTypes; ++type) {
        // Type 0 sits at -450, type 1 at -150, type 2 at 150; a step of 300 with tabs 280 wide
        // leaves a gap of 20.
        const Vector2 at{-450.f + 300.f * static_cast<float>(type), 400.f};
        const std::string index = std::to_string(type);
        // Both captures are copies: the listener outlives this call, and each button has to keep
        // its own type after the loop has moved on.
        L::Button(std::string(button) + index, list, {280.f, 80.f}, at).onClick.AddListener([press, type] {
            press(type);
        });
        platform::Image& shown = L::Image(std::string(highlight) + index, list, {280.f, 80.f}, at);
        // The highlight covers its button exactly, so a visible one would otherwise take the
        // presses meant for the tab.
        shown.raycastTarget(false);
        Hidden(shown.gameObject());
        // The pointers refer to components of objects under the list and are not owned by the
        // caller; they are of use only while those objects exist.
        highlights.push_back(&shown);
    }
    return highlights;
}

// Puts a pooled copy at the parent's origin in normal size, whatever position and scale it arrived
// with. The result is null when the pool gives no copy, so callers must check it.
GameObject* ArcadeLobbyPanels::Open(std::string_view key, GameObject& parent) {
    GameObject* copy = ResourcePool::Instantiate(key, parent);
    if (copy != nullptr) {
        copy->transform().localPosition({});
        copy->transform().localScale({1.f, 1.f, 1.f});
    }
    return copy;
}

// Builds the play panel with its coin popup and hands it to the lobby at the end, where
// BuildCombined later finds it.
void ArcadeLobbyPanels::BuildPlayInfo(GameObject& right, GameObject& canvas, CtrArcadeLobby& lobby) {
    GameObject& root = L::Group("PanelArcadeLobby_PlayInfo", right, {500.f, 200.f}, {0.f, -300.f});
    PanelArcadeLobby_PlayInfo& play = root.AddComponent<PanelArcadeLobby_PlayInfo>();
    play.textCountBullet = L::Text("textCountBullet", root, {160.f, 40.f}, {-160.f, 70.f});
    play.textCountTicket = L::Text("textCountTicket", root, {160.f, 40.f}, {160.f, 70.f});
    // This group and objDisableInfo below occupy the same place and start as shown and hidden. The
    // time text belongs to the first and the bullet store button to the second, so each appears
    // only with its group.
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

// The card component must exist before the choice panel is built, because that panel stores a
// reference to it.
void ArcadeLobbyPanels::BuildPlayerInfo(GameObject& right, GameObject& canvas, CtrArcadeLobby& lobby) {
    GameObject& root = L::Group("PanelArcadeLobby_PlayerInfo", right, {500.f, 300.f}, {0.f, 0.f});
    PanelArcadeLobby_PlayerInfo& card = root.AddComponent<PanelArcadeLobby_PlayerInfo>();
    if (GameObject* copy = Card(root, {})) {
        card.playerCard = *copy;
    }
    // Centred where the player card is, and hidden at first, so the card starts out in its enabled
    // look.
    card.objDisableCard = Hidden(L::Image("objDisableCard", root, {260.f, 300.f}).gameObject());
    L::Bind(L::Button("btnChangePlayer", root, {200.f, 60.f}, {0.f, -170.f}), card,
            &PanelArcadeLobby_PlayerInfo::ClickChangePlayer);
    card.objChangePlayer = BuildChoicePanel(canvas, card);
    lobby.playerInfo = card;
}

// Only the season part needs the canvas, for its explanation popup.
void ArcadeLobbyPanels::BuildRewards(GameObject& right, GameObject& canvas) {
    BuildSeason(right, canvas);
    BuildDaily(right);
}

// Assembles the combined panel, hidden at first, with a ranking and a rewards panel of its own;
// the weapon and play panels are the ones the lobby already has.
void ArcadeLobbyPanels::BuildCombined(GameObject& canvas, CtrArcadeLobby& lobby) {
    GameObject& root = Hidden(L::Group("PanelArcadeLobby", canvas, {1920.f, 1080.f}));
    PanelArcadeLobby& combined = root.AddComponent<PanelArcadeLobby>();
    L::Image("bg", root, L::kCover);
    combined.panelRank = BuildCombinedRank(root, ArcadeLobbyScene::kRowTemplate);
    combined.panelReward = BuildCombinedRewards(root);
    // The main view's own ticket and weapon panels: one ticket clock counts the tickets.
    combined.panelWeapon = lobby.weaponInfo;
    // The lobby's accessor is not typed as this panel, hence the cast. If the lobby has no play
    // panel yet, or one of another type, the cast gives null and panelPlay stays unset.
    if (auto* play = dynamic_cast<PanelArcadeLobby_PlayInfo*>(lobby.playInfo())) {
        combined.panelPlay = *play;
    }
    L::Bind(L::Button("btnLobby", root, {120.f, 120.f}, {-880.f, 480.f}), combined,
            &PanelArcadeLobby::ClickLobby);
    L::Bind(L::Button("btnArcadeBest", root, {300.f, 80.f}, {300.f, -420.f}), combined,
            &PanelArcadeLobby::ClickArcadeBest);
    // A sibling, so that hiding the combined panel leaves the best records shown.
    combined.panels = L::Group("panels", canvas, {1920.f, 1080.f});
}
