#include "camp/buildings/BuildingsLayout.h"

#include <string>

#include "camp/buildings/CampManageCamp.h"
#include "camp/manage/ViewSlide.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {
namespace {

using L = ScreenLayout;

constexpr platform::Vector2 kRowSize{900.f, 120.f};

platform::GameObject& Hidden(platform::GameObject& object) {
    object.SetActive(false);
    return object;
}

// A row: level, gauge, the upgrade button with its price under the disabled one, and the help button;
// the tanks and the wall add their state text and warning mark, the tanks their background.
template <class Row>
platform::Ref<Row> BuildRow(const char* name, platform::GameObject& parent, platform::Vector2 anchored,
                            CampManageCamp* view) {
    platform::GameObject& root = L::Group(name, parent, kRowSize, anchored);
    Row& row = root.AddComponent<Row>();
    PanelBaseCamp_Row& base = row;
    const Building building = row.building();
    if (building == Building::WaterInven || building == Building::FoodInven) {
        row.imgBGState = L::Image("imgBGState", root, kRowSize);
        row.spriteBGState = {platform::Sprite{"camp_row_bg"}, platform::Sprite{"camp_row_bg_warning"}};
    }
    row.textLevel = L::Text("textLevel", root, {120.f, 40.f}, {-380.f, 30.f});
    row.textGauge = L::Text("textGauge", root, {200.f, 40.f}, {-180.f, 30.f});
    if (building == Building::WaterInven || building == Building::FoodInven) {
        platform::LocalizedText& days =
            L::LocalizedText("textLeftDay", root, {260.f, 40.f}, {-150.f, -30.f}, {});
        row.textLeftDay = *days.gameObject().GetComponent<platform::Text>();
    } else if (building == Building::Wall) {
        row.textLeftDay = L::Text("textLeftDay", root, {260.f, 40.f}, {-150.f, -30.f});
    }
    if (row.textLeftDay.alive()) {
        row.objWarning = Hidden(L::Image("objWarning", root, {40.f, 40.f}, {20.f, -30.f}).gameObject());
    }
    platform::Button& upgrade = L::Button("btnUpgrade", root, {200.f, 90.f}, {250.f, 0.f});
    L::Bind(upgrade, base, &PanelBaseCamp_Row::ClickUpgrade);
    row.textPrice = L::Text("textPrice", upgrade.gameObject(), {160.f, 40.f});
    platform::Button& disabled = L::Button("objDisableButton", root, {200.f, 90.f}, {250.f, 0.f});
    disabled.interactable(false);
    row.textPrice_Disable = L::Text("textPrice_Disable", disabled.gameObject(), {160.f, 40.f});
    row.objDisableButton = Hidden(disabled.gameObject());
    L::Bind(L::Button("btnInfo", root, {60.f, 60.f}, {400.f, 0.f}), base, &PanelBaseCamp_Row::ClickInfo);
    if (view != nullptr) {
        row.panelBaseCamp = *view;
    }
    return row;
}

}  // namespace

void BuildingsLayout::Register(platform::TemplateRegistry& /*templates*/) {}

CampManageCamp& BuildingsLayout::BuildCampRows(platform::GameObject& view) {
    platform::GameObject& rows = L::Group("rows", view, {900.f, 780.f}, {-420.f, -40.f});
    CampManageCamp& camp = view.AddComponent<CampManageCamp>();
    // Out of sight, so that the first showing slides in as every later one does.
    view.transform().localPosition({ViewSlide::kHiddenX, 0.f, 0.f});
    camp.itemWaterInven = BuildRow<PanelBaseCamp_WaterInven>("itemWaterInven", rows, {0.f, 325.f}, &camp);
    camp.itemFoodInven = BuildRow<PanelBaseCamp_FoodInven>("itemFoodInven", rows, {0.f, 195.f}, &camp);
    camp.itemWall = BuildRow<PanelBaseCamp_Wall>("itemWall", rows, {0.f, 65.f}, &camp);
    camp.itemFence = BuildRow<PanelBaseCamp_Fence>("itemFence", rows, {0.f, -65.f}, &camp);
    camp.itemWell = BuildRow<PanelBaseCamp_Well>("itemWell", rows, {0.f, -195.f}, &camp);
    camp.itemFarm = BuildRow<PanelBaseCamp_Farm>("itemFarm", rows, {0.f, -325.f}, &camp);
    return camp;
}

}  // namespace camp
