/*
 * Supplies the builders of the survivor widgets and files them under their template keys. Each
 * builder receives a root object, adds the widget's component to it, creates the child parts and
 * stores references to them in the component's fields. The card contains a figure, which it builds
 * by calling BuildPlayerUI directly. The skill lists and their rows come from two function
 * templates, one instantiation per component type, and a list holds just the keys of its row
 * templates, not rows.
 */
#include "camp/widgets/CampWidgetTemplates.h"

#include <algorithm>
#include <array>
#include <string>

#include "camp/widgets/CtrPlayerCard.h"
#include "camp/widgets/CtrPlayerCard_Info_Upgrade.h"
#include "camp/widgets/CtrPlayerDetail_Skill.h"
#include "camp/widgets/CtrPlayerDetail_Skill_Item.h"
#include "camp/widgets/CtrPlayerUI.h"
#include "camp/widgets/InfoPopupLayout.h"
#include "camp/widgets/PanelPlayerDetail_Skill.h"
#include "camp/widgets/PanelPlayerDetail_Skill_Item.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationContent.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "tables/character.h"

namespace {

using platform::UiBuilder;

// Tier pictures are numbered from 1 and weapon pictures from 0, as the Pictures calls in
// BuildPlayerCard show.
constexpr int kTierCount = 5;
constexpr int kWeaponTypeCount = 4;

// The picture numbered n ends up at index n - first: "survivor_rank_" with first 1 and count 5
// gives survivor_rank_1 at index 0 and survivor_rank_5 at index 4. A count of zero gives an empty
// list.
std::vector<platform::Sprite> Pictures(const std::string& prefix, int first, int count) {
    std::vector<platform::Sprite> pictures;
    for (int n = first; n < first + count; ++n) {
        pictures.push_back(platform::Sprite{prefix + std::to_string(n)});
    }
    return pictures;
}

// One picture per still-picture index of the character table.
int StillPictureCount() {
    // The result is the highest index plus one, not the number of rows: indexes 0, 2 and 6 give 7,
    // and rows sharing an index add nothing. An empty table gives 0.
    int count = 0;
    for (const characterRow& row : character::Instance().Rows) {
        count = std::max(count, row._skin_index + 1);
    }
    return count;
}

// The figure's skeleton data and its two looping idle clips, which carry no events.
constexpr const char* kFigureData = "Player";
constexpr float kIdleSeconds = 1.f;

// The idle clips, registered once per engine, before the first figure plays one.
void RegisterIdleClips() {
    platform::AnimationContent& content = platform::Engine::Current().System<platform::AnimationContent>();
    for (const std::string_view idle : {CtrPlayerUI::kIdlePistol, CtrPlayerUI::kIdle}) {
        // Looked up first because this runs for each figure built, while a clip needs registering
        // just once.
        if (!content.Find(idle, kFigureData)) {
            content.Register(idle, kIdleSeconds, kFigureData);
        }
    }
}

// The upper and lower halves have the same size, place and skeleton data, so they lie over each
// other and differ here in name alone.
platform::SkeletonAnimation& FigureHalf(std::string name, platform::GameObject& root) {
    platform::SkeletonAnimation& half =
        UiBuilder::Child(std::move(name), root, {240.f, 320.f}).AddComponent<platform::SkeletonAnimation>();
    half.skeletonDataName = kFigureData;
    return half;
}

// The parts both row kinds share: title, target caption and description; the overlay for a normal row.
template <class Item>
void BuildSkillItem(platform::GameObject& root, bool withOverlay) {
    // Works for both row types because they use the same field names; renaming a field in one of
    // them breaks this template.
    root.transform().sizeDelta({640.f, 120.f});
    Item& item = root.AddComponent<Item>();
    item.textTitle = UiBuilder::Widget<platform::Text>("textTitle", root, {140.f, 40.f}, {-240.f, 30.f});
    item.textTarget = UiBuilder::Widget<platform::Text>("textTarget", root, {140.f, 40.f}, {-240.f, -20.f});
    platform::Text& desc = UiBuilder::Widget<platform::Text>("textDesc", root, {460.f, 100.f}, {80.f, 0.f});
    item.textDesc = desc.gameObject().AddComponent<platform::LocalizedText>();
    // Rows built without the overlay leave objDisalbe unset, so code that uses it must allow for
    // an empty reference. The overlay is black at 60 percent, covers the full row and is left
    // active here.
    if (withOverlay) {
        platform::Image& overlay = UiBuilder::Widget<platform::Image>("objDisalbe", root, {640.f, 120.f});
        overlay.color(platform::Color{0.f, 0.f, 0.f, 0.6f});
        item.objDisalbe = overlay.gameObject();
    }
}

// Rows are named by key and looked up later, so the two row templates must be registered by the
// time the list creates its first row, not when the list is built.
template <class List>
void BuildSkillList(platform::GameObject& root, std::string_view item, std::string_view special) {
    root.transform().sizeDelta({660.f, 520.f});
    List& list = root.AddComponent<List>();
    list.transformContents = UiBuilder::Child("contents", root, {640.f, 500.f});
    list.itemTemplate = platform::TemplateRef{std::string(item)};
    list.specialItemTemplate = platform::TemplateRef{std::string(special)};
}

}  // namespace

