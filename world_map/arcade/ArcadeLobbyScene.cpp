/*
 * Builds the whole arcade lobby in code: the helpers lay out panels, lists and buttons with
 * ScreenLayout and store references to the new objects in the public fields of the components they
 * add. BuildArcadeLobby runs them in turn while the controller and the canvas are inactive, and
 * activates both once the references are set. Ranking rows come from one builder, BuildRow, used
 * directly for the fixed rows and through a registered template for the rows the lists add later.
 * Register has to run before the scene is loaded or a list copies a row.
 */
#include "world_map/arcade/ArcadeLobbyScene.h"

#include <string>

#include "game_state/loading/LoadingProgress.h"
#include "game_state/screens/ICtrPlayerUI.h"
#include "game_state/screens/SurvivorWidgetStandIns.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneRegistry.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "title_lobby/lobby/MgrPopupObject.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/arcade/ArcadeLobbyPanels.h"
#include "world_map/arcade/ArcadeScroeRankingList.h"
#include "world_map/arcade/ArcadeWorldScoreRankingList.h"
#include "world_map/arcade/CtrArcadeLobby.h"
#include "world_map/arcade/CtrArcadeLobbyUI.h"
#include "world_map/arcade/PanelArcadeLobby_Left_Rank.h"
#include "world_map/arcade/PanelArcadeLobby_Rank_ListItem.h"
#include "world_map/arcade/PanelArcadeLobby_WeaponInfo.h"

