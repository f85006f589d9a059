/*
 * Builds the lobby scene in code and wires it up. Registration hands the templates and the scene
 * builder to their registries; when the scene is built, one controller is created and passed down
 * through the builders, each of which adds its widgets under a canvas and stores references to
 * them in the controller's public fields. Those fields are also how the builders share results, so
 * their order matters: the survival panel writes into the resource bar's component, and the bottom
 * bar writes into the survival panel's. Panels copied from templates are null-checked, and a
 * missing one leaves its reference unset.
 */
#include "title_lobby/lobby/LobbyMainScene.h"

#include <string>
#include <string_view>
#include <utility>

#include "game_state/loading/LoadingProgress.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneRegistry.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "title_lobby/lobby/IGiftBoxOpener.h"
#include "title_lobby/lobby/LobbyBadgesLayout.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/LobbyMiniGamesLayout.h"
#include "title_lobby/lobby/MgrPopupObject.h"
#include "title_lobby/lobby/hud/LobbyMain_GroupInfo.h"
#include "title_lobby/lobby/hud/LobbyMain_ResourceInfo.h"
#include "title_lobby/lobby/hud/LobbyMain_SurvivalInfo.h"
#include "title_lobby/lobby/hud/PanelSurvivorGroup.h"
#include "title_lobby/lobby/map/LobbyMapLayout.h"
#include "title_lobby/lobby/menu/LobbyMenuLayout.h"
#include "title_lobby/neighbours/NeighbourStandIns.h"
#include "title_lobby/neighbours/PanelMission.h"
#include "title_lobby/neighbours/PanelSearch.h"
#include "title_lobby/neighbours/Popup_Upgarade_Farm.h"
#include "title_lobby/neighbours/Popup_Upgarade_Fence.h"
#include "title_lobby/neighbours/Popup_Upgarade_FoodInven.h"
#include "title_lobby/neighbours/Popup_Upgarade_Wall.h"
#include "title_lobby/neighbours/Popup_Upgarade_WaterTank.h"
#include "title_lobby/neighbours/Popup_Upgarade_Well.h"
#include "title_lobby/settings/SettingsLayout.h"
#include "title_lobby/tutorial/LobbyTutorialLayout.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;

// Returns the object it was given, so that hiding can be nested inside an assignment or a chained
// call.
platform::GameObject& Hidden(platform::GameObject& object) {
    object.SetActive(false);
    return object;
}

// A copy of the template under the parent, hidden unless told otherwise, and its screen; null when the key
// has no template.
template <class Screen>
Screen* Place(platform::GameObject& parent, bool shown = false) {
    // The copy is made directly under its real parent and gets its active state afterwards, unlike
    // InfoPopup, which goes through a hidden holder. The caller gets a pointer to the component,
    // not to the copy, so it has to test the pointer before wiring it.
    platform::GameObject* copy = platform::Object::Instantiate(Screen::kTemplate, &parent);
    if (copy == nullptr) {
        return nullptr;
    }
    copy->SetActive(shown);
    return copy->GetComponent<Screen>();
}

// A display-only slider: interactable is switched off so that the player cannot drag the value,
// which is left for code to set.
platform::Slider& Gauge(std::string name, platform::GameObject& parent, platform::Vector2 anchored) {
    platform::Slider& slider =
        platform::UiBuilder::Widget<platform::Slider>(std::move(name), parent, {200.f, 20.f}, anchored);
    slider.interactable(false);
    return slider;
}

// The label is made as a localized text, but the callers' fields hold a plain Text, so the Text on
// the same object is returned. The dereference relies on L::LocalizedText putting both components
// on one object.
platform::Text& Days(std::string name, platform::GameObject& parent, platform::Vector2 anchored) {
    platform::LocalizedText& days = L::LocalizedText(std::move(name), parent, {160.f, 40.f}, anchored, {});
    return *days.gameObject().GetComponent<platform::Text>();
}