void CampWidgetTemplates::Register(platform::TemplateRegistry& templates) {
    InfoPopupLayout::Register(templates);
    templates.Register(std::string(ICtrPlayerCard::kTemplate), &BuildPlayerCard);
    templates.Register(std::string(ICtrPlayerUI::kTemplate), &BuildPlayerUI);
    templates.Register(std::string(kInfoUpgrade), &BuildInfoUpgrade);
    // The registry passes a builder nothing but the root, so the lambda supplies the component
    // type and the row keys.
    templates.Register(std::string(kDetailSkill), [](platform::GameObject& root) {
        BuildSkillList<CtrPlayerDetail_Skill>(root, kDetailSkillItem, kDetailSkillItemSpecial);
    });
    templates.Register(std::string(kDetailSkillItem), [](platform::GameObject& root) {
        BuildSkillItem<CtrPlayerDetail_Skill_Item>(root, true);
    });
    // The special row differs from the normal one only in having no overlay.
    templates.Register(std::string(kDetailSkillItemSpecial), [](platform::GameObject& root) {
        BuildSkillItem<CtrPlayerDetail_Skill_Item>(root, false);
    });
    templates.Register(std::string(kPanelSkill), [](platform::GameObject& root) {
        BuildSkillList<PanelPlayerDetail_Skill>(root, kPanelSkillItem, kPanelSkillItemSpecial);
    });
    templates.Register(std::string(kPanelSkillItem), [](platform::GameObject& root) {
        BuildSkillItem<PanelPlayerDetail_Skill_Item>(root, true);
    });
    templates.Register(std::string(kPanelSkillItemSpecial), [](platform::GameObject& root) {
        BuildSkillItem<PanelPlayerDetail_Skill_Item>(root, false);
    });
}

