/*
 * Builds the search lobby's object tree in code and fills the references its controllers work
 * with. BuildSearchLobby makes the camera, then the lobby canvas with the region map, then the
 * panels' canvas with the sortie controller. BuildRegionMap wires one MapControl to the touch
 * area, the pictures, the arrows and three marker layers made by BuildLayer. Objects are added
 * from back to front, so the order of the build calls is also the drawing order. Both controllers
 * sit on objects that stay inactive until their fields are set.
 */
#include "world_map/region/RegionMapScene.h"

#include <string>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/region/CtrSearch.h"
#include "world_map/region/MapControl.h"
#include "world_map/region/MapItem.h"
#include "world_map/region/MapUIControl.h"
#include "world_map/sortie/PanelItemChange.h"
#include "world_map/sortie/PanelMapDetail.h"
#include "world_map/sortie/PanelPlayerChange.h"
#include "world_map/sortie/SortieTemplates.h"

namespace {

using L = ScreenLayout;
using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kScreen{1334.f, 750.f};
constexpr Vector2 kButtonSize{140.f, 140.f};
constexpr int kLobbyOrder = 0;
constexpr int kPanelsOrder = 10;

// Pictures take no touches, so a drag that begins over one still reaches the touch area behind it.
// Alpha and active state are separate: a picture may be active and fully transparent, ready to be
// faded in.
platform::Image& Picture(std::string name, GameObject& parent, Vector2 size, std::string sprite, float alpha,
                         bool active = true) {
    platform::Image& image = L::Image(std::move(name), parent, size, {}, std::move(sprite));
    image.raycastTarget(false);
    image.alpha(alpha);
    image.gameObject().SetActive(active);
    return image;
}

// Button i of a page, in two rows across the screen.
Vector2 ButtonPlace(int index) {
    // Five buttons fill a row, 220 apart both ways. Index 7 is the third of the second row: x =
    // -450 + 440 = -10, y = 120 - 220 = -100.
    return {-450.f + 220.f * static_cast<float>(index % 5), 120.f - 220.f * static_cast<float>(index / 5)};
}

// The controller sits on the holder and the content on a child view, so the view can be switched
// off without switching off the controller. The layer starts hidden twice over, by the inactive
// view and by the group's alpha of 0; showing it takes both.
MapUIControl& BuildLayer(int page, GameObject& parent, platform::Image& picture) {
    const std::string number = "0" + std::to_string(page + 1);
    GameObject& holder = L::Group("mapUIController" + number, parent, kScreen);
    MapUIControl& layer = holder.AddComponent<MapUIControl>();
    layer.stageLevel = page;
    GameObject& view = L::Group("uiObject", holder, kScreen);
    layer.uiObject = view;
    platform::CanvasGroup& group = view.AddComponent<platform::CanvasGroup>();
    group.alpha(0.f);
    layer.canvasGroup = group;
    // Items are added in index order, so an item's position in mapItems is the index MapIdOf
    // expects: on page 1, index 5 is map 1 × 100 + 5 + 101 = 206. A new button count needs
    // matching maps.
    for (int index = 0; index < RegionMapScene::kButtons[page]; ++index) {
        platform::Button& button =
            L::Button("map" + std::to_string(index), view, kButtonSize, ButtonPlace(index));
        GameObject& lock =
            L::Image("objLock", button.gameObject(), kButtonSize, {}, "Region_Lock").gameObject();
        // The lock covers the whole button; without this it would catch the taps meant for the
        // button.
        lock.GetComponent<platform::Image>()->raycastTarget(false);
        MapItem& item = button.gameObject().AddComponent<MapItem>();
        item.btnMap = button;
        item.objLock = lock;
        layer.mapItems.emplace_back(item);
    }
    // The two markers nest in opposite ways. The help picture is the parent of its glow, while the
    // boss glow is the parent of the boss picture, so moving or activating a marker must start
    // from helpImage but from bossBg.
    platform::Image& help = Picture("helpImage", view, {60.f, 60.f}, "Map_Help", 0.f, false);
    layer.helpImage = help;
    layer.helpBg = Picture("helpBg", help.gameObject(), {90.f, 90.f}, "Map_Help_Glow", 0.f);
    platform::Image& bossGlow = Picture("bossBg", view, {90.f, 90.f}, "Map_Boss_Glow", 0.f, false);
    layer.bossBg = bossGlow;
    layer.bossImage = Picture("bossImage", bossGlow.gameObject(), {60.f, 60.f}, "Map_Boss", 0.f);
    layer.ImageMap = picture;
    // The open sprite has to come first, since the layer picks by position. Page 0 gets
    // "Region_Map_01" and "Region_Map_01_Lock".
    layer.spriteMaps = {platform::Sprite{"Region_Map_" + number},
                        platform::Sprite{"Region_Map_" + number + "_Lock"}};
    view.SetActive(false);
    return layer;
}

// The listener holds a reference it checks at each event instead of a bare pointer, so an event
// that comes after the map is gone does nothing. The event's data is dropped; the handlers take no
// arguments.
void Listen(platform::UiEvent<const platform::PointerEventData&>& event, MapControl& map,
            void (MapControl::*handler)()) {
    event.AddListener([ref = platform::Ref<MapControl>(map), handler](const platform::PointerEventData&) {
        if (MapControl* live = ref.get()) {
            (live->*handler)();
        }
    });
}

}  // namespace

void RegionMapScene::Register(platform::SceneRegistry& scenes) {
    scenes.Register(std::string(kName), &BuildSearchLobby);
}