void BuildTopBar(platform::GameObject& top, LobbyController& lobby) {
    platform::GameObject& group = L::Group("GroupInfo", top, {600.f, 140.f}, {-600.f, 0.f});
    LobbyMain_GroupInfo& info = group.AddComponent<LobbyMain_GroupInfo>();
    info.textGroupName = L::Text("textGroupName", group, {300.f, 40.f}, {60.f, 30.f});
    info.textLevel = L::Text("textLevel", group, {80.f, 40.f}, {-200.f, 30.f});
    info.textCountDay = Days("textCountDay", group, {60.f, -20.f});
    info.sliderExp = Gauge("sliderExp", group, {60.f, -55.f});
    platform::GameObject& figure = L::Group("ctrplayerUI", group, {120.f, 120.f}, {-250.f, 0.f});
    info.ctrplayerUI = figure;
    lobby.lobbyGroupInfo = info;

    platform::GameObject& counts = L::Group("ResourceInfo", top, {900.f, 80.f}, {300.f, 0.f});
    LobbyMain_ResourceInfo& resources = counts.AddComponent<LobbyMain_ResourceInfo>();
    // Each row pairs a label's object name with the address of the field that will hold it, so the
    // loop below fills the component's references through the pointers. The row order is the order
    // on screen, from left to right.
    const std::pair<const char*, platform::Ref<platform::Text>*> texts[] = {
        {"textCountBullet", &resources.textCountBullet}, {"textCountFood", &resources.textCountFood},
        {"textCountWater", &resources.textCountWater},   {"textCountCap", &resources.textCountCap},
        {"textCountWood", &resources.textCountWood},     {"textCountFence", &resources.textCountFence},
    };
    // Six labels 140 wide at a step of 150 run from -375 to 375, which centres the row with gaps
    // of 10. The store buttons below sit half a step to the right of their labels: bullets at -375
    // + 75 = -300, food at -150, water at 0. Adding or moving a row therefore means moving the
    // buttons too.
    float x = -375.f;
    for (const auto& [name, text] : texts) {
        *text = L::Text(name, counts, {140.f, 40.f}, {x, 0.f});
        x += 150.f;
    }
    L::Bind(L::Button("btnBulletStore", counts, {40.f, 40.f}, {-300.f, -30.f}), resources,
            &LobbyMain_ResourceInfo::ClickBulletStore);
    L::Bind(L::Button("btnFoodStore", counts, {40.f, 40.f}, {-150.f, -30.f}), resources,
            &LobbyMain_ResourceInfo::ClickFoodStore);
    L::Bind(L::Button("btnWaterStore", counts, {40.f, 40.f}, {0.f, -30.f}), resources,
            &LobbyMain_ResourceInfo::ClickWaterStore);
    lobby.lobbyResourceInfo = resources;

    // The two buff displays are part of the bar, not panels to be opened, so they are placed
    // shown. If a template is missing, the lobby's reference stays unset and the rest of the bar
    // is still built.
    if (CtrExpBuff* exp = Place<CtrExpBuff>(top, true)) {
        lobby.ctrExpBuff_ = *exp;
    }
    if (CtrBulletBuff* bullet = Place<CtrBulletBuff>(top, true)) {
        lobby.ctrBulletBuff = *bullet;
    }
}

// A building's popup, hidden, from the template under the key (the camp's, or a stand-in), named as the
// survival panel's slot; an empty group when the key has no template.
platform::GameObject& InfoPopup(std::string name, std::string_view key, platform::GameObject& parent,
                                platform::Vector2 anchored) {
    // Made under a hidden holder, so that the popup first shows (and wakes its showing) when opened.
    platform::GameObject& holder = Hidden(platform::GameObject::Create("holder", &parent));
    // An empty key skips the lookup and goes straight to the plain group. The wall uses this on
    // purpose, because its popup is a container for two others.
    platform::GameObject* copy = key.empty() ? nullptr : platform::Object::Instantiate(key, &holder);
    if (copy == nullptr) {
        // The name is passed as it is, not moved, because it is needed again below, where both
        // kinds of copy are named.
        copy = &L::Group(name, holder, {300.f, 200.f});
    }
    // The order matters here. The popup is hidden before it leaves the hidden holder, so it is
    // never active under the visible panel, and it leaves before the holder is destroyed, because
    // until then it is the holder's child.
    Hidden(*copy).SetParent(&parent, false);
    platform::Object::Destroy(holder);
    copy->name(std::move(name));
    // Set after the move, since an anchored position is relative to the parent. It also places the
    // fallback group, which was made without a position.
    copy->transform().anchoredPosition(anchored);
    return *copy;
}

// A popup of the wall group, shown inside its half of the group.
void WallGroupPopup(std::string_view key, platform::GameObject& half) {
    // Although the copy is set active, it stays out of sight until the wall group is opened,
    // because an inactive ancestor hides it. A key without a template leaves this half empty.
    if (platform::GameObject* copy = platform::Object::Instantiate(key, &half)) {
        copy->SetActive(true);
    }
}