namespace {

using L = ScreenLayout;
using platform::GameObject;
using platform::Vector2;

constexpr int kSortingOrder = 0;
// Four sprites for the four weapon types, 0 to 3, that ReadArcadeInit accepts. Their order here is
// the order of spriteWeapons, and the first one is the picture the weapon panel is built with.
constexpr const char* kWeaponSprites[] = {"Arcade_Weapon_Pistol", "Arcade_Weapon_Shotgun",
                                          "Arcade_Weapon_Rifle", "Arcade_Weapon_Sniper"};

// Returns the object it was given, so a hidden object can be made and filled in a single
// expression.
GameObject& Hidden(GameObject& object) {
    object.SetActive(false);
    return object;
}

// Serves both as the builder of kRowTemplate and as the body of Row, so a change of layout here
// reaches the fixed rows and the copied ones alike.
void BuildRow(GameObject& root) {
    root.transform().sizeDelta({900.f, 120.f});
    PanelArcadeLobby_Rank_ListItem& row = root.AddComponent<PanelArcadeLobby_Rank_ListItem>();
    row.textPlayerRank = L::Text("textPlayerRank", root, {100.f, 60.f}, {-380.f, 0.f});
    row.textPlayerName = L::Text("textPlayerName", root, {400.f, 60.f}, {0.f, 0.f});
    row.textPlayerScore = L::Text("textPlayerScore", root, {220.f, 60.f}, {320.f, 0.f});
    // The three medals lie on the same spot as the rank text and start hidden. They are stored in
    // order of place, so objRanks[0] is the medal of place 1 and objRanks[2] that of place 3.
    for (int place = 1; place <= 3; ++place) {
        platform::Image& medal = L::Image("objRank" + std::to_string(place), root, {80.f, 80.f},
                                          {-380.f, 0.f}, "Arcade_Rank_" + std::to_string(place));
        medal.raycastTarget(false);
        row.objRanks.emplace_back(Hidden(medal.gameObject()));
    }
    // The figure is a template of its own. When no copy can be made, the row is still built and
    // its ctrPlayerUI stays empty.
    if (GameObject* figure = platform::Object::Instantiate(ICtrPlayerUI::kTemplate, &root)) {
        figure->transform().anchoredPosition({-260.f, 0.f});
        row.ctrPlayerUI = *figure;
    }
}

// The component can be dereferenced unchecked because BuildRow has just added it to this very
// root.
PanelArcadeLobby_Rank_ListItem& Row(std::string name, GameObject& parent, Vector2 anchored) {
    GameObject& root = L::Group(std::move(name), parent, {900.f, 120.f}, anchored);
    BuildRow(root);
    return *root.GetComponent<PanelArcadeLobby_Rank_ListItem>();
}

// Each call makes a separate spinner, hidden from the start; the caller keeps the returned
// component in its own field.
LoadingProgress& Spinner(GameObject& parent) {
    GameObject& spinner = Hidden(L::Group("loadingProcess", parent, {200.f, 200.f}));
    LoadingProgress& progress = spinner.AddComponent<LoadingProgress>();
    progress.progressFill = L::Image("progressFill", spinner, {120.f, 120.f}).gameObject();
    return progress;
}

GameObject& BuildSeasonPanel(GameObject& left) {
    GameObject& panel = L::Group("PanelArcadeLobby_Left_Rank", left, {560.f, 900.f});
    PanelArcadeLobby_Left_Rank& season = panel.AddComponent<PanelArcadeLobby_Left_Rank>();
    season.textSeasonRank =
        L::LocalizedText("textSeasonRank", panel, {500.f, 50.f}, {0.f, 400.f}, "SEASON_COUNT");
    season.textLeftTime =
        L::LocalizedText("textLeftTime", panel, {500.f, 50.f}, {0.f, 350.f}, "SEASON_LEFT_TIME");
    GameObject& content = L::Group("objRank", panel, {560.f, 780.f}, {0.f, -60.f});
    season.objRank = content;
    season.myRankItem = Row("myRankItem", content, {0.f, 300.f});
    for (int i = 0; i < ArcadeLobbyScene::kSeasonRows; ++i) {
        // Rows are 120 high and 130 apart, which leaves a gap of 10: row 0 sits at 160, row 1 at
        // 30 and row 4 at -360. Raising kSeasonRows pushes further rows down past that without
        // resizing the panel.
        season.listRankItem.emplace_back(
            Row("rankItem" + std::to_string(i), content, {0.f, 160.f - 130.f * static_cast<float>(i)}));
    }
    // The spinner hangs on the panel and not on objRank, so it can show while the rows are hidden.
    season.loading = Spinner(panel);
    return panel;
}

// Fills the right side of the main view; the canvas is passed along because the popups of these
// panels hang under it and not under the right panel.
void BuildMainPanels(GameObject& right, GameObject& canvas, CtrArcadeLobby& lobby) {
    GameObject& weapon = L::Group("PanelArcadeLobby_WeaponInfo", right, {500.f, 200.f}, {0.f, 300.f});
    PanelArcadeLobby_WeaponInfo& info = weapon.AddComponent<PanelArcadeLobby_WeaponInfo>();
    info.textWeapon = L::LocalizedText("textWeapon", weapon, {300.f, 50.f}, {80.f, 0.f}, "PISTOL");
    info.imgWeapon = L::Image("imgWeapon", weapon, {160.f, 100.f}, {-150.f, 0.f}, kWeaponSprites[0]);
    for (const char* sprite : kWeaponSprites) {
        info.spriteWeapons.push_back(platform::Sprite{sprite});
    }
    lobby.weaponInfo = info;
    ArcadeLobbyPanels::BuildPlayInfo(right, canvas, lobby);
    ArcadeLobbyPanels::BuildPlayerInfo(right, canvas, lobby);
    ArcadeLobbyPanels::BuildRewards(right, canvas);
}

// The list stays hidden until it is opened, because its OnEnable starts building the rows and
// would otherwise do so before the ranking is wanted.
GameObject& BuildSeasonList(GameObject& canvas) {
    GameObject& list = Hidden(L::Group("rankingList", canvas, {1200.f, 900.f}));
    ArcadeScroeRankingList& ranking = list.AddComponent<ArcadeScroeRankingList>();
    // Must be the key that Register gives to BuildRow; with an unknown key ArcadeRankRows::Add
    // makes no rows.
    ranking.rowTemplate = std::string(ArcadeLobbyScene::kRowTemplate);
    ranking.content = L::Group("content", list, {1000.f, 700.f}, {0.f, -40.f});
    ranking.myRankItem = Row("myRankItem", list, {0.f, 380.f});
    // A sibling of content, since the list switches content off while the spinner turns.
    ranking._LoadingProgress = Spinner(list);
    return list;
}

GameObject& BuildWorldList(GameObject& canvas) {
    GameObject& list = Hidden(L::Group("worldrankingList", canvas, {1200.f, 900.f}));
    ArcadeWorldScoreRankingList& world = list.AddComponent<ArcadeWorldScoreRankingList>();
    world.rowTemplate = std::string(ArcadeLobbyScene::kRowTemplate);
    // The highlights come back ordered by weapon type, so gunActive can be indexed with the type
    // that SelectGun receives.
    for (platform::Image* highlight : ArcadeLobbyPanels::WeaponTabs(
             list, "btnGun", "gunActive", world, &ArcadeWorldScoreRankingList::SelectGun)) {
        world.gunActive.emplace_back(*highlight);
    }
    // Placed at 300, lower than the 380 of the season list, because the weapon tabs take the top
    // of this list.
    world.myRankItem = Row("myRankItem", list, {0.f, 300.f});
    world.transformContents = L::Group("transformContents", list, {1000.f, 600.f}, {0.f, -100.f});
    world._LoadingProgress = Spinner(list);
    return list;
}

void BuildNavigation(GameObject& canvas, CtrArcadeLobbyUI& ui) {
    ui.textTitle = L::LocalizedText("textTitle", canvas, {800.f, 60.f}, {0.f, 500.f},
                                    std::string(CtrArcadeLobbyUI::kMainTitle));
    platform::Image& fade = L::Image("fadeImage", canvas, L::kCover);
    // The flash covers the whole canvas, so it must let presses through to the buttons.
    fade.raycastTarget(false);
    ui.fadeImage = fade;
    Hidden(fade.gameObject());
    ui.buttonHome = L::Bind(L::Button("btnHome", canvas, {120.f, 120.f}, {-880.f, 480.f}), ui,
                            &CtrArcadeLobbyUI::ClickHome)
                        .gameObject();
    // Shares its position with the home button. It starts hidden, so the main view opens with home
    // alone in that corner.
    ui.buttonBack = Hidden(L::Bind(L::Button("btnBack", canvas, {120.f, 120.f}, {-880.f, 480.f}), ui,
                                   &CtrArcadeLobbyUI::ClickBack)
                               .gameObject());
}

// These buttons are children of the side panels, so they move and hide together with them, while
// home and back belong to the canvas itself.
void BuildButtons(GameObject& left, GameObject& right, CtrArcadeLobbyUI& ui) {
    L::Bind(L::Button("btnAllRanking", left, {300.f, 80.f}, {0.f, -420.f}), ui,
            &CtrArcadeLobbyUI::ClickAllRanking);
    L::Bind(L::Button("btnWorldScore", right, {300.f, 80.f}, {-160.f, -420.f}), ui,
            &CtrArcadeLobbyUI::ClickWorldScore);
    L::Bind(L::Button("btnStart", right, {300.f, 80.f}, {160.f, -420.f}), ui, &CtrArcadeLobbyUI::ClickStart);
    L::Bind(L::Button("btnChangeCharacter", right, {300.f, 80.f}, {160.f, 0.f}), ui,
            &CtrArcadeLobbyUI::ClickChangeCharacter);
}

}  // namespace