// Expects a root without a CtrPlayerCard, since it adds one. It is public so that other layouts
// can build a card in place.
void CampWidgetTemplates::BuildPlayerCard(platform::GameObject& root) {
    root.transform().sizeDelta({260.f, 360.f});
    CtrPlayerCard& card = root.AddComponent<CtrPlayerCard>();
    card.imgBG = UiBuilder::Widget<platform::Image>("imgBG", root, {260.f, 360.f});
    platform::GameObject& figure = UiBuilder::Child("ctrPlayerUI", root, {240.f, 320.f}, {0.f, 10.f});
    // Must run before the lookup on the next line, as it adds the CtrPlayerUI component.
    BuildPlayerUI(figure);
    card.ctrPlayerUI = figure.GetComponent<CtrPlayerUI>();
    card.imgRank = UiBuilder::Widget<platform::Image>("imgRank", root, {48.f, 48.f}, {-100.f, 150.f});
    card.imgWeapon = UiBuilder::Widget<platform::Image>("imgWeapon", root, {48.f, 48.f}, {100.f, 150.f});
    card.textPlayerName =
        UiBuilder::Widget<platform::Text>("textPlayerName", root, {240.f, 40.f}, {0.f, -120.f});
    card.textDamage = UiBuilder::Widget<platform::Text>("textDamage", root, {240.f, 36.f}, {0.f, -160.f});
    platform::GameObject& stars = UiBuilder::Child("stars", root, {200.f, 32.f}, {0.f, -86.f});
    for (int k = 0; k < kStarCount; ++k) {
        // Star 0 sits at x = -80 and star 4 at x = 80, which centres the five with gaps of 8. They
        // are stored from left to right, and the card lights them by index.
        platform::Image& star = UiBuilder::Widget<platform::Image>("imgStar" + std::to_string(k), stars,
                                                                   {32.f, 32.f}, {-80.f + 40.f * k, 0.f});
        star.sprite("survivor_star");
        card.imgStars.push_back(star);
    }
    // Starting at 1 puts tier 1 at index 0, where the card's TierIndex looks for it. The weapon
    // list starts at 0 because the card uses the weapon type as the index unchanged.
    card.spriteBGs = Pictures("survivor_card_bg_", 1, kTierCount);
    card.spriteRanks = Pictures("survivor_rank_", 1, kTierCount);
    card.spriteWeapons = Pictures("survivor_weapon_", 0, kWeaponTypeCount);
}

// The still picture sits on the root itself and takes no touches; the two skeleton halves are its
// children.
void CampWidgetTemplates::BuildPlayerUI(platform::GameObject& root) {
    platform::Image& picture = root.AddComponent<platform::Image>();
    picture.raycastTarget(false);
    CtrPlayerUI& figure = root.AddComponent<CtrPlayerUI>();
    figure.imgPlayer = picture;
    RegisterIdleClips();
    figure.upper = FigureHalf("upper", root);
    figure.lower = FigureHalf("lower", root);
    // Sized from the character table, so the highest picture index there still has an entry.
    figure.spritePlayer = Pictures("survivor_image_", 0, StillPictureCount());
}

void CampWidgetTemplates::BuildInfoUpgrade(platform::GameObject& root) {
    root.transform().sizeDelta({520.f, 300.f});
    CtrPlayerCard_Info_Upgrade& block = root.AddComponent<CtrPlayerCard_Info_Upgrade>();
    // Labels and values are paired by position: entry 0 puts textInfo01 beside textPlayerMaxLevel.
    // The loop counts by labels, so a new row needs an entry in both arrays.
    const std::array<platform::Ref<platform::LocalizedText>*, 6> labels = {
        &block.textInfo01, &block.textInfo02, &block.textInfo03,
        &block.textInfo04, &block.textInfo05, &block.textInfo06};
    const std::array<platform::Ref<platform::Text>*, 6> values = {
        &block.textPlayerMaxLevel, &block.textSkillEffect, &block.textAddPart,
        &block.textSlotCount,      &block.textWasteFood,   &block.textWasteWater};
    for (std::size_t row = 0; row < labels.size(); ++row) {
        const std::string number = "0" + std::to_string(row + 1);
        // Row 0 is at y = 125 and row 5 at y = -125, so six rows of height 40 fit the block's 300.
        const float y = 125.f - 50.f * static_cast<float>(row);
        platform::Text& label =
            UiBuilder::Widget<platform::Text>("textInfo" + number, root, {320.f, 40.f}, {-90.f, y});
        *labels[row] = label.gameObject().AddComponent<platform::LocalizedText>();
        *values[row] = UiBuilder::Widget<platform::Text>("value" + number, root, {160.f, 40.f}, {170.f, y});
    }
}
