/*
 * Builds the world map's object tree in code and wires its components together. BuildMapPanel
 * creates the MapPanel first, since the icons and the bottom panel are handed a reference to it or
 * fill in its fields, and then adds the clouds, icons, bars and bottom panel. The sortie detail
 * comes next and the stage panel last, because each stage entry receives the detail. The list
 * positions set here matter at run time: icons, pictures, modes and chests are later found by
 * index.
 */
#include "world_map/map/MapTemplates.h"

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiBuilder.h"
#include "tables/map.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/map/MapCloud.h"
#include "world_map/map/MapIconHelp.h"
#include "world_map/map/MapPanel.h"
#include "world_map/map/MapRewardInfo.h"
#include "world_map/map/MapTop_ResourceInfo.h"
#include "world_map/map/SelectStageIcon.h"
#include "world_map/rules/MapRules.h"
#include "world_map/rules/SortieRules.h"
#include "world_map/sortie/PanelMapDetail.h"
#include "world_map/sortie/SortieTemplates.h"
#include "world_map/stage/CtrStagePanel.h"
#include "world_map/stage/CtrStageRewardItem.h"
#include "world_map/stage/DropdownMenu.h"
#include "world_map/stage/ListItem_Stage.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using L = ScreenLayout;

constexpr Vector2 kScreen{1334.f, 750.f};
// Each loot slot gets this many pictures, Reward_0 to Reward_15; a kind numbered 16 or more would
// show the empty look.
constexpr int kRewardKinds = 16;
constexpr int kIconColumns = 6;
// The order is that of the numbers the dropdown entries pass to SelectStage: EASY is 0, NORMAL 1
// and HARD 2.
constexpr std::array<const char*, 3> kDifficultyTerms = {"EASY", "NORMAL", "HARD"};

// The place in the list equals the number in the name, which lets callers use a kind or weapon
// type directly as an index. A count of 2 with the prefix "StageItem_BG_" gives StageItem_BG_0 and
// StageItem_BG_1.
std::vector<platform::Sprite> Pictures(const std::string& prefix, int count) {
    std::vector<platform::Sprite> pictures;
    for (int n = 0; n < count; ++n) {
        pictures.push_back(platform::Sprite{prefix + std::to_string(n)});
    }
    return pictures;
}

GameObject& Marker(std::string name, GameObject& parent, Vector2 anchored, bool onlyScale) {
    platform::Image& image = L::Image(std::move(name), parent, {48.f, 48.f}, anchored, "Map_Help");
    // The marker lies over other controls, so it must not catch the clicks meant for them.
    image.raycastTarget(false);
    GameObject& marker = image.gameObject();
    MapIconHelp& help = marker.AddComponent<MapIconHelp>();
    help.canvasGroup = marker.AddComponent<platform::CanvasGroup>();
    help.isOnlyScale = onlyScale;
    // Markers start hidden. MapIconHelp begins its motion when it is enabled, so showing the
    // marker is all that a caller has to do.
    marker.SetActive(false);
    return marker;
}

