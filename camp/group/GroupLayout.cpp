/*
 * Builds the object tree of the survivor group panel and connects it to its components. BuildPanel
 * adds PanelPlayerGroup to the root first, because the helpers after it store references in that
 * component and bind buttons to its methods. Below the root lies a wide strip with two views side
 * by side: the group view, filled by BuildSummary, BuildTabs and BuildHelp, and the rename view
 * from BuildRename. The code here sets up structure, positions and first visibility; the values
 * shown are left to the components.
 */
#include "camp/group/GroupLayout.h"

#include <array>
#include <string>
#include <vector>

#include "camp/group/PanelChangeGroupName.h"
#include "camp/group/PanelPlayerGroup.h"
#include "camp/group/PanelPlayerGroup_Contents.h"
#include "camp/group/PanelPlayerGroup_GroupInfo.h"
#include "camp/group/PanelPlayerGroup_Infos.h"
#include "camp/widgets/CampWidgetTemplates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;
using camp::PanelPlayerGroup;

// Returns the same object, so that an object can be hidden inside the expression that creates or
// stores it.
platform::GameObject& Hidden(platform::GameObject& object) {
    object.SetActive(false);
    return object;
}

void BuildSummary(platform::GameObject& parent, PanelPlayerGroup& panel) {
    platform::GameObject& block = L::Group("groupInfo", parent, {1200.f, 240.f}, {0.f, 300.f});
    PanelPlayerGroup_GroupInfo& info = block.AddComponent<PanelPlayerGroup_GroupInfo>();
    platform::GameObject& figure = L::Group("ctrplayerUI", block, {200.f, 200.f}, {-480.f, 0.f});
    CampWidgetTemplates::BuildPlayerUI(figure);
    info.ctrplayerUI = figure;
    info.textGroupName = L::Text("textGroupName", block, {400.f, 50.f}, {0.f, 60.f});
    info.textLevel = L::Text("textLevel", block, {100.f, 50.f}, {-250.f, 60.f});
    info.textDayInfo = L::Text("textDayInfo", block, {160.f, 40.f}, {0.f, -40.f});
    // Shares the place and size of textDayInfo on purpose of the layout: the two texts lie on top
    // of each other, so moving one means moving both.
    info.textDayInfo_Front = L::Text("textDayInfo_Front", block, {160.f, 40.f}, {0.f, -40.f});
    platform::Slider& slider =
        platform::UiBuilder::Widget<platform::Slider>("sliderExp", block, {400.f, 20.f}, {0.f, -80.f});
    // The bar only displays experience; the player must not be able to drag it.
    slider.interactable(false);
    info.sliderExp = slider;
    panel.groupInfo = info;
    panel.textId = L::Text("textId", block, {300.f, 40.f}, {380.f, 60.f});
    L::Bind(L::Button("btnCopyID", block, {120.f, 50.f}, {560.f, 60.f}, "복사"), panel,
            &PanelPlayerGroup::ClickCopyID);
}

// A tab's texts: a number is written as the text, except where a term places it.
void BuildTab(platform::GameObject& parent, PanelPlayerGroup_Contents& content, std::size_t texts,
              const std::vector<std::pair<std::size_t, const char*>>& terms) {
    for (std::size_t i = 0; i < texts; ++i) {
        const std::string name = "textInfo" + std::to_string(i);
        // Rows run downwards in steps of 55: row 0 sits at 200 and row 7, the last of the longest
        // tab, at -185. With a height of 40 that row ends at -205, just inside the page, whose
        // lower edge is at -210. A ninth row would fall outside.
        const platform::Vector2 at{0.f, 200.f - 55.f * static_cast<float>(i)};
        const char* term = nullptr;
        for (const auto& [index, text] : terms) {
            // A row without an entry in terms keeps the null and becomes a plain text. If an index
            // were listed twice, the later entry would win.
            term = index == i ? text : term;
        }
        if (term != nullptr) {
            platform::LocalizedText& label = L::LocalizedText(name, parent, {300.f, 40.f}, at, term);
            // Both branches append exactly one Text, so the position in textInfos equals the row
            // number. For a localised row it is the Text component on the label's own object,
            // which therefore has to exist.
            content.textInfos.emplace_back(*label.gameObject().GetComponent<platform::Text>());
        } else {
            content.textInfos.emplace_back(L::Text(name, parent, {300.f, 40.f}, at));
        }
    }
}