// The panel is laid out in columns 200 apart, from -500 to 500: water, food, well, farm, wall and
// fence. The widgets of one building share its column, so a moved column has to be changed in
// several places, the table of buildings included.
void BuildSurvivalPanel(platform::GameObject& centre, LobbyController& lobby) {
    platform::GameObject& panel = L::Group("SurvivalInfo", centre, {1200.f, 500.f});
    LobbyMain_SurvivalInfo& survival = panel.AddComponent<LobbyMain_SurvivalInfo>();
    survival.textLevel_Water = L::Text("textLevel_Water", panel, {100.f, 40.f}, {-500.f, 200.f});
    survival.textLevel_Food = L::Text("textLevel_Food", panel, {100.f, 40.f}, {-300.f, 200.f});
    survival.textLevel_Well = L::Text("textLevel_Well", panel, {100.f, 40.f}, {-100.f, 200.f});
    survival.textLevel_Farm = L::Text("textLevel_Farm", panel, {100.f, 40.f}, {100.f, 200.f});
    survival.textLevel_DefenceWall = L::Text("textLevel_DefenceWall", panel, {100.f, 40.f}, {300.f, 200.f});
    survival.textLevel_Fence = L::Text("textLevel_Fence", panel, {100.f, 40.f}, {500.f, 200.f});
    survival.textWaste_Water = L::Text("textWaste_Water", panel, {160.f, 40.f}, {-500.f, 100.f});
    survival.textWaste_Food = L::Text("textWaste_Food", panel, {160.f, 40.f}, {-300.f, 100.f});
    survival.textWaterLeft = Days("textWaterLeft", panel, {-500.f, 50.f});
    survival.textFoodLeft = Days("textFoodLeft", panel, {-300.f, 50.f});
    survival.textWallLeft = L::Text("textWallLeft", panel, {160.f, 40.f}, {300.f, 100.f});
    survival.textPlayerCountInfo = L::Text("textPlayerCountInfo", panel, {160.f, 40.f}, {0.f, 100.f});
    survival.sliderWater = Gauge("sliderWater", panel, {-500.f, 0.f});
    survival.sliderFood = Gauge("sliderFood", panel, {-300.f, 0.f});
    // The warning marks start hidden and sit 80 to the right of the text they belong to: water at
    // -500 + 80 = -420, food at -220, the player count at 80 and the wall at 380.
    survival.objWarningMarkWater =
        Hidden(L::Image("objWarningMarkWater", panel, {30.f, 30.f}, {-420.f, 50.f}).gameObject());
    survival.objWarningMarkFood =
        Hidden(L::Image("objWarningMarkFood", panel, {30.f, 30.f}, {-220.f, 50.f}).gameObject());
    survival.objWarningMarkPalyer =
        Hidden(L::Image("objWarningMarkPalyer", panel, {30.f, 30.f}, {80.f, 100.f}).gameObject());
    survival.objWarningMarkWall =
        Hidden(L::Image("objWarningMarkWall", panel, {30.f, 30.f}, {380.f, 100.f}).gameObject());

    using S = LobbyMain_SurvivalInfo;
    // The field and the click handler are pointers to members, so a single loop can bind each
    // button and store each popup without naming the building.
    struct Building {
        const char* button;
        const char* popup;
        std::string_view key;
        float x;
        platform::Ref<platform::GameObject> S::*field;
        void (S::*click)();
    };
    // There are five rows for six level labels: the fence has no button of its own, since its
    // popup shares the wall's group. Each x repeats the column of the level label above.
    const Building buildings[] = {
        {"btnWaterTank", "objPopupWaterTank", Popup_Upgarade_WaterTank::kTemplate, -500.f,
         &S::objPopupWaterTank, &S::ClickWaterTank},
        {"btnFoodInven", "objPopupFoodInven", Popup_Upgarade_FoodInven::kTemplate, -300.f,
         &S::objPopupFoodInven, &S::ClickFoodInven},
        {"btnWell", "objPopupWell", Popup_Upgarade_Well::kTemplate, -100.f, &S::objPopupWell, &S::ClickWell},
        {"btnFarm", "objPopupFarm", Popup_Upgarade_Farm::kTemplate, 100.f, &S::objPopupFarm, &S::ClickFarm},
        {"btnWall", "objPopupWall", {}, 300.f, &S::objPopupWall, &S::ClickWall},
    };
    for (const Building& building : buildings) {
        L::Bind(L::Button(building.button, panel, {160.f, 100.f}, {building.x, -150.f}), survival,
                building.click);
        // InfoPopup returns a real object even when the key has no template, so the field is set
        // for every row. The code after the loop depends on that when it dereferences
        // objPopupWall.
        survival.*building.field = InfoPopup(building.popup, building.key, panel, {building.x, -20.f});
    }
    // The wall's popup sits inside the first half of the group, the fence's inside the second.
    survival.objPopupWall_01 =
        L::Group("objPopupWall_01", *survival.objPopupWall, {300.f, 100.f}, {0.f, 50.f});
    // The halves are 100 high and centred at 50 and -50, so they meet at 0 and together fill the
    // 200 of the fallback group that holds them.
    survival.objPopupWall_02 =
        L::Group("objPopupWall_02", *survival.objPopupWall, {300.f, 100.f}, {0.f, -50.f});
    WallGroupPopup(Popup_Upgarade_Wall::kTemplate, *survival.objPopupWall_01);
    WallGroupPopup(Popup_Upgarade_Fence::kTemplate, *survival.objPopupWall_02);
    L::Bind(L::Button("btnResourceInfo", panel, {60.f, 60.f}, {550.f, -220.f}), survival,
            &S::ClickResourceInfo);
    L::Bind(L::Button("btnAddFood", panel, {40.f, 40.f}, {-220.f, 0.f}), survival, &S::ClickAddFood);
    L::Bind(L::Button("btnAddWater", panel, {40.f, 40.f}, {-420.f, 0.f}), survival, &S::ClickAddWater);
    lobby.lobbySurvivalInfo = survival;
    // lobbyResourceInfo is dereferenced without a check, so BuildTopBar must have run on this
    // lobby first.
    lobby.lobbyResourceInfo->survivalInfo = survival;
}