platform::Ref<SelectStageIcon> Icon(int number, int32_t mapID, GameObject& parent, MapPanel& panel) {
    // Adding the column count before subtracting one keeps the sum from going below zero for icon
    // 0, and makes rows count from 1. Icon 1 gives column 0, row 1 and lands at (-400, 20); icon 6
    // gives column 5 at (500, 20); icon 7 wraps to column 0, row 2 at (-400, -160).
    const float column = static_cast<float>((number + kIconColumns - 1) % kIconColumns);
    const float row = static_cast<float>((number + kIconColumns - 1) / kIconColumns);
    const Vector2 at =
        number == 0 ? Vector2{-560.f, 0.f} : Vector2{-400.f + 180.f * column, 200.f - 180.f * row};
    platform::Button& button = L::Button("stage" + std::to_string(number), parent, {150.f, 150.f}, at);
    GameObject& root = button.gameObject();
    SelectStageIcon& icon = root.AddComponent<SelectStageIcon>();
    icon._CtrMapPanel = panel;
    icon.stageNum = number;
    icon.mapID = mapID;
    icon.isAgit = number == 0;
    icon.myImage = *root.GetComponent<platform::Image>();
    icon._button = button;
    // The camp has no level, stars or markers, so all the fields filled in below stay empty for
    // it, and code that walks over the icons has to allow for that.
    if (icon.isAgit) {
        return icon;
    }
    icon.textStageName = L::Text("textStageName", root, {150.f, 30.f}, {0.f, -60.f});
    platform::LocalizedText& level =
        L::LocalizedText("textLevel", root, {150.f, 30.f}, {0.f, 0.f}, "LV {[level]}");
    icon.textLevel = level;
    icon.textCountStar = L::Text("textCountStar", root, {60.f, 30.f}, {-20.f, -90.f});
    icon.textTotalCountStar = L::Text("textTotalCountStar", root, {60.f, 30.f}, {30.f, -90.f});
    platform::Image& weapon = L::Image("imgWeapon", root, {40.f, 40.f}, {50.f, 50.f});
    weapon.raycastTarget(false);
    icon.imgWeapon = weapon;
    icon.iconHelp = Marker("iconHelp", root, {-50.f, 60.f}, false);
    platform::Image& danger = L::Image("iconDanger", root, {48.f, 48.f}, {50.f, -50.f}, "Map_Boss");
    danger.raycastTarget(false);
    // The danger marker and the red dot start hidden, while the resource picture is left showing.
    danger.gameObject().SetActive(false);
    icon.iconDanger = danger.gameObject();
    platform::Image& resource = L::Image("iconResource", root, {40.f, 40.f}, {-50.f, -50.f}, "Map_Resource");
    resource.raycastTarget(false);
    icon.iconResource = resource.gameObject();
    platform::Image& dot = L::Image("iconRedDot", root, {24.f, 24.f}, {65.f, 65.f}, "RedDot");
    dot.raycastTarget(false);
    dot.gameObject().SetActive(false);
    icon.iconRedDot = dot.gameObject();
    return icon;
}

void BuildClouds(GameObject& parent) {
    for (int k = 0; k < MapTemplates::kClouds; ++k) {
        platform::Image& cloud =
            L::Image("cloud" + std::to_string(k), parent, {300.f, 150.f}, {}, "Map_Cloud");
        cloud.raycastTarget(false);
        // Clouds start 20 units apart, at x 10, 30, 50 and so on. The height equals
        // MapCloud::kRestartY, so a cloud does not jump up or down when it wraps, and depth -4
        // lies within the range from which later depths are drawn.
        cloud.transform().position({20.f * static_cast<float>(k) + 10.f, -3.6f, -4.f});
        cloud.gameObject().AddComponent<MapCloud>();
    }
}

platform::Ref<MapTop_ResourceInfo> BuildResources(GameObject& parent) {
    GameObject& bar = L::Group("resourceInfo", parent, {500.f, 80.f}, {300.f, 330.f});
    MapTop_ResourceInfo& info = bar.AddComponent<MapTop_ResourceInfo>();
    info.textCountFood = L::Text("textCountFood", bar, {100.f, 30.f}, {-150.f, 15.f});
    info.textCountWater = L::Text("textCountWater", bar, {100.f, 30.f}, {100.f, 15.f});
    // The tuples carry pointers to the two slider fields, so one loop body builds both gauges and
    // stores each in its own field.
    for (auto [name, slider, x] : {std::tuple{"sliderFood", &info.sliderFood, -150.f},
                                   std::tuple{"sliderWater", &info.sliderWater, 100.f}}) {
        platform::Slider& gauge =
            platform::UiBuilder::Widget<platform::Slider>(name, bar, {200.f, 20.f}, {x, -15.f});
        // The gauges just display a value; the player must not be able to drag them.
        gauge.interactable(false);
        *slider = gauge;
    }
    return info;
}

platform::Ref<MapRewardInfo> BuildLoot(GameObject& parent) {
    GameObject& box = L::Group("rewardItemInfo", parent, {600.f, 90.f}, {0.f, -20.f});
    MapRewardInfo& loot = box.AddComponent<MapRewardInfo>();
    for (int k = 0; k < MapTemplates::kLootSlots; ++k) {
        // Slots run from left to right, 100 units apart: slot 0 is at x -250 and slot 3 at x 50.
        // MapRewardInfo fills them in this same order.
        platform::Image& picture = L::Image("rewardItem" + std::to_string(k), box, {80.f, 80.f},
                                            {-250.f + 100.f * static_cast<float>(k), 0.f});
        picture.raycastTarget(false);
        MapRewardInfo_Item& slot = picture.gameObject().AddComponent<MapRewardInfo_Item>();
        slot.image = picture;
        slot.spriteItems = Pictures("Reward_", kRewardKinds);
        slot.spriteDefault = platform::Sprite{"Reward_Empty"};
        loot.rewardItems.emplace_back(slot);
    }
    return loot;
}

