/*
 * Builds the object trees of the resources view, the camp tab's summary and the battle-item list,
 * and wires their texts and buttons to the components that use them. BuildResourcesView has to run
 * before BuildSummary, since the summary's second button is bound to the CampManageResource it
 * returns. The battle-item list is not built along with them: Register hands its builder to the
 * template registry under a name. Most texts are made in loops over tables that pair a name with
 * the field to fill, so the order of a table also decides the place on screen.
 */
#include "camp/manage/ResourceOverviewLayout.h"

#include <array>
#include <string>
#include <utility>

#include "camp/manage/CampManageResource.h"
#include "camp/manage/PanelBattleItemInfo.h"
#include "camp/manage/PanelResourceInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;

constexpr const char* kDayTerm = "{[leftday]}일차";
constexpr int kItemCount = 8;

// Returns the object it was given, so that hiding can be written inside the expression that
// creates or stores it.
platform::GameObject& Hidden(platform::GameObject& object) {
    object.SetActive(false);
    return object;
}

platform::Text& Value(std::string name, platform::GameObject& parent, float x, float y) {
    return L::Text(std::move(name), parent, {160.f, 40.f}, {x, y});
}

void BuildLeft(platform::GameObject& view, CampManageResource& resources) {
    platform::GameObject& side = L::Group("infoLeft", view, {800.f, 800.f}, {-450.f, 0.f});
    CampMgr_Resource_Left& left = side.AddComponent<CampMgr_Resource_Left>();
    left.textCountDay = L::LocalizedText("textCountDay", side, {300.f, 50.f}, {0.f, 320.f}, kDayTerm);
    left.textCountPlayer = Value("textCountPlayer", side, 0.f, 240.f);
    left.textDefenceRate = Value("textDefenceRate", side, 0.f, 160.f);
    // The table points straight at the component's fields, so the loop below fills them in place.
    // Each name must stay beside its own field.
    const std::array<std::pair<const char*, platform::Ref<platform::Text>*>, 6> balances = {{
        {"textWater_Add", &left.textWater_Add},
        {"textWater_Waste", &left.textWater_Waste},
        {"textWater_Total", &left.textWater_Total},
        {"textFood_Add", &left.textFood_Add},
        {"textFood_Waste", &left.textFood_Waste},
        {"textFood_Total", &left.textFood_Total},
    }};
    // Three columns for add, waste and total, with water in the upper row and food in the lower.
    // For k = 4, textFood_Waste, the column is 4 % 3 = 1, so x is 0 and y is -80.
    for (std::size_t k = 0; k < balances.size(); ++k) {
        const float x = -200.f + 200.f * static_cast<float>(k % 3);
        const float y = k < 3 ? 40.f : -80.f;
        *balances[k].second = Value(balances[k].first, side, x, y);
    }
    resources.infoLeft = left;
}

void BuildRight(platform::GameObject& view, CampManageResource& resources) {
    platform::GameObject& side = L::Group("infoRight", view, {800.f, 800.f}, {450.f, 0.f});
    CampMgr_Resource_Right& right = side.AddComponent<CampMgr_Resource_Right>();
    using R = CampMgr_Resource_Right;
    // Pairs each row's vector member with its number of texts; the last row has two, the others
    // four. The members are vectors, so the order of appending is the index by which a text is
    // found later.
    const std::array<std::pair<std::vector<platform::Ref<platform::Text>> R::*, std::size_t>, 5> rows = {
        {{&R::valueTexts0, 4},
         {&R::valueTexts1, 4},
         {&R::valueTexts2, 4},
         {&R::valueTexts3, 4},
         {&R::valueTexts4, 2}}};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t place = 0; place < rows[row].second; ++place) {
            // Row 2, place 3 becomes "valueText23" at x = 300, y = 0.
            const std::string name = "valueText" + std::to_string(row) + std::to_string(place);
            (right.*rows[row].first)
                .emplace_back(Value(name, side, -300.f + 200.f * static_cast<float>(place),
                                    300.f - 150.f * static_cast<float>(row)));
        }
    }
    resources.infoRight = right;
}

}  // namespace

void ResourceOverviewLayout::Register(platform::TemplateRegistry& templates) {
    // PanelResourceInfo instantiates the list by this same constant, so using it here keeps the
    // two names from drifting apart.
    templates.Register(std::string(PanelResourceInfo::kBattleItemTemplate), &BuildBattleItemList);
}

