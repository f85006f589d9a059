#include "camp/book/BookLayout.h"

#include <string>

#include "camp/book/CtrBookList.h"
#include "camp/book/PanelBook_Item.h"
#include "camp/book/PanelBook_PlayerInfo.h"
#include "camp/book/PanelPlayerBookInfo.h"
#include "camp/rules/BookRules.h"
#include "camp/widgets/CampWidgetTemplates.h"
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

constexpr platform::Vector2 kCardSize{200.f, 280.f};

platform::GameObject& Hidden(platform::GameObject& object) {
    object.SetActive(false);
    return object;
}

void BuildCard(platform::GameObject& root, PanelBook_Item& item, int place) {
    const float x = -450.f + 210.f * static_cast<float>(place);
    platform::GameObject& card =
        L::Group("CtrPlayerCard" + std::to_string(place), root, kCardSize, {x, 20.f});
    CampWidgetTemplates::BuildPlayerCard(card);
    card.AddComponent<platform::CanvasGroup>();
    item.ctrPlayerCards.emplace_back(*card.GetComponent<::CtrPlayerCard>());
    L::Button("buttonCard", card, kCardSize)
        .onClick.AddListener([ref = platform::Ref<PanelBook_Item>(item), place] {
            if (PanelBook_Item* live = ref.get()) {
                live->ClickPlayerCard(place);
            }
        });
}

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

platform::Text& StatLine(const char* name, platform::GameObject& root, int line, const char* caption) {
    const float y = 250.f - 50.f * static_cast<float>(line);
    L::LocalizedText(std::string(name) + "_caption", root, {200.f, 40.f}, {-250.f, y}, caption);
    return L::Text(name, root, {400.f, 40.f}, {100.f, y});
}

void BuildSheet(platform::GameObject& view, CtrBookList& list) {
    platform::GameObject& root = Hidden(L::Group("PanelBook_PlayerInfo", view, {1200.f, 800.f}));
    PanelBook_PlayerInfo& sheet = root.AddComponent<PanelBook_PlayerInfo>();
    list.ctrPlayerInfo = sheet;
    platform::GameObject& card = L::Group("CtrPlayerCard", root, {260.f, 360.f}, {-420.f, 100.f});
    CampWidgetTemplates::BuildPlayerCard(card);
    sheet.ctrPlayerCard = *card.GetComponent<::CtrPlayerCard>();
    sheet.text_velkrastDamage = StatLine("text_velkrastDamage", root, 0, "헤드샷 데미지");
    sheet.text_penetrationRate = StatLine("text_penetrationRate", root, 1, "관통력");
    sheet.text_attackDelay = StatLine("text_attackDelay", root, 2, "공격 속도");
    sheet.text_burstNum = StatLine("text_burstNum", root, 3, "연사");
    sheet.text_magazine = StatLine("text_magazine", root, 4, "탄창");
    sheet.text_reload = StatLine("text_reload", root, 5, "재장전");
    sheet.text_moveSpeed = StatLine("text_moveSpeed", root, 6, "이동 속도");
    sheet.text_Damage = StatLine("text_Damage", root, 7, "공격력");
    sheet.text_moaClick = L::Text("text_moaClick", root, {400.f, 40.f}, {100.f, -150.f});
    sheet.text_Display_moa =
        L::LocalizedText("text_Display_moa", root, {200.f, 40.f}, {-250.f, -150.f}, "반동");
    for (int k = 0; k < BookLayout::kSkillRows; ++k) {
        const float y = -210.f - 60.f * static_cast<float>(k);
        platform::GameObject& row =
            Hidden(L::Group("skillRow" + std::to_string(k), root, {900.f, 56.f}, {0.f, y}));
        sheet.text_SkillTargets.emplace_back(L::Text("text_SkillTarget", row, {200.f, 40.f}, {-350.f, 0.f}));
        sheet.text_Skills.emplace_back(L::LocalizedText("text_Skill", row, {650.f, 40.f}, {100.f, 0.f}, ""));
    }
    L::Bind(L::Button("buttonClose", root, {80.f, 80.f}, {560.f, 360.f}), sheet,
            &PanelBook_PlayerInfo::ClickClose);
}

}  // namespace

void BookLayout::Register(platform::TemplateRegistry& templates) {
    templates.Register(std::string(kItemTemplate), &BuildItem);
}

void BookLayout::BuildTab(platform::GameObject& view) {
    CtrBookList& list = view.AddComponent<CtrBookList>();
    BuildMilestone(view);
    BuildList(view, list);
    BuildSheet(view, list);
}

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
