/*
 * Builds the camp panel's object tree in code and registers the templates that make it and its
 * popups. BuildPanel is the root step: it adds the panel component, then the top bar, then the tab
 * views and buttons, and last fills the views through the other layouts. The order matters, as the
 * later steps read the top bar reference and the list of views that the earlier ones set. Position
 * in the panel's lists is the tab number, so views, buttons and pictures have to be added in the
 * same order.
 */
#include "camp/manage/CampManageLayout.h"

#include <string>
#include <utility>

#include "camp/book/BookLayout.h"
#include "camp/buildings/BuildingsLayout.h"
#include "camp/dispatch/DispatchLayout.h"
#include "camp/manage/CampManageResource.h"
#include "camp/manage/CtrCampManages.h"
#include "camp/manage/CtrCampTopbar.h"
#include "camp/manage/ResourceOverviewLayout.h"
#include "camp/survivors/SurvivorsLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;

constexpr int kTabCount = 4;
constexpr int kTitleCount = 6;
// The position is the tab number: BuildPanel fills view 0 with the camp, 1 with the survivors, 2
// with the book and 3 with the dispatch board.
constexpr const char* kTabViews[kTabCount] = {"panelCamp", "panelSurvivor", "panelBook", "panelDispatch"};

// Hands the object back so that hiding fits into the assignment that stores it.
platform::GameObject& Hidden(platform::GameObject& object) {
    object.SetActive(false);
    return object;
}

// A counter with its add button beside it, when the counter has one.
platform::Text& Counter(std::string name, platform::GameObject& group, float x) {
    return L::Text(std::move(name), group, {120.f, 40.f}, {x, 0.f});
}

platform::Button& AddButton(std::string name, platform::GameObject& group, float x, camp::CtrCampTopbar& bar,
                            void (camp::CtrCampTopbar::*click)()) {
    // The button stands 80 to the right of its counter's x: the bullet counter at -240 has its
    // button at -160.
    return L::Bind(L::Button(std::move(name), group, {40.f, 40.f}, {x + 80.f, 0.f}), bar, click);
}

// Group 0 holds bullets, wood and barbed wire; group 3 the caps and the survivors over their slots; groups
// 4, 5 and 6 experience, parts and serum; groups 1 and 2 are empty. So each mode shows what its view spends.
void BuildValueGroups(platform::GameObject& root, camp::CtrCampTopbar& bar) {
    using B = camp::CtrCampTopbar;
    std::vector<platform::GameObject*> groups;
    for (int group = 0; group < 7; ++group) {
        // Each group lies 100 further right than the one before: group 0 at x 200, group 3 at 500,
        // group 6 at 800.
        platform::GameObject& object =
            L::Group("valuGroup" + std::to_string(group), root, {600.f, 60.f}, {200.f + 100.f * group, 0.f});
        bar.valuGroups.emplace_back(object);
        groups.push_back(&object);
    }
    platform::GameObject& spend = *groups[0];
    bar.textBullet = Counter("textBullet", spend, -240.f);
    bar.btnAddBulletStore = AddButton("btnAddBulletStore", spend, -240.f, bar, &B::ClickStoreBullet);
    bar.textWood = Counter("textWood", spend, -40.f);
    bar.btnAddWoodStore = AddButton("btnAddWoodStore", spend, -40.f, bar, &B::ClickStoreItem);
    bar.textFence = Counter("textFence", spend, 160.f);
    bar.btnAddFenceStore = AddButton("btnAddFenceStore", spend, 160.f, bar, &B::ClickStoreItem);

    platform::GameObject& caps = *groups[3];
    bar.textCap = Counter("textCap", caps, -200.f);
    bar.btnAddCapStore = AddButton("btnAddCapStore", caps, -200.f, bar, &B::ClickStoreItem);
    bar.textCountPlayer = L::Text("textCountPlayer", caps, {60.f, 40.f}, {40.f, 0.f});
    L::Text("textSlash", caps, {20.f, 40.f}, {80.f, 0.f}, "/");
    bar.textCountPlayerSlot = L::Text("textCountPlayerSlot", caps, {60.f, 40.f}, {120.f, 0.f});

    bar.textExp = Counter("textExp", *groups[4], 0.f);
    bar.textNut = Counter("textNut", *groups[5], 0.f);
    bar.textSerum = Counter("textSerum", *groups[6], 0.f);
}

