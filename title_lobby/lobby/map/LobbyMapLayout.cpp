/*
 * Creates the map's object tree under an inactive root, adds the components, fills in their
 * references and activates the root last. The building objects come first, because the picture and
 * timer helpers attach to them by index. The upgrade popups and the search panel are looked up
 * through the lobby controller, so they must be in place before Build runs; what is not found is
 * left unset.
 */
#include "title_lobby/lobby/map/LobbyMapLayout.h"

#include <array>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/hud/LobbyMain_SurvivalInfo.h"
#include "title_lobby/lobby/map/CtrLobbyEnv.h"
#include "title_lobby/lobby/map/CtrLobbyMapImage.h"
#include "title_lobby/lobby/map/FogMove.h"
#include "title_lobby/lobby/map/LobbySwipeMap.h"
#include "title_lobby/lobby/map/WarningEffect.h"
#include "title_lobby/neighbours/PanelSearch.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;
using State = BuildingFirstSet::BuildingState;
using Type = LobbyBuilding_TimeInfo::BuildingType;

// The picture of a building with a sheet of its own; the wall and the fence have none.
platform::Ref<BuildingFirstSet> Picture(platform::GameObject& building, State state) {
    building.AddComponent<platform::Image>();
    BuildingFirstSet& picture = building.AddComponent<BuildingFirstSet>();
    picture.build = state;
    picture.fx1 = platform::GameObject::Create("fx1", &building);
    picture.fx2 = platform::GameObject::Create("fx2", &building);
    // The effects are switched off here, so activating the map at the end does not show them.
    picture.fx1->SetActive(false);
    picture.fx2->SetActive(false);
    return picture;
}

// A countdown above the building, hidden until a construction runs.
platform::Ref<LobbyBuilding_TimeInfo> Timer(platform::GameObject& building, Type type) {
    // The component sits on this root and hides only the child objTimer. If the root itself were
    // hidden, StartCountDown would find the object inactive and start nothing.
    platform::GameObject& root = platform::GameObject::Create("TimeInfo", &building);
    LobbyBuilding_TimeInfo& timer = root.AddComponent<LobbyBuilding_TimeInfo>();
    timer.type = type;
    platform::GameObject& shown = L::Group("objTimer", root, {200.f, 60.f}, {0.f, 120.f});
    shown.SetActive(false);
    timer.objTimer = shown;
    platform::Slider& gauge =
        platform::UiBuilder::Widget<platform::Slider>("sliderTimer", shown, {200.f, 20.f}, {0.f, -20.f});
    // The gauge only displays progress, so the player must not be able to drag it.
    gauge.interactable(false);
    timer.sliderTimer = gauge;
    timer.textTime = L::Text("textTime", shown, {200.f, 40.f}, {0.f, 10.f});
    return timer;
}

platform::GameObject& HiddenChild(std::string name, platform::GameObject& parent) {
    platform::GameObject& child = platform::GameObject::Create(std::move(name), &parent);
    // Components added to an inactive child do not wake with the map, but when the child is first
    // shown.
    child.SetActive(false);
    return child;
}

// The search panel the lobby placed among its panels, or null.
PanelSearch* SearchPanel(const LobbyController& lobby) {
    if (const platform::GameObject* panels = lobby.canvasPanels.get()) {
        // Only the direct children are looked at, and the first one with a PanelSearch wins.
        for (platform::GameObject* child : panels->children()) {
            if (PanelSearch* search = child->GetComponent<PanelSearch>()) {
                return search;
            }
        }
    }
    return nullptr;
}

// The pan with its four depth layers, the search side's light and the campfire.
void BuildPan(platform::GameObject& map, LobbyController& lobby) {
    LobbySwipeMap& swipe = map.AddComponent<LobbySwipeMap>();
    swipe.deapth_1 = platform::GameObject::Create("deapth_1", &map);
    swipe.deapth_2 = platform::GameObject::Create("deapth_2", &map);
    swipe.deapth_3 = platform::GameObject::Create("deapth_3", &map);
    swipe.deapth_4 = platform::GameObject::Create("deapth_4", &map);
    // Starts transparent and one map width, 1334, to the right. LobbySwipeMap fades it to 1 on the
    // way to the search side and to 0 on the way back.
    platform::Image& light = L::Image("rightLight", map, {1334.f, 750.f}, {1334.f, 0.f});
    light.alpha(0.f);
    // A lighting over the search side: touches pass through it to the bottom bar and the map.
    light.raycastTarget(false);
    swipe.rightLight = light;
    swipe.campfire = L::Image("campfire", map, {80.f, 80.f}, {-200.f, -150.f});
    if (PanelSearch* search = SearchPanel(lobby)) {
        // Without a search panel the reference stays unset: the map still pans, but opens nothing
        // on arrival.
        swipe._PanelSearch = search->gameObject();
    }
    // The listener keeps a Ref and tests it at each press, so a press after the component is gone
    // does nothing.
    map.AddComponent<platform::PointerEvents>().onPointerDown.AddListener(
        [ref = platform::Ref<LobbySwipeMap>(swipe)](const platform::PointerEventData& data) {
            if (LobbySwipeMap* live = ref.get()) {
                live->OnPointerDown(data.position);
            }
        });
    lobby.ctrMoveMap.Set(swipe);
}