void BuildBottom(GameObject& parent, MapPanel& panel) {
    // This y of -275 is the height at which the panel rests in view. MapPanel::Awake reads it and
    // derives the hidden position from it, so changing it here moves both ends of the slide.
    GameObject& bottom = L::Group("bottomPanel", parent, {1334.f, 200.f}, {0.f, -275.f});
    panel.bottomPanel = bottom;
    panel.textStageName = L::Text("textStageName", bottom, {300.f, 40.f}, {-450.f, 50.f});
    panel.textLevel = L::Text("textLevel", bottom, {200.f, 30.f}, {-450.f, 10.f});
    panel.textFuelCount = L::Text("textFuelCount", bottom, {100.f, 30.f}, {-450.f, -30.f});
    platform::Image& weapon = L::Image("imgWeapon", bottom, {80.f, 80.f}, {-250.f, 20.f});
    weapon.raycastTarget(false);
    panel.imgWeapon = weapon;
    panel.rewardItemInfo = BuildLoot(bottom);
    panel.buttonMapReady = L::Button("buttonMapReady", bottom, {200.f, 80.f}, {420.f, 20.f}, "탐색");
    platform::Button& stages =
        L::Button("buttonStageReady", bottom, {200.f, 80.f}, {580.f, 20.f}, "스테이지");
    panel.buttonStageReady = stages;
    // This marker is of the scale-only kind and pulses, unlike the ones on the map icons, which
    // grow and fade.
    panel.iconHelp = Marker("iconHelp", bottom, {-560.f, 60.f}, true);
    platform::Image& dot =
        L::Image("objRedDot_StageReady", stages.gameObject(), {24.f, 24.f}, {90.f, 30.f}, "RedDot");
    dot.raycastTarget(false);
    // The dot stays hidden until UpdateStageRedDot finds a chest to claim on the chosen map.
    dot.gameObject().SetActive(false);
    panel.objRedDot_StageReady = dot.gameObject();
}

platform::Ref<ListItem_Stage> StageEntry(int k, GameObject& parent, CtrStagePanel& panel) {
    // Five entries make a row. Entry 7 has column 2 and row 1, so it lands at x -480 + 480 = 0 and
    // y 90 - 200 = -110.
    const float x = -480.f + 240.f * static_cast<float>(k % 5);
    const float y = 90.f - 200.f * static_cast<float>(k / 5);
    platform::Button& button = L::Button("stage" + std::to_string(k), parent, {200.f, 180.f}, {x, y});
    GameObject& root = button.gameObject();
    ListItem_Stage& entry = root.AddComponent<ListItem_Stage>();
    entry.button = button;
    entry.imgBG = *root.GetComponent<platform::Image>();
    entry.spriteBG = Pictures("StageItem_BG_", 2);
    entry.textStageNum = L::Text("textStageNum", root, {80.f, 40.f}, {0.f, 40.f});
    entry.colorTexts = {platform::Color{0.5f, 0.5f, 0.5f}, platform::Color::white()};
    // The order of the names fixes the indices in objModes: objLock is 0 and objReady is 1.
    // Swapping them would swap the looks for any code that picks one by number.
    for (const char* name : {"objLock", "objReady"}) {
        platform::Image& look = L::Image(name, root, {200.f, 180.f}, {}, std::string("StageItem_") + name);
        look.raycastTarget(false);
        entry.objModes.emplace_back(look.gameObject());
    }
    for (int s = 0; s < 3; ++s) {
        // Stars are stored from left to right, at x -40, 0 and 40, so the first ones in objStars
        // are the leftmost.
        platform::Image& star = L::Image("star" + std::to_string(s), root, {36.f, 36.f},
                                         {-40.f + 40.f * static_cast<float>(s), -50.f}, "Star_Fill");
        star.raycastTarget(false);
        entry.objStars.emplace_back(star.gameObject());
    }
    platform::Image& weapon = L::Image("imgWeapon", root, {60.f, 60.f}, {0.f, -10.f});
    weapon.raycastTarget(false);
    entry.imgWeapon = weapon;
    entry.spriteWeapon = Pictures("Weapon_", SortieRules::kWeaponTypes);
    // The link to the sortie detail is not set here; BuildStagePanel adds it to each entry it gets
    // back.
    entry._PanelStage = panel;
    return entry;
}