// An existing main camera is kept, so calling this again adds no second one. The tag is set before
// the camera component is added.
void RegionMapScene::EnsureMainCamera() {
    if (platform::Camera::main() != nullptr) {
        return;
    }
    GameObject& camera = GameObject::Create("Main Camera");
    camera.tag("MainCamera");
    camera.AddComponent<platform::Camera>();
}

MapControl& RegionMapScene::BuildRegionMap(GameObject& parent) {
    GameObject& root = L::Group("MapControl", parent, kScreen);
    // Inactive from before MapControl is added until the last field is set, so the controller does
    // not start on half-filled references.
    root.SetActive(false);
    MapControl& map = root.AddComponent<MapControl>();
    // Added first, so it lies behind the buttons and arrows: they get their own taps, and this
    // transparent area gets the touches that miss them.
    platform::Image& area = L::Image("mapArea", root, L::kCover);
    area.alpha(0.f);
    platform::PointerEvents& touches = area.gameObject().AddComponent<platform::PointerEvents>();
    Listen(touches.onPointerDown, map, &MapControl::OnButtonDown);
    Listen(touches.onDrag, map, &MapControl::OnDrag);
    Listen(touches.onPointerUp, map, &MapControl::OnButtonUp);

    GameObject& scale = L::Group("mapScalePanel", root, kScreen);
    // The start values are those of Look(0): scale 5.1, only the first picture visible, and
    // further down the left arrow transparent. A change to that page's look has to be made here
    // too.
    scale.transform().localScale({5.1f, 5.1f, 5.1f});
    map.mapScalePanel = scale;
    map.map_01 = Picture("map_01", scale, kScreen, "Region_Map_01", 1.f);
    map.map_02 = Picture("map_02", scale, kScreen, "Region_Map_02", 0.f);
    map.map_03 = Picture("map_03", scale, kScreen, "Region_Map_03", 0.f);

    // A braced list is evaluated from left to right, so the layers join the root in page order.
    // Each takes the picture of its own page, which is why the pictures are built first.
    const platform::Ref<MapUIControl> layers[] = {
        BuildLayer(0, root, *map.map_01), BuildLayer(1, root, *map.map_02), BuildLayer(2, root, *map.map_03)};
    map.mapUIController01 = layers[0];
    map.mapUIController02 = layers[1];
    map.mapUIController03 = layers[2];

    platform::Button& left = L::Button("leftArrow", root, {90.f, 120.f}, {-MapControl::kArrowX, 0.f});
    platform::Button& right = L::Button("rightArrow", root, {90.f, 120.f}, {MapControl::kArrowX, 0.f});
    L::Bind(left, map, &MapControl::LeftArrowClick);
    L::Bind(right, map, &MapControl::RightArrowClick);
    map.leftArrow = *left.gameObject().GetComponent<platform::Image>();
    map.rightArrow = *right.gameObject().GetComponent<platform::Image>();
    map.leftArrow->alpha(0.f);
    L::Bind(L::Button("btnClose", root, {100.f, 100.f}, {600.f, 320.f}), map, &MapControl::CloseMap);

    // Lies over the arrows, the layers and the close button because it is added after them; while
    // active it covers the whole screen without being seen.
    platform::Image& block = L::Image("blockPanel", root, L::kCover);
    block.alpha(0.f);
    block.gameObject().SetActive(false);
    map.blockPanel = block.gameObject();
    // In front of everything: the fade before a direct start.
    platform::Image& black = L::Image("blackFade", root, L::kCover);
    black.color({0.f, 0.f, 0.f, 0.f});
    black.gameObject().SetActive(false);
    // One black picture serves all three layers. It can be handed out only now, as it must be
    // built last to lie in front.
    for (const platform::Ref<MapUIControl>& layer : layers) {
        layer->blackFade = black;
    }
    root.SetActive(true);
    return map;
}

// The region map is already active when this goes on to the controller, so the map must not count
// on finding CtrSearch while it starts.
void RegionMapScene::BuildSearchLobby(platform::Scene& /*scene*/) {
    EnsureMainCamera();
    GameObject& lobby = L::Canvas("Canvas_LobbySearch", kLobbyOrder).gameObject();
    BuildRegionMap(lobby);
    platform::Text& fuel = L::Text("textFuelCount", lobby, {200.f, 50.f}, {-500.f, 330.f});

    GameObject& canvas = L::Canvas("Canvas_SearchPanels", kPanelsOrder).gameObject();
    GameObject& controller = GameObject::Create("CtrSearch");
    // Same order as for the map: inactive, component, fields, then active at the end.
    controller.SetActive(false);
    CtrSearch& search = controller.AddComponent<CtrSearch>();
    search.canvasLobbySearch = lobby;
    search.textFuelCount = fuel;
    if (GameObject* panels = platform::Object::Instantiate(SortieTemplates::kSortiePanels, &canvas)) {
        // The panels are found by position, not by name: the template's children must stay in the
        // order detail, item choice, survivor choice, each with its component on the child itself.
        PanelMapDetail& detail = *panels->GetChild(0).GetComponent<PanelMapDetail>();
        search.panelMapDetail = detail;
        search.panelItemChange = *panels->GetChild(1).GetComponent<PanelItemChange>();
        search.panelPlayerChange = *panels->GetChild(2).GetComponent<PanelPlayerChange>();
        // The lobby's view is the view behind the detail: hidden once the detail covers it, shown again
        // however the detail goes.
        detail.mapPanel = lobby;
    }
    controller.SetActive(true);
}