void BuildTabs(platform::GameObject& parent) {
    platform::GameObject& block = L::Group("infos", parent, {1200.f, 500.f}, {0.f, -150.f});
    PanelPlayerGroup_Infos& infos = block.AddComponent<PanelPlayerGroup_Infos>();
    struct Tab {
        PlayerGroupContent_Type type;
        const char* label;
        std::size_t texts;
        std::vector<std::pair<std::size_t, const char*>> terms;
    };
    // The number after the label is how many rows the tab gets, and the pairs name the rows that
    // use a term. Each index has to be below that number, or its term is never placed: the first
    // tab has rows 0 to 7 and a term on row 2.
    const std::array<Tab, 4> tabs = {{
        {PlayerGroupContent_Type::GroupInfo, "집단 정보", 8, {{2, GroupLayout::kDaysLeftTerm}}},
        {PlayerGroupContent_Type::GamePlay,
         "게임 기록",
         6,
         {{0, GroupLayout::kMaximumDayTerm}, {1, GroupLayout::kTotalDaysTerm}, {4, GroupLayout::kSavedTerm}}},
        {PlayerGroupContent_Type::VIP, "VIP", 1, {}},
        {PlayerGroupContent_Type::Arcade, "아케이드", 2, {}},
    }};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const Tab& tab = tabs[i];
        // The four tabs are centred on the block: -450, -150, 150 and 450, which leaves a gap of
        // 20 between buttons 280 wide.
        const float x = -450.f + 300.f * static_cast<float>(i);
        infos.tabButtons.emplace_back(
            L::Button("tab" + std::to_string(i), block, {280.f, 60.f}, {x, 220.f}, tab.label));
        // All pages share one place. A button and its page are appended in the same pass, so the
        // same index in tabButtons and contents belongs to one tab.
        platform::GameObject& page =
            L::Group("content" + std::to_string(i), block, {1200.f, 420.f}, {0.f, -40.f});
        PanelPlayerGroup_Contents& content = page.AddComponent<PanelPlayerGroup_Contents>();
        content.type = tab.type;
        BuildTab(page, content, tab.texts, tab.terms);
        infos.contents.emplace_back(content);
    }
}

void BuildHelp(platform::GameObject& root, PanelPlayerGroup& panel) {
    platform::GameObject& parent = L::Group("help", root, {1200.f, 60.f}, {0.f, 160.f});
    for (int count = 0; count < 6; ++count) {
        platform::Button& button = L::Button("btnHelp" + std::to_string(count), parent, {50.f, 50.f},
                                             {-500.f + 200.f * static_cast<float>(count), 0.f}, "?");
        // The number of the button is captured by value, as the loop variable is gone by the time
        // of a press. The Ref lets a press after the panel's end do nothing.
        button.onClick.AddListener([ref = platform::Ref<PanelPlayerGroup>(panel), count] {
            if (PanelPlayerGroup* live = ref.get()) {
                live->ClickHelpPopup(count);
            }
        });
    }
    platform::Image& dim = L::Image("helpPopupDim", root, L::kCover, {}, "dim");
    dim.alpha(0.f);
    Hidden(dim.gameObject());
    panel.helpPopupDim = dim;
    // A child of the dim image, so hiding the dim hides the popup too. Dim and popup start at
    // alpha 0 and scale 0, the closed state from which an opening has to raise them.
    platform::GameObject& popup = L::Group("helpPopups", dim.gameObject(), {800.f, 500.f});
    popup.transform().localScale({0.f, 0.f, 0.f});
    panel.helpPopups = popup;
    panel.helpPopupTitle = L::Text("helpPopupTitle", popup, {600.f, 60.f}, {0.f, 200.f});
    panel.helpPopupInfo = L::Text("helpPopupInfo", popup, {700.f, 300.f}, {0.f, 0.f});
    L::Bind(L::Button("btnClose", popup, {80.f, 80.f}, {360.f, 210.f}), panel,
            &PanelPlayerGroup::CloseHelpPopup);
}

