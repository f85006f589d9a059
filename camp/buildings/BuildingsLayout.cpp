/*
 * Builds the widget trees of the camp's building screens in code and wires them to their
 * components. Register ties template keys to builder functions that fill the root object they are
 * given, while BuildCampRows works directly on a view the caller already has. BuildSixRows serves
 * both the camp view and the base-camp panel, so the two get identical rows. A builder adds the
 * component, creates the widgets and stores them in the component's Ref fields; a field that a
 * building has no use for stays unset. Builders set the starting state, and the components' own
 * refreshes change it later.
 */
#include "camp/buildings/BuildingsLayout.h"

#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

#include "camp/buildings/CampManageCamp.h"
#include "camp/buildings/PanelBaseCamp.h"
#include "camp/buildings/PanelDefeat.h"
#include "camp/buildings/Popup_Upgrade_Defence.h"
#include "camp/buildings/UpgradePopups.h"
#include "camp/manage/CampManageResource.h"
#include "camp/manage/ResourceOverviewLayout.h"
#include "camp/manage/ViewSlide.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {
namespace {

using L = ScreenLayout;

// BuildSixRows places the rows 130 apart, so a height of 120 leaves a gap of 10. A taller row
// needs new positions there and more room in the groups that hold the rows.
constexpr platform::Vector2 kRowSize{900.f, 120.f};

// Returns the object it was given, so that a piece can be created, hidden and stored in a field in
// one statement.
platform::GameObject& Hidden(platform::GameObject& object) {
    object.SetActive(false);
    return object;
}

// A row: level, gauge, the upgrade button with its price under the disabled one, and the help button;
// the tanks and the wall add their state text and warning mark, the tanks their background.
template <class Row>
platform::Ref<Row> BuildRow(const char* name, platform::GameObject& parent, platform::Vector2 anchored) {
    platform::GameObject& root = L::Group(name, parent, kRowSize, anchored);
    Row& row = root.AddComponent<Row>();
    // The click handlers are declared in PanelBaseCamp_Row, so the bindings below go through a
    // reference to that base rather than to the concrete row type.
    PanelBaseCamp_Row& base = row;
    // The building is fixed by the row's own type, and it decides which optional parts are made
    // below.
    const Building building = row.building();
    if (building == Building::WaterInven || building == Building::FoodInven) {
        row.imgBGState = L::Image("imgBGState", root, kRowSize);
        // The order matters: WriteDaysLeft picks entry 1 when the stock runs short and entry 0
        // otherwise.
        row.spriteBGState = {platform::Sprite{"camp_row_bg"}, platform::Sprite{"camp_row_bg_warning"}};
    }
    row.textLevel = L::Text("textLevel", root, {120.f, 40.f}, {-380.f, 30.f});
    row.textGauge = L::Text("textGauge", root, {200.f, 40.f}, {-180.f, 30.f});
    if (building == Building::WaterInven || building == Building::FoodInven) {
        platform::LocalizedText& days =
            L::LocalizedText("textLeftDay", root, {260.f, 40.f}, {-150.f, -30.f}, {});
        // The field holds the plain Text that sits on the same object as the LocalizedText.
        // WriteDaysLeft goes the other way, from this Text to its object and from there to the
        // LocalizedText, so the two must stay together.
        row.textLeftDay = *days.gameObject().GetComponent<platform::Text>();
    } else if (building == Building::Wall) {
        // The wall needs no LocalizedText, because WriteWallState translates the term itself and
        // writes the finished string.
        row.textLeftDay = L::Text("textLeftDay", root, {260.f, 40.f}, {-150.f, -30.f});
    }
    // The field is set for the tanks and the wall alone, so the fence, the well and the farm get
    // no warning mark. The mark stays hidden until a refresh calls for it.
    if (row.textLeftDay.alive()) {
        row.objWarning = Hidden(L::Image("objWarning", root, {40.f, 40.f}, {20.f, -30.f}).gameObject());
    }
    platform::Button& upgrade = L::Button("btnUpgrade", root, {200.f, 90.f}, {250.f, 0.f});
    L::Bind(upgrade, base, &PanelBaseCamp_Row::ClickUpgrade);
    row.textPrice = L::Text("textPrice", upgrade.gameObject(), {160.f, 40.f});
    // Same size and place as btnUpgrade, so showing it covers the live button. SetData toggles
    // this object alone and leaves btnUpgrade active beneath it.
    platform::Button& disabled = L::Button("objDisableButton", root, {200.f, 90.f}, {250.f, 0.f});
    disabled.interactable(false);
    // The disabled button carries its own price text because it hides the one below; SetData
    // writes the same price into both.
    row.textPrice_Disable = L::Text("textPrice_Disable", disabled.gameObject(), {160.f, 40.f});
    row.objDisableButton = Hidden(disabled.gameObject());
    L::Bind(L::Button("btnInfo", root, {60.f, 60.f}, {400.f, 0.f}), base, &PanelBaseCamp_Row::ClickInfo);
    return row;
}

// The six rows of the camp view or the base-camp panel, which hold them under the same names.
template <class Owner>
void BuildSixRows(Owner& owner, platform::GameObject& rows) {
    // The rows are centred on the parent: six of 120 with five gaps of 10 take 770 in height, from
    // 385 down to -385. That fits both the 780 high group of the camp view and the 800 high right
    // panel.
    owner.itemWaterInven = BuildRow<PanelBaseCamp_WaterInven>("itemWaterInven", rows, {0.f, 325.f});
    owner.itemFoodInven = BuildRow<PanelBaseCamp_FoodInven>("itemFoodInven", rows, {0.f, 195.f});
    owner.itemWall = BuildRow<PanelBaseCamp_Wall>("itemWall", rows, {0.f, 65.f});
    owner.itemFence = BuildRow<PanelBaseCamp_Fence>("itemFence", rows, {0.f, -65.f});
    owner.itemWell = BuildRow<PanelBaseCamp_Well>("itemWell", rows, {0.f, -195.f});
    owner.itemFarm = BuildRow<PanelBaseCamp_Farm>("itemFarm", rows, {0.f, -325.f});
    // Each row gets a reference back to its owner, through which ClickUpgrade refreshes all six
    // rows instead of just its own.
    for (PanelBaseCamp_Row* row : std::initializer_list<PanelBaseCamp_Row*>{
             owner.itemWaterInven.get(), owner.itemFoodInven.get(), owner.itemWall.get(),
             owner.itemFence.get(), owner.itemWell.get(), owner.itemFarm.get()}) {
        // The choice has to be made at compile time: the two reference fields have different
        // types, and assigning the owner to the wrong one would not compile.
        if constexpr (std::is_same_v<Owner, CampManageCamp>) {
            row->panelBaseCamp = owner;
        } else {
            row->basePanel = owner;
        }
    }
}

// The base-camp panel: the background, the top bar with the counters and the close and store buttons,
// the summary on the left and the rows on the right.
void BuildBaseCampPanel(platform::GameObject& root) {
    root.transform().sizeDelta(L::kCover);
    PanelBaseCamp& panel = root.AddComponent<PanelBaseCamp>();
    panel.background = L::Image("background", root, L::kCover);
    platform::GameObject& top = L::Group("topBar", root, {1920.f, 120.f}, {0.f, 480.f});
    panel.topBar = top;
    // The counters' component sits on the top bar itself, next to the texts it writes, and the
    // panel keeps a reference to refresh it.
    PanelBaseCamp_ResourceInfo& counts = top.AddComponent<PanelBaseCamp_ResourceInfo>();
    counts.textWood = L::Text("textWood", top, {140.f, 40.f}, {200.f, 0.f});
    counts.textFence = L::Text("textFence", top, {140.f, 40.f}, {400.f, 0.f});
    counts.textCap = L::Text("textCap", top, {140.f, 40.f}, {600.f, 0.f});
    panel.resourceInfo = counts;
    L::Bind(L::Button("btnClose", top, {100.f, 100.f}, {-880.f, 0.f}), panel, &PanelBaseCamp::ClosePanel);
    L::Bind(L::Button("btnStore", top, {100.f, 100.f}, {860.f, 0.f}), panel, &PanelBaseCamp::ClickStore);
    platform::GameObject& left = L::Group("leftPanel", root, {500.f, 800.f}, {-700.f, -60.f});
    panel.leftPanel = left;
    // The resources view must exist before the summary, which takes it as an argument. It hangs
    // under the root, not under the left panel, so it does not slide with that panel.
    CampManageResource& resources = ResourceOverviewLayout::BuildResourcesView(root);
    ResourceOverviewLayout::BuildSummary(left, resources);
    // BuildSummary's result is not used here; the component it leaves under the left panel is
    // found by a search, which therefore has to follow the call.
    panel.resourceInfoMain = left.GetComponentInChildren<PanelResourceInfo>(true);
    platform::GameObject& right = L::Group("rightPanel", root, {900.f, 800.f}, {300.f, -60.f});
    panel.rightPanel = right;
    // The rows are children of the right panel, so they move with it when the panel slides in or
    // out.
    BuildSixRows(panel, right);
}

// The pointer's enter and exit events set and clear the popup's _isEnter.
template <class Popup>
void FollowPointer(platform::GameObject& root, Popup& popup) {
    // The listeners hold a Ref instead of a plain reference, so an event that arrives after the
    // popup is gone finds null and does nothing.
    platform::PointerEvents& events = root.AddComponent<platform::PointerEvents>();
    events.onPointerEnter.AddListener([ref = platform::Ref<Popup>(popup)](const platform::PointerEventData&) {
        if (Popup* live = ref.get()) {
            live->OnPointerEnter();
        }
    });
    events.onPointerExit.AddListener([ref = platform::Ref<Popup>(popup)](const platform::PointerEventData&) {
        if (Popup* live = ref.get()) {
            live->OnPointerExit();
        }
    });
}

void BuildDefencePopup(platform::GameObject& root) {
    Popup_Upgrade_Defence& popup = root.AddComponent<Popup_Upgrade_Defence>();
    FollowPointer(root, popup);
    L::Image("background", root, {700.f, 600.f});
    using D = Popup_Upgrade_Defence;
    // Pairs each widget name with the member that receives the text. A new line of the breakdown
    // needs just one more entry here, as long as it still fits the background.
    const std::pair<const char*, platform::Ref<platform::Text> D::*> texts[] = {
        {"textDefenceRate", &D::textDefenceRate},
        {"textDefenceRate_Wall", &D::textDefenceRate_Wall},
        {"textDefenceRate_Fence", &D::textDefenceRate_Fence},
        {"textDefenceRate_Player", &D::textDefenceRate_Player},
        {"textDefenceRate_Wall_Current", &D::textDefenceRate_Wall_Current},
        {"textDefenceRate_Wall_Next", &D::textDefenceRate_Wall_Next},
        {"textDefenceRate_Fence_Current", &D::textDefenceRate_Fence_Current},
        {"textDefenceRate_Fence_Next", &D::textDefenceRate_Fence_Next},
        {"textPlayerCount", &D::textPlayerCount},
        {"textPlayerLevel", &D::textPlayerLevel},
        {"textWeaponLevel", &D::textWeaponLevel},
    };
    // The texts form one column: the first lies at 250 and each next one 45 lower, so the eleventh
    // ends up at 250 - 10 * 45 = -200, inside the 600 high background.
    float y = 250.f;
    for (const auto& [name, field] : texts) {
        popup.*field = L::Text(name, root, {300.f, 40.f}, {100.f, y});
        y -= 45.f;
    }
}

// An upgrade popup: level, the one button in its three looks (upgrade, disabled, finish now) on its
// coloured background, and what the building adds.
template <class Popup>
void BuildUpgradePopup(platform::GameObject& root) {
    root.transform().sizeDelta({700.f, 500.f});
    Popup& popup = root.AddComponent<Popup>();
    const Building building = popup.building();
    // The wall and the fence get a title group beside the popup and no pointer tracking; the
    // tanks, the well and the farm get the tracking and no title.
    const bool wallGroup = building == Building::Wall || building == Building::Fence;
    if (!wallGroup) {
        FollowPointer(root, popup);
    }
    L::Image("background", root, {700.f, 500.f});
    if (wallGroup) {
        // The group's centre at -460 with a width of 300 spans -610 to -310, so it juts out past
        // the background's left edge at -350.
        popup.tfTitle = L::Group("tfTitle", root, {300.f, 60.f}, {-460.f, 200.f});
        L::Text("textTitle", *popup.tfTitle, {300.f, 60.f});
    }
    popup.textLevel = L::Text("textLevel", root, {120.f, 40.f}, {-250.f, 200.f});
    if (building == Building::WaterInven || building == Building::FoodInven) {
        popup.textGauge = L::Text("textGauge", root, {200.f, 40.f}, {0.f, 120.f});
        platform::LocalizedText& days = L::LocalizedText("textLeftDay", root, {260.f, 40.f}, {0.f, 70.f}, {});
        // As in the rows, the Text is taken from the object of the LocalizedText, so that both
        // components act on one widget.
        popup.textLeftDay = *days.gameObject().GetComponent<platform::Text>();
        platform::Slider& gauge =
            platform::UiBuilder::Widget<platform::Slider>("slider", root, {400.f, 20.f}, {0.f, 30.f});
        // The slider serves as a gauge, so the player must not be able to drag it.
        gauge.interactable(false);
        popup.slider = gauge;
        popup.textCurrentValue = L::Text("textCurrentValue", root, {120.f, 40.f}, {-150.f, -30.f});
        popup.textNextValue = L::Text("textNextValue", root, {120.f, 40.f}, {150.f, -30.f});
    } else if (building == Building::Well || building == Building::Farm) {
        popup.textWaste = L::Text("textWaste", root, {160.f, 40.f}, {0.f, 120.f});
        popup.textAdd = L::Text("textAdd", root, {160.f, 40.f}, {-150.f, 50.f});
        popup.textRemove = L::Text("textRemove", root, {160.f, 40.f}, {150.f, 50.f});
    }
    // The three button looks below are children of this one image and lie at the same spot, so it
    // stays in place whichever of them is shown.
    platform::Image& background = L::Image("btnBg", root, {260.f, 100.f}, {0.f, -170.f});
    popup.btnBg = background;
    popup.spriteBlue = platform::Sprite{"btn_blue"};
    popup.spriteYellow = platform::Sprite{"btn_yellow"};
    // Bound through the base, which declares the handler.
    auto& base = static_cast<typename Popup::Base&>(popup);
    using P = typename Popup::Base;
    // This look starts visible and the other two hidden, so a new popup shows a single button even
    // before its first refresh.
    platform::Button& upgrade = L::Button("objUpgrade", background.gameObject(), {240.f, 90.f});
    L::Bind(upgrade, base, &P::ClickUpgrade);
    popup.objUpgrade = upgrade.gameObject();
    popup.textPrice = L::Text("textPrice", upgrade.gameObject(), {160.f, 40.f});
    platform::Button& complete = L::Button("objUpgrade_Complete", background.gameObject(), {240.f, 90.f});
    // Finishing now and upgrading share one handler, so the click itself does not say which look
    // was pressed; the handler has to decide from the building's state.
    L::Bind(complete, base, &P::ClickUpgrade);
    popup.objUpgrade_Complete = Hidden(complete.gameObject());
    popup.textPrice_Complete = L::Text("textPrice_Complete", complete.gameObject(), {160.f, 40.f});
    platform::Button& disabled = L::Button("objDisableButton", background.gameObject(), {240.f, 90.f});
    // No handler is bound to this look, and it does not react to clicks; it shows the price and
    // nothing else.
    disabled.interactable(false);
    popup.objDisableButton = Hidden(disabled.gameObject());
    popup.textPrice_Disable = L::Text("textPrice_Disable", disabled.gameObject(), {160.f, 40.f});
    if (building == Building::Wall) {
        // The defence breakdown, opened from the wall's popup.
        platform::GameObject& defence = Hidden(L::Group("Popup_Upgrade_Defence", root, {700.f, 600.f}));
        BuildDefencePopup(defence);
        platform::Button& info = L::Button("btnDefenceInfo", root, {60.f, 60.f}, {300.f, 200.f});
        // The Ref is checked on each click, as the breakdown could have been destroyed before the
        // button.
        info.onClick.AddListener([ref = platform::Ref<platform::GameObject>(defence)] {
            if (platform::GameObject* live = ref.get()) {
                live->SetActive(true);
            }
        });
    }
}

// Everything placed under the returned group fades with its single alpha. Callers reach the object
// for adding children through gameObject().
platform::CanvasGroup& FadingGroup(std::string name, platform::GameObject& parent, platform::Vector2 size,
                                   platform::Vector2 anchored = {}) {
    return L::Group(std::move(name), parent, size, anchored).AddComponent<platform::CanvasGroup>();
}

// The game-over panel: the dims, the title with the three cause views and the three cause marks, and the
// bottom group with the parts reward and the two buttons.
void BuildDefeatPanel(platform::GameObject& root) {
    root.transform().sizeDelta(L::kCover);
    PanelDefeat& panel = root.AddComponent<PanelDefeat>();
    panel.backDim = FadingGroup("backDim", root, L::kCover);
    // The image is a child of the fading group, not of the root, so that the group's alpha applies
    // to it.
    L::Image("dim", panel.backDim->gameObject(), L::kCover);
    panel.redDim = FadingGroup("redDim", root, L::kCover);
    L::Image("red", panel.redDim->gameObject(), L::kCover);
    panel.titleObject = FadingGroup("titleObject", root, {1200.f, 400.f}, {0.f, 200.f});
    platform::GameObject& title = panel.titleObject->gameObject();
    // The order fixes the indices in panels: 0 is food, 1 is water and 2 is the wall. Code that
    // picks a view by index depends on it.
    for (const char* name : {"panelFood", "panelWater", "panelWall"}) {
        panel.panels.emplace_back(Hidden(L::Group(name, title, {1200.f, 300.f})));
    }
    // The three marks share one position, so they would overlap if more than one were shown; all
    // of them start hidden.
    panel.objWaterMode = Hidden(L::Group("objWaterMode", title, {200.f, 200.f}, {-400.f, 0.f}));
    panel.objFoodMode = Hidden(L::Group("objFoodMode", title, {200.f, 200.f}, {-400.f, 0.f}));
    panel.objWallMode = Hidden(L::Group("objWallMode", title, {200.f, 200.f}, {-400.f, 0.f}));
    panel.bottomGroup = FadingGroup("bottomGroup", root, {1200.f, 300.f}, {0.f, -300.f});
    platform::GameObject& bottom = panel.bottomGroup->gameObject();
    panel.textParts = L::LocalizedText("textParts", bottom, {400.f, 40.f}, {-250.f, 80.f}, "{[value]}");
    L::Bind(L::Button("buttonRestart", bottom, {300.f, 100.f}, {-250.f, -40.f}), panel,
            &PanelDefeat::ClickRestart);
    platform::Button& refill = L::Button("buttonRight", bottom, {300.f, 100.f}, {250.f, -40.f});
    L::Bind(refill, panel, &PanelDefeat::ClickMax);
    // The button's object is kept as well as its text, so that the panel can show or hide the
    // whole button.
    panel.buttonRight = refill.gameObject();
    panel.textRightMax = L::Text("textRightMax", refill.gameObject(), {260.f, 40.f});
}

}  // namespace

