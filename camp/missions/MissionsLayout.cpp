/*
 * Builds the missions panel: a frame with a title and a close button, a fixed block of daily rows,
 * and a scrolling list of achievement rows below it. BuildPanel is registered as a template and
 * makes the panel component first, because each row builder appends its row to that panel's lists.
 * Both kinds of row share Bar for the progress slider and Buttons for the claim button, and differ
 * in their icon and in how they are tied to the panel. The builders set only structure and
 * starting looks; mission texts and progress are left empty.
 */
#include "camp/missions/MissionsLayout.h"

#include <string>
#include <utility>

#include "camp/missions/PanelMission.h"
#include "camp/missions/PanelMission_DailyItem.h"
#include "camp/missions/PanelMission_Item.h"
#include "game_state/missions/MgrMission.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;
using camp::PanelMission;
using camp::PanelMission_DailyItem;
using camp::PanelMission_Item;

constexpr platform::Vector2 kRowSize{1100.f, 120.f};
constexpr platform::Vector2 kButtonSize{200.f, 90.f};
constexpr float kButtonX = 420.f;

// The bar with its background, fill and, as third child, the progress text.
platform::Slider& Bar(platform::GameObject& row, platform::Ref<platform::Text>& progress) {
    platform::Slider& slider =
        platform::UiBuilder::Widget<platform::Slider>("sliderProcess", row, {500.f, 30.f}, {-100.f, -25.f});
    // The slider only displays progress, so it takes no input, and its images are kept out of
    // raycasts too.
    slider.interactable(false);
    L::Image("Background", slider.gameObject(), {500.f, 30.f}, {}, "mission_bar_back").raycastTarget(false);
    L::Image("Fill", slider.gameObject(), {500.f, 30.f}, {}, "mission_bar_fill").raycastTarget(false);
    // Must stay after the two images: the order of creation is what makes it the third child.
    progress = L::Text("textProcess", slider.gameObject(), {300.f, 30.f});
    return slider;
}

// The three looks of the claim button: disabled, claimable (which claims) and finished.
template <class Row>
void Buttons(platform::GameObject& object, Row& row) {
    // All three buttons share one place and size, so no more than one may be active at a time.
    // Only the claimable one is bound to ClickReward; the other two have no action here.
    row.objButton_Disable =
        L::Button("objButton_Disable", object, kButtonSize, {kButtonX, 0.f}, "진행중").gameObject();
    row.objButton_Enable =
        L::Bind(L::Button("objButton_Enable", object, kButtonSize, {kButtonX, 0.f}, "받기"), row,
                &Row::ClickReward)
            .gameObject();
    row.objButton_Finish =
        L::Button("objButton_Finish", object, kButtonSize, {kButtonX, 0.f}, "완료").gameObject();
    // A new row starts in the disabled look, so it cannot be claimed before its state has been
    // set.
    row.objButton_Enable->SetActive(false);
    row.objButton_Finish->SetActive(false);
    // A child of the claimable button, so the reward count appears and disappears with that look.
    row.textBullet_Reward = L::Text("textBullet_Reward", *row.objButton_Enable, {80.f, 30.f}, {0.f, -30.f});
}

void BuildDailyRow(platform::GameObject& parent, int index, PanelMission& panel) {
    // Rows 0, 1 and 2 sit at y = 330, 200 and 70. The step of 130 leaves a gap of 10 between rows
    // 120 high.
    const float y = 330.f - 130.f * static_cast<float>(index);
    platform::GameObject& object =
        L::Group("PanelMission_DailyItem" + std::to_string(index), parent, kRowSize, {0.f, y});
    PanelMission_DailyItem& row = object.AddComponent<PanelMission_DailyItem>();
    for (int kind = 0; kind < MgrMission::kDailyKinds; ++kind) {
        // Every daily row gets the full set of icon names, with the kind as the index, so any row
        // can show any kind.
        row.spriteIcons.push_back("mission_daily_icon_" + std::to_string(kind));
    }
    row.imgIcon = L::Image("imgIcon", object, {90.f, 90.f}, {-480.f, 0.f});
    row.paramMgr_Mission = L::LocalizedText("paramMgr_Mission", object, {500.f, 40.f}, {-100.f, 20.f}, {});
    row.sliderProcess = Bar(object, row.textProcessInfo);
    row.textBullet = L::Text("textBullet", object, {80.f, 40.f}, {250.f, 0.f});
    Buttons(object, row);
    // Appended in index order, so a row's position in items_day matches its place from the top.
    panel.items_day.emplace_back(row);
}

void BuildAchievementRow(platform::GameObject& list, int index, PanelMission& panel) {
    platform::GameObject& object =
        L::Group("PanelMission_Item" + std::to_string(index), list, kRowSize,
                 {0.f, -PanelMission::kRowHeight * (static_cast<float>(index) + 0.5f)});
    PanelMission_Item& row = object.AddComponent<PanelMission_Item>();
    // An achievement row is told which mission it stands for and which panel owns it; a daily row
    // gets neither.
    row.indexMission = index;
    row._PanelMission = panel;
    row.paramMgr_Mission = L::LocalizedText("paramMgr_Mission", object, {500.f, 40.f}, {-100.f, 20.f}, {});
    row.sliderProcess = Bar(object, row.textProcess);
    row.textBullet = L::Text("textBullet", object, {80.f, 40.f}, {250.f, 0.f});
    Buttons(object, row);
    panel.items.emplace_back(row);
}

}  // namespace

void MissionsLayout::Register(platform::TemplateRegistry& templates) {
    // Outside the unnamed namespace a bare PanelMission could mean the global class or the camp
    // one named by the using-declaration, so the name is qualified from here on.
    templates.Register(std::string(::PanelMission::kTemplate), &BuildPanel);
}

void MissionsLayout::BuildPanel(platform::GameObject& root) {
    // Built hidden: the side menu opens it, and its opening fills it.
    root.SetActive(false);
    root.transform().sizeDelta(L::kCover);
    camp::PanelMission& panel = root.AddComponent<camp::PanelMission>();
    L::Image("dim", root, L::kCover, {}, "popup_dim");
    platform::GameObject& frame = L::Group("frame", root, {1240.f, 900.f});
    L::LocalizedText("title", frame, {400.f, 60.f}, {0.f, 410.f}, "미션");
    L::Bind(L::Button("buttonClose", frame, {80.f, 80.f}, {580.f, 410.f}), panel,
            &camp::PanelMission::ClickClose);
    for (int index = 0; index < kDailyRows; ++index) {
        BuildDailyRow(frame, index, panel);
    }
    platform::GameObject& viewport = L::Group("scrollView", frame, {1140.f, 540.f}, {0.f, -150.f});
    platform::ScrollView& scroll = viewport.AddComponent<platform::ScrollView>();
    scroll.horizontal(false);
    platform::GameObject& list = L::Group(
        "content", viewport, {1140.f, camp::PanelMission::kRowHeight * static_cast<float>(kAchievementRows)});
    // The scroll view moves this list inside the 540-high viewport, while the panel keeps its own
    // reference to it in content.
    scroll.content(&list);
    panel.content = list;
    for (int index = 0; index < kAchievementRows; ++index) {
        BuildAchievementRow(list, index, panel);
    }
}