CampManageResource& ResourceOverviewLayout::BuildResourcesView(platform::GameObject& panel) {
    platform::GameObject& view = Hidden(L::Group("CampManageResource", panel, {1920.f, 900.f}, {0.f, -60.f}));
    view.transform().localPosition({CampManageResource::kHiddenX, 0.f, 0.f});
    CampManageResource& resources = view.AddComponent<CampManageResource>();
    BuildLeft(view, resources);
    BuildRight(view, resources);
    L::Bind(L::Button("btnClose", view, {100.f, 100.f}, {880.f, 400.f}), resources,
            &CampManageResource::ClickClose);
    return resources;
}

void ResourceOverviewLayout::BuildSummary(platform::GameObject& campView, CampManageResource& resources) {
    platform::GameObject& root = L::Group("PanelResourceInfo", campView, {400.f, 700.f}, {-700.f, 0.f});
    PanelResourceInfo& summary = root.AddComponent<PanelResourceInfo>();
    const std::array<std::pair<const char*, platform::Ref<platform::Text>*>, 6> texts = {{
        {"textPlayerInfo", &summary.textPlayerInfo},
        {"textWaterInfo", &summary.textWaterInfo},
        {"textFoodInfo", &summary.textFoodInfo},
        {"textWoodInfo", &summary.textWoodInfo},
        {"textPartsInfo", &summary.textPartsInfo},
        {"textFenceInfo", &summary.textFenceInfo},
    }};
    // The six texts run from y = 250 down to -150 in steps of 80, which leaves the space from -250
    // down to the two buttons.
    for (std::size_t k = 0; k < texts.size(); ++k) {
        *texts[k].second = Value(texts[k].first, root, 0.f, 250.f - 80.f * static_cast<float>(k));
    }
    // The two buttons have different targets: this one calls the summary itself, the next one
    // calls the resources view passed in.
    L::Bind(L::Button("btnBattleItemInfo", root, {300.f, 60.f}, {0.f, -250.f}), summary,
            &PanelResourceInfo::ClickBattleItemInfo);
    L::Bind(L::Button("btnResource", root, {300.f, 60.f}, {0.f, -320.f}), resources,
            &CampManageResource::ClickOpen);
}

void ResourceOverviewLayout::BuildBattleItemList(platform::GameObject& root) {
    root.transform().sizeDelta(L::kCover);
    PanelBattleItemInfo& list = root.AddComponent<PanelBattleItemInfo>();
    using P = PanelBattleItemInfo;
    // The position in this table is the item's index everywhere: it is what the button passes to
    // ClickItem, and the marks and tooltips are appended in the same order. A new item needs
    // kItemCount raised as well.
    const std::array<std::pair<const char*, platform::Ref<platform::Text> P::*>, kItemCount> items = {{
        {"Armor", &P::textArmorInfo},
        {"Bomb", &P::textBombInfo},
        {"Knife", &P::textKnifeInfo},
        {"Can", &P::textCanInfo},
        {"Grip", &P::textGripInfo},
        {"Scope", &P::textScopeInfo},
        {"Mag", &P::textMagInfo},
        {"Com", &P::textComInfo},
    }};
    for (int k = 0; k < kItemCount; ++k) {
        const std::string name = items[static_cast<std::size_t>(k)].first;
        // Eight columns centred on zero, from -525 to 525. Item 3, "Can", lands at -525 + 450 =
        // -75.
        const platform::Vector2 at{-525.f + 150.f * static_cast<float>(k), 0.f};
        platform::Button& button = L::Button("btnItem" + name, root, {140.f, 140.f}, at);
        // Holds a Ref to the list, so a press after the list is destroyed does nothing, and copies
        // k, because the loop variable does not outlive the loop.
        button.onClick.AddListener([ref = platform::Ref<P>(list), k] {
            if (P* live = ref.get()) {
                live->ClickItem(k);
            }
        });
        list.*items[static_cast<std::size_t>(k)].second =
            L::Text("text" + name + "Info", button.gameObject(), {140.f, 40.f}, {0.f, -50.f});
        platform::Image& mark = L::Image("objSelected" + name, button.gameObject(), {150.f, 150.f});
        // The mark is larger than the button and lies over it, so it is taken out of raycasts to
        // leave presses to the button.
        mark.raycastTarget(false);
        list.objSelected.emplace_back(Hidden(mark.gameObject()));
        // A child of the root rather than of the button, so it has to take the item's x itself to
        // stand above it.
        platform::Image& tooltip = L::Image("objTooltip" + name, root, {300.f, 120.f}, {at.x, 160.f});
        tooltip.raycastTarget(false);
        list.objTooltips.emplace_back(Hidden(tooltip.gameObject()));
    }
    L::Bind(L::Button("btnClose", root, {100.f, 100.f}, {880.f, 400.f}), list,
            &PanelBattleItemInfo::ClickClose);
}