// The keys come from the component classes, so whoever instantiates a template uses the same
// constant. One function template serves the six upgrade popups, and each registration picks the
// popup type and with it the building's parts.
void BuildingsLayout::Register(platform::TemplateRegistry& templates) {
    templates.Register(std::string(::Popup_Upgarade_WaterTank::kTemplate),
                       &BuildUpgradePopup<Popup_Upgarade_WaterTank>);
    templates.Register(std::string(::Popup_Upgarade_FoodInven::kTemplate),
                       &BuildUpgradePopup<Popup_Upgarade_FoodInven>);
    templates.Register(std::string(::Popup_Upgarade_Well::kTemplate),
                       &BuildUpgradePopup<Popup_Upgarade_Well>);
    templates.Register(std::string(::Popup_Upgarade_Farm::kTemplate),
                       &BuildUpgradePopup<Popup_Upgarade_Farm>);
    templates.Register(std::string(::Popup_Upgarade_Wall::kTemplate),
                       &BuildUpgradePopup<Popup_Upgarade_Wall>);
    templates.Register(std::string(::Popup_Upgarade_Fence::kTemplate),
                       &BuildUpgradePopup<Popup_Upgarade_Fence>);
    templates.Register(std::string(PanelDefeat::kTemplate), &BuildDefeatPanel);
    templates.Register(std::string(PanelBaseCamp::kTemplate), &BuildBaseCampPanel);
}

// The component goes on the view itself, because CampManageCamp slides its own transform. The rows
// sit in a child group, so they keep their offset of -420, -40 while the view moves.
CampManageCamp& BuildingsLayout::BuildCampRows(platform::GameObject& view) {
    platform::GameObject& rows = L::Group("rows", view, {900.f, 780.f}, {-420.f, -40.f});
    CampManageCamp& camp = view.AddComponent<CampManageCamp>();
    // Out of sight, so that the first showing slides in as every later one does.
    view.transform().localPosition({ViewSlide::kHiddenX, 0.f, 0.f});
    // Filling the rows in last gives each one a reference to a camp component that already exists.
    BuildSixRows(camp, rows);
    return camp;
}

}  // namespace camp
