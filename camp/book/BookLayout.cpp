/*
 * Builds the book tab's object tree in code and wires its components together. BuildTab puts the
 * page list on the view, then adds the milestone bar, the content that will hold the pages and the
 * hidden survivor sheet. Pages are not made here: Register stores BuildItem under a key, the list
 * is given the same key, and each instantiation by the list runs BuildItem on a new root. The
 * builders store references to the objects they make in the components' fields, which the
 * components later use to show their data.
 */
#include "camp/book/BookLayout.h"

#include <string>

#include "camp/book/CtrBookList.h"
#include "camp/book/PanelBook_Item.h"
#include "camp/book/PanelBook_PlayerInfo.h"
#include "camp/book/PanelPlayerBookInfo.h"
#include "camp/rules/BookRules.h"
#include "camp/widgets/CampWidgetTemplates.h"
#include "camp/widgets/SurvivorSheetLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

using L = ScreenLayout;

// Cards are 200 wide and placed 210 apart, which leaves a gap of 10 between neighbours.
constexpr platform::Vector2 kCardSize{200.f, 280.f};

// Returns the same object, so a build call can be wrapped in place and children still added to the
// result.
platform::GameObject& Hidden(platform::GameObject& object) {
    object.SetActive(false);
    return object;
}

// The place sets the card's position: place 0 is at x = -450, place 1 at -240, place 2 at -30 and
// place 3 at 180.
void BuildCard(platform::GameObject& root, PanelBook_Item& item, int place) {
    const float x = -450.f + 210.f * static_cast<float>(place);
    platform::GameObject& card =
        L::Group("CtrPlayerCard" + std::to_string(place), root, kCardSize, {x, 20.f});
    CampWidgetTemplates::BuildPlayerCard(card);
    card.AddComponent<platform::CanvasGroup>();
    // Cards must be added in place order, since the page looks them up by index: ctrPlayerCards[2]
    // has to be the card whose click reports place 2.
    item.ctrPlayerCards.emplace_back(*card.GetComponent<::CtrPlayerCard>());
    L::Button("buttonCard", card, kCardSize)
        .onClick.AddListener([ref = platform::Ref<PanelBook_Item>(item), place] {
            // The listener holds a reference that is resolved at each click, so a click does
            // nothing once the page is gone.
            if (PanelBook_Item* live = ref.get()) {
                live->ClickPlayerCard(place);
            }
        });
}

// The three looks of the reward share one spot, and PanelBook_Item::ShowState later leaves just
// one of them visible. Until the page gets its data, the active and inactive looks are both
// switched on.
void BuildRewards(platform::GameObject& root, PanelBook_Item& item) {
    platform::Button& active = L::Button("objReward_Active", root, {200.f, 90.f}, {560.f, 0.f});
    L::Bind(active, item, &PanelBook_Item::ClickReward);
    item.objReward_Active = active.gameObject();
    item.textRewardCount = L::Text("textRewardCount", active.gameObject(), {120.f, 40.f}, {20.f, 0.f});
    platform::GameObject& inactive =
        L::Image("objReward_Deactive", root, {200.f, 90.f}, {560.f, 0.f}).gameObject();
    item.objReward_Deactive = inactive;
    item.textRewardCount_Deactive = L::Text("textRewardCount_Deactive", inactive, {120.f, 40.f}, {20.f, 0.f});
    platform::GameObject& wait =
        Hidden(L::Image("objReward_Wait", root, {200.f, 90.f}, {560.f, 0.f}).gameObject());
    item.objReward_Wait = wait;
    item.paramWaitTime = L::LocalizedText("paramWaitTime", wait, {200.f, 40.f}, {0.f, 0.f},
                                          std::string(BookLayout::kWaitTimeTerm));
}

void BuildList(platform::GameObject& view, CtrBookList& list) {
    platform::GameObject& content = L::Group("content", view, {1500.f, 700.f}, {0.f, -80.f});
    list.tfContent = content;
    list.objPrefab = platform::TemplateRef{std::string(BookLayout::kItemTemplate)};
}