void BuildTopBar(platform::GameObject& root, camp::CtrCampManages& panel) {
    platform::GameObject& object = L::Group("CtrCampTopbar", root, {1920.f, 120.f}, {0.f, 480.f});
    // The bar component comes before the value groups, since their add buttons bind their clicks
    // to it.
    camp::CtrCampTopbar& bar = object.AddComponent<camp::CtrCampTopbar>();
    BuildValueGroups(object, bar);
    bar.emptySpace = L::Group("emptySpace", object, {200.f, 60.f}, {100.f, 0.f});
    for (int title = 0; title < kTitleCount; ++title) {
        bar.textTitles.emplace_back(
            L::Text("textTitle" + std::to_string(title), object, {300.f, 60.f}, {-600.f, 0.f}).gameObject());
    }
    // Shares its place with the two back buttons below, which start hidden.
    bar.buttonBackHome = L::Bind(L::Button("buttonBackHome", object, {100.f, 100.f}, {-880.f, 0.f}), bar,
                                 &camp::CtrCampTopbar::ClickBackHome)
                             .gameObject();
    // The two back buttons belong to the survivor and dispatch tabs, which bind them.
    bar.buttonBackSuvivor =
        Hidden(L::Button("buttonBackSuvivor", object, {100.f, 100.f}, {-880.f, 0.f}).gameObject());
    bar.buttonBackDispatch =
        Hidden(L::Button("buttonBackDispatch", object, {100.f, 100.f}, {-880.f, 0.f}).gameObject());
    // BuildPanel dereferences this reference for the survivor and dispatch tabs, so it has to be
    // set here, before they are built.
    panel._CtrCampTopbar = bar;
    // The tutorial's close hand points at the bar and presses its home button.
    panel.ctrCampTopbar = bar;
}

void BuildTabs(platform::GameObject& root, camp::CtrCampManages& panel) {
    platform::GameObject& views = L::Group("views", root, {1920.f, 900.f}, {0.f, -60.f});
    platform::GameObject& tabs = L::Group("tabs", root, {1920.f, 100.f}, {0.f, -480.f});
    for (int tab = 0; tab < kTabCount; ++tab) {
        panel.panels.emplace_back(L::Group(kTabViews[tab], views, {1920.f, 900.f}));
        // The four buttons stand 300 apart, at x -450, -150, 150 and 450.
        platform::Button& button = L::Button("btnTab" + std::to_string(tab), tabs, {300.f, 100.f},
                                             {-450.f + 300.f * static_cast<float>(tab), 0.f});
        button.onClick.AddListener([ref = platform::Ref<camp::CtrCampManages>(panel), tab] {
            if (camp::CtrCampManages* live = ref.get()) {
                live->SeletTap(tab);
            }
        });
        panel.tapImage.emplace_back(*button.gameObject().GetComponent<platform::Image>());
        // Tab 2, for example, gets camp_tab_2 while unselected and camp_tab_2_on while selected.
        panel.tapDefault.push_back(platform::Sprite{"camp_tab_" + std::to_string(tab)});
        panel.tapActvie.push_back(platform::Sprite{"camp_tab_" + std::to_string(tab) + "_on"});
    }
}

}  // namespace

void CampManageLayout::Register(platform::TemplateRegistry& templates) {
    // Only the builder's address is handed over here; the tree is made when the builder is called.
    templates.Register(std::string(camp::CtrCampManages::kTemplate), &BuildPanel);
    ResourceOverviewLayout::Register(templates);
    camp::SurvivorsLayout::Register(templates);
    camp::BookLayout::Register(templates);
    camp::DispatchLayout::Register(templates);
}

void CampManageLayout::BuildPanel(platform::GameObject& root) {
    root.transform().sizeDelta(L::kCover);
    camp::CtrCampManages& panel = root.AddComponent<camp::CtrCampManages>();
    BuildTopBar(root, panel);
    BuildTabs(root, panel);
    // The resources view hangs on the root, not on the camp tab's view, and is built first because
    // the summary takes it as an argument.
    CampManageResource& resources = ResourceOverviewLayout::BuildResourcesView(root);
    ResourceOverviewLayout::BuildSummary(*panel.panels[0], resources);
    camp::BuildingsLayout::BuildCampRows(*panel.panels[0]);
    camp::SurvivorsLayout::BuildTab(*panel.panels[1], panel, *panel._CtrCampTopbar);
    camp::BookLayout::BuildTab(*panel.panels[2]);
    // The tab strip is looked up by name, so "tabs" has to match the name given in BuildTabs.
    camp::DispatchLayout::BuildBoard(*panel.panels[3], root.FindChild("tabs"), *panel._CtrCampTopbar);
    // Made hidden: its first showing puts it in its first state.
    root.SetActive(false);
}