void BuildBottomBar(platform::GameObject& bottom, LobbyController& lobby) {
    struct Entry {
        const char* name;
        void (LobbyController::*click)();
    };
    // OpenStore is overloaded. The type of the click field, which takes no arguments, selects the
    // version without a tab index.
    const Entry entries[] = {
        {"btnAgit", &LobbyController::OpenAgit},          {"btnSurvivor", &LobbyController::OpenSurvivor},
        {"btnBook", &LobbyController::OpenBook},          {"btnDispatch", &LobbyController::OpenDispatch},
        {"btnStore", &LobbyController::OpenStore},        {"btnMap", &LobbyController::OpenMap},
        {"btnArcade", &LobbyController::ClickArcadeMode}, {"btnSearch", &LobbyController::ClickPlayerSearch},
    };
    // Eight buttons at a step of 200 run from -700 to 700, centred on the bar. A ninth entry would
    // land at 900, and with its width of 160 it would reach 980, past the bar's edge at 960.
    float x = -700.f;
    for (const Entry& entry : entries) {
        platform::Button& button = L::Button(entry.name, bottom, {160.f, 120.f}, {x, 0.f});
        L::Bind(button, lobby, entry.click);
        // The search button is recognised by its handler, not by its name, and handed to the
        // survival panel. That panel must already be built, as the reference is not checked.
        if (entry.click == &LobbyController::ClickPlayerSearch) {
            lobby.lobbySurvivalInfo->objLobbyButton_SearchPlayer = button.gameObject();
        }
        x += 200.f;
    }
}

// The group panel keeps the lobby's name for it, whichever layout the template gives.
void BuildSurvivorGroup(platform::GameObject& canvas, LobbyController& lobby) {
    if (PanelSurvivorGroup* panel = Place<PanelSurvivorGroup>(canvas)) {
        panel->gameObject().name("PanelSurvivorGroup");
        lobby.panelSurvivorGroup = panel->gameObject();
    }
}

void BuildPanels(platform::GameObject& canvas, LobbyController& lobby, MgrPopupObject& popups) {
    if (CtrCampManages* camp = Place<CtrCampManages>(canvas)) {
        lobby.ctrCampManages = *camp;
    }
    if (PanelStore* store = Place<PanelStore>(canvas)) {
        lobby.panelStore = *store;
    }
    // One map panel is shared by two owners: the lobby keeps its object, the popup manager its
    // component. Both are set together or not at all.
    if (CtrMapPanel* map = Place<CtrMapPanel>(canvas)) {
        lobby.maps = map->gameObject();
        popups.ctrMapPanel = *map;
    }
    Place<PanelMission>(canvas);
    Place<PanelSearch>(canvas);
    // The gift box is made from its key alone: no component is fetched, no pointer is kept, and
    // its active state is not changed here.
    platform::Object::Instantiate(IGiftBoxOpener::kTemplate, &canvas);
    BuildSurvivorGroup(canvas, lobby);

    platform::GameObject& spinner = Hidden(L::Group("loadingProcess", canvas, L::kCover));
    LoadingProgress& progress = spinner.AddComponent<LoadingProgress>();
    progress.progressFill = L::Image("progressFill", spinner, {120.f, 120.f}).gameObject();
    lobby.loadingProcess = progress;

    popups.objQuit = Hidden(L::Group("objQuit", canvas, {800.f, 400.f}));
}

}  // namespace