// Only records builders under their keys. The row template's key is the same constant that both
// ranking lists hold as their rowTemplate.
void ArcadeLobbyScene::Register(platform::SceneRegistry& scenes, platform::TemplateRegistry& templates) {
    SurvivorWidgetStandIns::Register(templates);
    templates.Register(std::string(kRowTemplate), &BuildRow);
    ArcadeLobbyPanels::Register(templates);
    scenes.Register(std::string(kName), &BuildArcadeLobby);
}

void ArcadeLobbyScene::BuildArcadeLobby(platform::Scene& /*scene*/) {
    // Created inactive so that the lobby component does not start working while tfCanvas,
    // weaponInfo and the other references are still empty.
    GameObject& controller = Hidden(GameObject::Create("CtrArcadeLobby"));
    CtrArcadeLobby& lobby = controller.AddComponent<CtrArcadeLobby>();
    MgrPopupObject& popups = GameObject::Create("MgrPopupObject").AddComponent<MgrPopupObject>();
    popups.bArcadeLobby = true;

    GameObject& canvas = L::Canvas("Canvas_Arcade", kSortingOrder).gameObject();
    // Switched off before any component is added below it, for the same reason as the controller;
    // objects built from here on wait for the canvas to be activated at the end.
    canvas.SetActive(false);
    lobby.tfCanvas = canvas;
    CtrArcadeLobbyUI& ui = canvas.AddComponent<CtrArcadeLobbyUI>();
    // Both side panels are built at their "in" positions, so the main view is in place without a
    // first slide.
    GameObject& left = L::Group("leftpanel", canvas, {600.f, 1000.f}, {CtrArcadeLobbyUI::kLeftIn, 0.f});
    GameObject& right = L::Group("rightpanel", canvas, {600.f, 1000.f}, {CtrArcadeLobbyUI::kRightIn, 0.f});
    ui.leftpanelRect = left;
    ui.rightpanelRect = right;
    BuildSeasonPanel(left);
    BuildMainPanels(right, canvas, lobby);
    ArcadeLobbyPanels::BuildCombined(canvas, lobby);
    ui.rankingList = BuildSeasonList(canvas);
    ui.worldrankingList = BuildWorldList(canvas);
    BuildButtons(left, right, ui);
    BuildNavigation(canvas, ui);

    // Has to stay last, after every reference is set. The canvas goes before the controller, so
    // the panels are active by the time the lobby component starts.
    canvas.SetActive(true);
    controller.SetActive(true);
}