void BuildMilestone(platform::GameObject& view) {
    platform::GameObject& root = L::Group("PanelPlayerBookInfo", view, {1500.f, 140.f}, {0.f, 360.f});
    PanelPlayerBookInfo& bar = root.AddComponent<PanelPlayerBookInfo>();
    bar.sliderPlayerCount =
        L::Group("sliderPlayerCount", root, {1000.f, 30.f}).AddComponent<platform::Slider>();
    bar.textPlayerCount = L::Text("textPlayerCount", root, {80.f, 40.f}, {-640.f, 0.f});
    bar.textPlayerTotalCount = L::Text("textPlayerTotalCount", root, {80.f, 40.f}, {-560.f, 0.f});
    bar.textRate = L::Text("textRate", root, {120.f, 40.f}, {560.f, 40.f});
    // Marker 0 stands at x = -450 and reads "10%", and each next one is 100 further right and 10%
    // higher, up to "100%" at 450.
    for (std::size_t marker = 0; marker < BookRules::kMarkers; ++marker) {
        const float x = -450.f + 100.f * static_cast<float>(marker);
        bar.textPercents.emplace_back(L::Text("textPercent" + std::to_string(marker), root, {80.f, 30.f},
                                              {x, -40.f}, std::to_string((marker + 1) * 10) + "%"));
    }
    bar.paramRewardPlayerCount = L::LocalizedText("paramRewardPlayerCount", root, {300.f, 40.f},
                                                  {560.f, -40.f}, std::string(BookLayout::kMilestoneTerm));
    platform::Button& claim = L::Button("objReward_Active", root, {200.f, 80.f}, {640.f, 0.f});
    L::Bind(claim, bar, &PanelPlayerBookInfo::ClickReward);
    bar.objReward_Active = claim.gameObject();
    bar.objReward_Deactive = L::Image("objReward_Deactive", root, {200.f, 80.f}, {640.f, 0.f}).gameObject();
}

void BuildSheet(platform::GameObject& view, CtrBookList& list) {
    platform::GameObject& root = Hidden(L::Group("PanelBook_PlayerInfo", view, {1200.f, 800.f}));
    PanelBook_PlayerInfo& sheet = root.AddComponent<PanelBook_PlayerInfo>();
    // The list keeps the hidden sheet's reference because a card click reaches the sheet through
    // the list, which activates it and then fills it.
    list.ctrPlayerInfo = sheet;
    SurvivorSheetLayout::Build(root, sheet, BookLayout::kSkillRows);
    sheet.text_Damage = SurvivorSheetLayout::StatLine("text_Damage", root, -1, "공격력");
    L::Bind(L::Button("buttonClose", root, {80.f, 80.f}, {560.f, 360.f}), sheet,
            &PanelBook_PlayerInfo::ClickClose);
}

}  // namespace

void BookLayout::Register(platform::TemplateRegistry& templates) {
    templates.Register(std::string(kItemTemplate), &BuildItem);
}

// The list component comes first because BuildList and BuildSheet write their references into it.
void BookLayout::BuildTab(platform::GameObject& view) {
    CtrBookList& list = view.AddComponent<CtrBookList>();
    BuildMilestone(view);
    BuildList(view, list);
    BuildSheet(view, list);
}

// Runs on the root of a new page. Counts and reward texts stay without data until the list calls
// SetData with a table row.
void BookLayout::BuildItem(platform::GameObject& root) {
    root.transform().sizeDelta({1500.f, 320.f});
    PanelBook_Item& item = root.AddComponent<PanelBook_Item>();
    for (std::size_t place = 0; place < BookRules::kPlaces; ++place) {
        BuildCard(root, item, static_cast<int>(place));
    }
    item.textCount = L::Text("textCount", root, {60.f, 40.f}, {380.f, 100.f});
    L::Text("textSlash", root, {20.f, 40.f}, {420.f, 100.f}, "/");
    item.textTotalCount = L::Text("textTotalCount", root, {60.f, 40.f}, {460.f, 100.f});
    BuildRewards(root, item);
}

}  // namespace camp