platform::Ref<CtrStageRewardItem> Chest(int k, GameObject& parent, CtrStagePanel& panel) {
    platform::Button& button = L::Button("reward" + std::to_string(k), parent, {120.f, 120.f},
                                         {-150.f + 150.f * static_cast<float>(k), 0.f});
    GameObject& root = button.gameObject();
    CtrStageRewardItem& chest = root.AddComponent<CtrStageRewardItem>();
    chest.button = button;
    chest.panelStage = panel;
    // The same number sets the chest's place, its picture and the index it carries, so chest 2
    // sits at x 150, shows StageChest_2 and is stored as rewards[2].
    chest.indexReward = k;
    platform::Image& icon = L::Image("icon", root, {100.f, 100.f}, {}, "StageChest_" + std::to_string(k));
    icon.raycastTarget(false);
    // The canvas group sits on the icon and not on the button, so its alpha leaves the state
    // pictures alone.
    chest.canvasGroupIcon = icon.gameObject().AddComponent<platform::CanvasGroup>();
    for (int state = 0; state < 3; ++state) {
        platform::Image& look = L::Image("mode" + std::to_string(state), root, {120.f, 120.f}, {},
                                         "StageChest_State" + std::to_string(state));
        look.raycastTarget(false);
        // The place in objModes equals the state number in the picture's name.
        chest.objModes.emplace_back(look.gameObject());
    }
    return chest;
}

platform::Ref<DropdownMenu> Dropdown(GameObject& parent, CtrStagePanel& panel) {
    GameObject& box = L::Group("dropDownMenu", parent, {240.f, 70.f}, {-500.f, 300.f});
    DropdownMenu& menu = box.AddComponent<DropdownMenu>();
    menu.panelStage = panel;
    for (int k = 0; k < 3; ++k) {
        // The three entries are all created at the centre of the box, one on top of another.
        platform::Button& entry = L::Button("menu" + std::to_string(k), box, {240.f, 70.f}, {},
                                            kDifficultyTerms[static_cast<std::size_t>(k)]);
        // The entry's number is copied into the listener, because the loop variable has moved on
        // by the time of a click. The Ref makes a click do nothing once the menu is gone.
        entry.onClick.AddListener([ref = platform::Ref<DropdownMenu>(menu), k] {
            if (DropdownMenu* live = ref.get()) {
                live->SelectStage(k);
            }
        });
        menu.dropdownMenus.emplace_back(entry.gameObject());
        // Both lists grow together, so an index finds an entry and its own canvas group.
        menu.canvasGroups.emplace_back(entry.gameObject().AddComponent<platform::CanvasGroup>());
    }
    platform::Image& arrow = L::Image("imageArrow", box, {30.f, 30.f}, {100.f, 0.f}, "Dropdown_Arrow");
    arrow.raycastTarget(false);
    menu.imageArrow = arrow.gameObject();
    platform::Image& frame = L::Image("effectFrameImage", box, {250.f, 80.f}, {}, "Dropdown_Flash");
    frame.raycastTarget(false);
    frame.gameObject().SetActive(false);
    menu.effectFrameImage = frame;
    return menu;
}