// Fog drifting both ways, the rain and the birds, and the warning ring (shown by the shortage warnings).
void BuildAmbience(platform::GameObject& map) {
    platform::GameObject& env = platform::GameObject::Create("LobbyEnv", &map);
    CtrLobbyEnv& weather = env.AddComponent<CtrLobbyEnv>();
    weather.objRain = HiddenChild("objRain", env);
    weather.objCrow = HiddenChild("objCrow", env);
    weather.objBirds = HiddenChild("objBirds", env);
    // FogLeft drifts towards -10 and comes back in at 10, FogRight the other way round. Both keep
    // FogMove's default edges and band.
    for (const bool left : {true, false}) {
        platform::GameObject& fog = platform::GameObject::Create(left ? "FogLeft" : "FogRight", &env);
        fog.AddComponent<FogMove>().isLeft = left;
    }
    // WarningEffect starts its pulse in OnEnable, so the rings stay still for as long as this
    // object is inactive.
    platform::GameObject& warning = HiddenChild("WarningEffect", map);
    WarningEffect& rings = warning.AddComponent<WarningEffect>();
    rings.redCircle_01 = L::Image("redCircle_01", warning, {200.f, 200.f});
    rings.redCircle_02 = L::Image("redCircle_02", warning, {200.f, 200.f});
}

// The screen on the slot's object, or below it.
template <class Screen>
platform::Ref<Screen> PopupIn(const platform::Ref<platform::GameObject>& slot) {
    platform::GameObject* live = slot.get();
    // The true argument takes in inactive objects, so a popup that is closed at this point is
    // found too. An unset slot gives a null reference.
    return platform::Ref<Screen>(live != nullptr ? live->GetComponentInChildren<Screen>(true) : nullptr);
}

// The upgrade popups the survival panel placed, so that a construction's end refreshes them.
void WirePopups(CtrLobbyMapImage& images, const LobbyController& lobby) {
    const LobbyMain_SurvivalInfo* survival = lobby.lobbySurvivalInfo.get();
    // Without the survival panel all six popup references stay unset.
    if (survival == nullptr) {
        return;
    }
    images.panel_UpgradeWaterInven = PopupIn<Popup_Upgarade_WaterTank>(survival->objPopupWaterTank);
    images.panel_UpgradeFoodInven = PopupIn<Popup_Upgarade_FoodInven>(survival->objPopupFoodInven);
    images.panel_UpgradeWell = PopupIn<Popup_Upgarade_Well>(survival->objPopupWell);
    images.panel_UpgradeFarm = PopupIn<Popup_Upgarade_Farm>(survival->objPopupFarm);
    // The slot names do not tell the two apart: 01 holds the wall's popup and 02 the fence's.
    images.panel_UpgradeWall = PopupIn<Popup_Upgarade_Wall>(survival->objPopupWall_01);
    images.panel_UpgradeFence = PopupIn<Popup_Upgarade_Fence>(survival->objPopupWall_02);
}

}  // namespace

platform::GameObject& LobbyMapLayout::Build(LobbyController& lobby) {
    platform::GameObject& map = platform::GameObject::Create("LobbyMap");
    // Wired while inactive, so that each piece wakes with its references in place.
    map.SetActive(false);
    std::array<platform::GameObject*, kBuildings.size()> buildings{};
    // The array's size follows kBuildings, but the indices used below are fixed numbers.
    // Reordering the names would therefore put pictures and timers on the wrong objects.
    for (std::size_t n = 0; n < kBuildings.size(); ++n) {
        buildings[n] = &platform::GameObject::Create(std::string(kBuildings[n]), &map);
    }
    CtrLobbyMapImage& images = map.AddComponent<CtrLobbyMapImage>();
    images.ctrBuilding_WaterInven = Picture(*buildings[0], State::waterstorage);
    images.ctrBuilding_FoodInven = Picture(*buildings[1], State::foodstorage);
    images.ctrBuilding_Well = Picture(*buildings[2], State::water);
    images.ctrBuilding_Farm = Picture(*buildings[3], State::food);
    // The house is the last entry, index 6, after the six buildings that have timers. It gets a
    // picture but no timer.
    images.ctrBuilding_House = Picture(*buildings[6], State::home);
    // The timer types carry the same numbers as the indices: buildings[4] is the wall, and
    // defence_wall is 4.
    images.ctrTimer_WaterInven = Timer(*buildings[0], Type::water_inven);
    images.ctrTimer_FoodInven = Timer(*buildings[1], Type::food_inven);
    images.ctrTimer_Well = Timer(*buildings[2], Type::well);
    images.ctrTimer_Farm = Timer(*buildings[3], Type::farm);
    images.ctrTimer_DefenceWall = Timer(*buildings[4], Type::defence_wall);
    images.ctrTimer_Fence = Timer(*buildings[5], Type::fence);
    // Runs after images exists and while the map is still inactive, so the popup references are
    // set before CtrLobbyMapImage wakes.
    WirePopups(images, lobby);
    BuildPan(map, lobby);
    BuildAmbience(map);
    // Now the timers' OnEnable runs and reads type and objTimer. Had the map been active earlier,
    // a timer would have woken inside AddComponent with its type still none, and SetData would
    // have returned without doing anything.
    map.SetActive(true);
    return map;
}