void BuildRename(platform::GameObject& strip, PanelPlayerGroup& panel) {
    platform::GameObject& view = Hidden(L::Group("chageNamePopup", strip, {1334.f, 900.f}));
    // One view width to the right of the group view, which fills the other half of the strip: 2
    // times 1334 is its width of 2668. A change of the view width has to reach all of these
    // numbers.
    view.transform().localPosition({1334.f, 0.f, 0.f});
    camp::PanelChangeGroupName& rename = view.AddComponent<camp::PanelChangeGroupName>();
    rename.panelPlayerGroup = panel;
    rename.inputField =
        platform::UiBuilder::Widget<platform::InputField>("inputField", view, {600.f, 80.f}, {0.f, 100.f});
    platform::Button& free = L::Button("objFree", view, {300.f, 90.f}, {0.f, -150.f}, "무료 변경");
    L::Bind(free, rename, &camp::PanelChangeGroupName::ClickFree);
    rename.objFree = free.gameObject();
    // Takes the same place as the free button, so only one of the two may show. The paid one
    // starts hidden, and PanelChangeGroupName::ShowButtons chooses each time the view is enabled.
    platform::Button& paid = L::Button("objBullet", view, {300.f, 90.f}, {0.f, -150.f}, "변경");
    L::Bind(paid, rename, &camp::PanelChangeGroupName::ClickChange);
    // Takes no raycasts, so the icon does not catch presses meant for the button under it.
    L::Image("icon_cap", paid.gameObject(), {32.f, 32.f}, {-60.f, -60.f}, "icon_cap").raycastTarget(false);
    // A fixed label. The amount really charged is GroupRules::kRenameCaps, so a new price has to
    // be entered in both places.
    L::Text("textCost", paid.gameObject(), {80.f, 40.f}, {0.f, -60.f}, "30");
    rename.objBullet = Hidden(paid.gameObject());
    panel.chageNamePopup = rename;
}

}  // namespace

void GroupLayout::Register(platform::TemplateRegistry& templates) {
    templates.Register(std::string(PanelSurvivorGroup::kTemplate), &BuildPanel);
}

void GroupLayout::BuildPanel(platform::GameObject& root) {
    // Built hidden: the lobby's opener shows it, and its showing fills it.
    root.SetActive(false);
    root.transform().sizeDelta(L::kCover);
    PanelPlayerGroup& panel = root.AddComponent<PanelPlayerGroup>();
    panel.barTitle = L::Text("barTitle", root, {600.f, 60.f}, {0.f, 480.f}, PanelSurvivorGroup::kGroupTitle);
    platform::GameObject& strip = L::Group("panels", root, {2668.f, 900.f});
    panel.panels = strip;
    platform::GameObject& group = L::Group("groupPanel", strip, {1334.f, 900.f});
    panel.groupPanel = group;
    BuildSummary(group, panel);
    BuildTabs(group);
    BuildRename(strip, panel);
    // This button and the next hang on the root, not on the strip, so they keep their place when
    // the strip is moved. They are only stored in the panel here, without a handler.
    panel.btnChange = L::Button("btnChange", root, {200.f, 80.f}, {400.f, -450.f}, "집단명 변경");
    panel.btnBack = L::Button("btnBack", root, {100.f, 100.f}, {-600.f, 480.f});
    BuildHelp(group, panel);
}