platform::Ref<CtrStagePanel> BuildStagePanel(GameObject& root, const platform::Ref<PanelMapDetail>& detail) {
    GameObject& view = L::Group("PanelStage", root, kScreen);
    // The stage list starts hidden, so the map opens without it.
    view.SetActive(false);
    L::Image("background", view, L::kCover, {}, "Bg_Dim");
    CtrStagePanel& panel = view.AddComponent<CtrStagePanel>();
    GameObject& list = L::Group("stages", view, {1200.f, 400.f}, {0.f, 40.f});
    for (int k = 0; k < CtrStagePanel::totalCount_Stage; ++k) {
        platform::Ref<ListItem_Stage> entry = StageEntry(k, list, panel);
        // The detail may be an empty Ref here, when the sortie panels could not be created; the
        // entries are built all the same.
        entry->_PanelMapDetail = detail;
        panel.stages.push_back(entry);
    }
    GameObject& chests = L::Group("rewards", view, {500.f, 120.f}, {250.f, -280.f});
    for (int k = 0; k < MapRules::kChests; ++k) {
        // Chests are written by index and not appended, so rewards must already have room for
        // kChests of them.
        panel.rewards[static_cast<std::size_t>(k)] = Chest(k, chests, panel);
    }
    panel.textCountStar = L::Text("textCountStar", view, {160.f, 40.f}, {-200.f, -280.f});
    panel.dropDownMenu = Dropdown(view, panel);
    platform::Button& close = L::Button("buttonClose", view, {80.f, 80.f}, {600.f, 330.f});
    L::Bind(close, panel, &CtrStagePanel::ClosePanel);
    return panel;
}

}  // namespace

void MapTemplates::Register(platform::TemplateRegistry& templates) {
    // The map is registered under the name held by the base class, so it can be requested by code
    // that knows CtrMapPanel but not MapPanel.
    templates.Register(std::string(CtrMapPanel::kTemplate), &BuildMapPanel);
}

void MapTemplates::BuildMapPanel(GameObject& root) {
    root.transform().sizeDelta(kScreen);
    MapPanel& panel = root.AddComponent<MapPanel>();
    // The whole map is the copy the lobby shows and its back key checks, so going home hides that.
    GameObject& whole = root;
    panel.map = whole;
    // This view is a child of the whole map and holds just the clouds and icons. ClickMapReady
    // hides it alone, while the bars and the bottom panel, which hang on the whole map, are not
    // affected.
    GameObject& view = L::Group("objMap", whole, kScreen);
    panel.objMap = view;
    GameObject& clouds = L::Group("clouds", view, kScreen);
    BuildClouds(clouds);
    GameObject& list = L::Group("scrollPanel", view, kScreen);
    panel.scrollPanel = list;
    // Icon 0 is the camp; icon n shows the n-th map row, so the icon number is the row's place from 1.
    std::vector<int32_t> maps = {0};
    // The list already holds 0 for the camp, so rows with the ids 11 and 12 give {0, 11, 12} and
    // become icons 1 and 2.
    for (const mapRow& row : map::Instance().Rows) {
        maps.push_back(row._id);
    }
    for (std::size_t number = 0; number < maps.size(); ++number) {
        platform::Ref<SelectStageIcon> icon = Icon(static_cast<int>(number), maps[number], list, panel);
        // The camp has to come first and the order must match the icon numbers: GoAgit takes the
        // front icon as the camp, and GoStageMove looks an icon up by its number.
        panel.icons.push_back(icon);
        panel.stages.emplace_back(*icon);
    }
    GameObject& top = L::Group("topBar", whole, {1334.f, 90.f}, {0.f, 330.f});
    panel.textCurrentFuelCount = L::Text("textCurrentFuelCount", top, {200.f, 50.f}, {-100.f, 0.f});
    panel.resourceInfo = BuildResources(whole);
    panel.buttonHome = L::Button("buttonHome", top, {90.f, 90.f}, {-600.f, 0.f});
    BuildBottom(whole, panel);
    // Both weapon lists are indexed by weapon type and have the same length, so a type with a
    // picture in the bottom panel has one for the map icons too.
    panel.spriteWeapons = Pictures("Weapon_", SortieRules::kWeaponTypes);
    panel.spriteWeaponsForMapIcon = Pictures("MapWeapon_", SortieRules::kWeaponTypes);

    platform::Ref<PanelMapDetail> detail;
    // When the sortie panels cannot be created, the detail stays empty and the explore button does
    // nothing but play its sound.
    if (GameObject* sortie = platform::Object::Instantiate(SortieTemplates::kSortiePanels, &root)) {
        // The first child of the sortie panels must carry the PanelMapDetail, because the result
        // is dereferenced at once. Reordering the children in that template would break this line.
        detail = *sortie->GetChild(0).GetComponent<PanelMapDetail>();
        // The detail gets the same view that ClickMapReady hides when it opens the detail.
        detail->mapPanel = view;
        panel._PanelMapDetail = detail;
        panel.PanelMapDetail_ = *detail;
    }
    panel._PanelStage = BuildStagePanel(root, detail);
}