// Nothing is built at this point; the scene registry only receives the builder function. The
// templates have to be registered before that function runs, because Place and InfoPopup look them
// up by key, and a key still unknown then means a panel left out or an empty group.
void LobbyMainScene::Register(platform::SceneRegistry& scenes, platform::TemplateRegistry& templates) {
    NeighbourStandIns::Register(templates);
    templates.RegisterMissing(std::string(PanelSurvivorGroup::kTemplate), &PanelSurvivorGroup::BuildStandIn);
    LobbyTutorialLayout::RegisterTemplates(templates);
    LobbyMenuLayout::Register(templates);
    scenes.Register(std::string(kName), &BuildLobbyMain);
}

void LobbyMainScene::BuildLobbyMain(platform::Scene& /*scene*/) {
    // The controller comes first because every builder below takes it and fills in its fields. The
    // scene argument is not used.
    platform::GameObject& controller = platform::GameObject::Create("LobbyController");
    LobbyController& lobby = controller.AddComponent<LobbyController>();
    MgrPopupObject& popups = platform::GameObject::Create("MgrPopupObject").AddComponent<MgrPopupObject>();

    platform::GameObject& canvas = L::Canvas("Canvas_Lobby", kLobbySortingOrder).gameObject();
    lobby.canvasViewLobby_ = canvas.AddComponent<UI::UISystem::UICanvasView>();
    popups.canvasLobby = canvas;
    platform::GameObject& top = L::Group("UI_Top", canvas, {1920.f, 160.f}, {0.f, 460.f});
    // The menu starts at kTopIn, which agrees with bMenuOut being false at first. It is nested in
    // UI_Top so that the slide offsets stay small: 460 - 70 = 390 when in, against 460 + 70 = 530
    // at kTopOut.
    platform::GameObject& menuTop = L::Group("menuTop", top, {1920.f, 160.f}, {0.f, LobbyController::kTopIn});
    platform::GameObject& centre = L::Group("UI_Center", canvas, {1920.f, 700.f});
    platform::GameObject& menuCenter = L::Group("menuCenter", centre, {1920.f, 700.f});
    platform::GameObject& bottom = L::Group("UI_Bottom", canvas, {1920.f, 160.f}, {0.f, -460.f});
    // The mirror image of the top: -460 + 75 = -385 when in, and -460 - 75 = -535 at kBottomOut.
    platform::GameObject& menuBottom =
        L::Group("menuBottom", bottom, {1920.f, 160.f}, {0.f, LobbyController::kBottomIn});
    lobby.UI_Top = top;
    lobby.UI_Center = centre;
    lobby.UI_Bottom = bottom;
    lobby.menuTop = menuTop;
    lobby.menuBottom = menuBottom;
    lobby.menuCenter = menuCenter.AddComponent<platform::CanvasGroup>();
    // Keep these three calls in this order. The survival panel needs lobbyResourceInfo from the
    // top bar, and the bottom bar needs lobbySurvivalInfo from the survival panel; neither checks
    // for null.
    BuildTopBar(menuTop, lobby);
    BuildSurvivalPanel(menuCenter, lobby);
    BuildBottomBar(menuBottom, lobby);

    // Panels get a canvas with its own sorting order, so they are layered against the lobby's HUD
    // as a whole, whatever the order of objects within either canvas.
    platform::GameObject& panels = L::Canvas("Canvas_Panels", kPanelsSortingOrder).gameObject();
    lobby.canvasPanels = panels;
    BuildPanels(panels, lobby, popups);
    // This call receives only the lobby, so whatever it takes from the scene must already be in
    // the lobby's fields, canvasPanels among them.
    LobbyMenuLayout::BuildPanels(lobby);
    LobbyMiniGamesLayout::Build(lobby, panels);
    SettingsLayout::Build(lobby, panels);

    // The map is built before the badges because its object is passed on to their layout.
    platform::GameObject& map = LobbyMapLayout::Build(lobby);
    LobbyBadgesLayout::Build(lobby, canvas, map);
    LobbyTutorialLayout::Build(lobby);
    LobbyMenuLayout::Build(lobby, popups);
}
