/*
 * Builds the result scene and its panels in code and registers the builders with the engine. Build
 * creates a canvas with the victory, failure and find-player panels, hides them and hands them to
 * CtrSearchResult. The helpers create the objects, wire the buttons to panel methods and store
 * references in the panel's fields, which the panel's own code later relies on. The time-out panel
 * is a template instead, filled by the same FillFailPanel as the failure panel.
 */
#include "battle/result/ResultScenes.h"

#include <string>
#include <utility>

#include "battle/game/CtrGame.h"
#include "battle/result/CtrSearchResult.h"
#include "battle/result/CtrSuffleBox.h"
#include "battle/result/ItemBox.h"
#include "battle/result/ObjRewardInfoEnd.h"
#include "battle/result/PanelFindPlayer.h"
#include "battle/result/PanelSearchFail.h"
#include "battle/result/PanelSearchVictory.h"
#include "battle/result/TimedGift.h"
#include "game_state/loading/LoadingProgress.h"
#include "game_state/screens/ICtrPlayerCard.h"
#include "game_state/screens/SurvivorWidgetStandIns.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace {

using platform::UiBuilder;
using platform::Vector2;

// The item ids the tables name, for the box row's pictures.
constexpr int32_t kItemIds[] = {101, 102, 103, 104, 105, 106, 107, 108, 201, 202,
                                203, 204, 205, 206, 207, 208, 301, 401, 402, 403};
// Shared by the two count layouts and the closing block; the victory intro waits once per row, so
// more rows also make it longer.
constexpr int32_t kRowCount = 3;
constexpr float kBoxSpacing = 150.f;
// Where the parts sit on the panel: the banner on top, the counts and their buttons under it, the box
// row below, home in the corner.
constexpr Vector2 kBannerAt{0.f, 300.f};
constexpr Vector2 kInfoAt{0.f, 150.f};
// Centres the boxes: seven at a spacing of 150 span 0 to 900 inside the row, which this offset
// turns into -450 to 450. A change of spacing or box count needs a new offset.
constexpr Vector2 kRowAt{-450.f, -150.f};
constexpr Vector2 kHomeAt{500.f, -300.f};

template <class P>
platform::GameObject& PanelButton(const char* name, platform::GameObject& parent, Vector2 at, P& panel,
                                  void (P::*call)()) {
    platform::GameObject& object = UiBuilder::Child(name, parent, Vector2{200.f, 80.f}, at);
    // The button needs a graphic that takes touches, so this image keeps its raycast target,
    // unlike those made by Decor.
    object.AddComponent<platform::Image>();
    // The listener stores a Ref and a member pointer, so a press that arrives after the panel is
    // destroyed does nothing.
    object.AddComponent<platform::Button>().onClick.AddListener([owner = platform::Ref<P>(panel), call] {
        if (P* live = owner.get()) {
            (live->*call)();
        }
    });
    return object;
}

// Pictures and labels that take no touch, so the buttons under them do.
template <class W>
W& Decor(const char* name, platform::GameObject& parent, Vector2 size, Vector2 at = {}) {
    W& widget = UiBuilder::Widget<W>(name, parent, size, at);
    widget.raycastTarget(false);
    return widget;
}

platform::Text& Label(const char* name, platform::GameObject& parent, Vector2 at) {
    return Decor<platform::Text>(name, parent, Vector2{120.f, 40.f}, at);
}

// One layout of counts: the normal one or the gift one, each with its rows that slide in.
platform::GameObject& BuildLayout(const char* name, platform::GameObject& parent,
                                  std::vector<platform::Ref<platform::GameObject>>& rows) {
    platform::GameObject& layout = UiBuilder::Child(name, parent, Vector2{600.f, 300.f}, kInfoAt);
    // Not optional: BuildClosing fetches this component from both layouts and dereferences it
    // without a check.
    layout.AddComponent<platform::CanvasGroup>();
    for (int32_t i = 0; i < kRowCount; ++i) {
        // The rows are appended to the panel's own list, whose order is the order in which Awake
        // shifts them and the intro slides them in.
        rows.emplace_back(UiBuilder::Child("Row_" + std::to_string(i), layout, Vector2{600.f, 80.f}));
    }
    return layout;
}

ItemBox& BuildBox(int32_t index, platform::GameObject& row, CtrSuffleBox& shuffle,
                  PanelSearchVictory& panel) {
    // The place follows from the index alone: box 3 sits at x = 450 within the row.
    platform::GameObject& object =
        UiBuilder::Child("ItemBox_" + std::to_string(index), row, Vector2{140.f, 140.f},
                         Vector2{kBoxSpacing * static_cast<float>(index), 0.f});
    ItemBox& box = object.AddComponent<ItemBox>();
    platform::GameObject& anim = UiBuilder::Child("Box", object, Vector2{140.f, 140.f});
    // Animator, image and button sit together on this child, apart from the item pictures, which
    // have holders of their own under the box.
    box.boxAnim = anim.AddComponent<platform::Animator>();
    anim.AddComponent<platform::Image>();
    platform::Button& click = anim.AddComponent<platform::Button>();
    // Starts locked, so a press cannot open a box before its contents have been set and shown.
    click.interactable(false);
    click.onClick.AddListener([owner = platform::Ref<ItemBox>(box)] {
        if (ItemBox* live = owner.get()) {
            live->OpenBox();
        }
    });
    box.imageBoxGlow = Decor<platform::Image>("Glow", object, Vector2{160.f, 160.f});
    box.imageBoxGlowBlue = Decor<platform::Image>("GlowBlue", object, Vector2{160.f, 160.f});
    box.boxitemTransform = UiBuilder::Child("ItemHolder", object, Vector2{100.f, 100.f});
    platform::GameObject& group = UiBuilder::Child("ItemGroup", object, Vector2{100.f, 100.f});
    box.itemGroup = group;
    box.imageItemBackGlow = Decor<platform::Image>("BackGlow", group, Vector2{120.f, 120.f});
    box.itemImage = Decor<platform::Image>("Item", group, Vector2{100.f, 100.f});
    box.textTitle = Decor<platform::Text>("Title", group, Vector2{140.f, 30.f});
    platform::GameObject& boom = UiBuilder::Child("FxBoom", object, Vector2{});
    // The two effects start inactive, so neither is visible on a closed box.
    boom.SetActive(false);
    box.fxBoom = boom;
    platform::GameObject& boomGun = UiBuilder::Child("FxBoomGun", object, Vector2{});
    boomGun.SetActive(false);
    box.fxBoomGun = boomGun;
    // The box gets its way back to both the row and the panel, since opening it concerns the row's
    // state and the panel's counters.
    box._CtrSuffleBox = shuffle;
    box.panelSearchVictory = panel;
    return box;
}

void BuildBoxRow(platform::GameObject& parent, PanelSearchVictory& panel) {
    platform::GameObject& row = UiBuilder::Child("RewardObjects", parent, Vector2{1000.f, 200.f}, kRowAt);
    // Stays hidden until the victory intro switches rewardObjects on, just before it fills the
    // boxes.
    row.SetActive(false);
    panel.rewardObjects = row;
    CtrSuffleBox& shuffle = row.AddComponent<CtrSuffleBox>();
    // The two picture lists run in parallel and in the order of kItemIds: id 101 yields item_101
    // and item_glow_101 at index 0 of each. A new id has to be added in the place where its lookup
    // expects it.
    for (const int32_t id : kItemIds) {
        shuffle.spriteItems.push_back("item_" + std::to_string(id));
        shuffle.spriteBlueGlow.push_back("item_glow_" + std::to_string(id));
    }
    shuffle.isAnim = true;
    // Uses the panel's own constant, because the loot loops fill up to kBoxCount and PlaceInBox
    // addresses itemBox by position; fewer boxes here would be logged there as missing.
    for (std::size_t i = 0; i < PanelSearchVictory::kBoxCount; ++i) {
        shuffle.itemBox.emplace_back(BuildBox(static_cast<int32_t>(i), row, shuffle, panel));
    }
    shuffle.fxStartParticle = UiBuilder::Child("FxStart", row, Vector2{});
    panel.ctrSuffleBox = shuffle;
}

// Needs both count layouts finished, as the closing block takes hold of their canvas groups along
// with its own.
void BuildClosing(platform::GameObject& parent, PanelSearchVictory& panel, platform::GameObject& normal,
                  platform::GameObject& gift) {
    platform::GameObject& end = UiBuilder::Child("ObjRewardInfoEnd", parent, Vector2{600.f, 300.f}, kInfoAt);
    end.SetActive(false);
    ObjRewardInfoEnd& closing = end.AddComponent<ObjRewardInfoEnd>();
    platform::CanvasGroup& own = end.AddComponent<platform::CanvasGroup>();
    // Fully transparent as well as inactive, so switching the object on does not make it pop up at
    // full strength.
    own.alpha(0.f);
    closing.myCanvasGroup = own;
    closing.canvasGroupRewardNormal = *normal.GetComponent<platform::CanvasGroup>();
    closing.canvasGroupRewardGift = *gift.GetComponent<platform::CanvasGroup>();
    for (int32_t i = 0; i < kRowCount; ++i) {
        // The closing block has rows of its own, separate from the ones the intro slides in.
        closing.myObject.emplace_back(
            UiBuilder::Child("Row_" + std::to_string(i), end, Vector2{600.f, 80.f}));
    }
    closing._PanelSearchVictory = panel;
    panel.objRewardInfoEnd = end;
}

void BuildNetworkWarning(platform::GameObject& root) {
    UiBuilder::Widget<platform::Text>("Text", root, Vector2{400.f, 60.f});
}

// The timed gift's picture and label, as both result panels show it.
template <class P>
void BuildGiftItem(platform::GameObject& parent, P& panel) {
    panel.imgGiftItem =
        Decor<platform::Image>("ImgGiftItem", parent, Vector2{100.f, 100.f}, Vector2{100.f, 40.f});
    // One picture name per row of the gift table, gift_0 first, so that the index drawn by
    // TimedGift selects the matching picture in ShowGift.
    for (std::size_t i = 0; i < TimedGift::Rows().size(); ++i) {
        panel.spriteGifts.push_back("gift_" + std::to_string(i));
    }
    panel.textGiftItemName = UiBuilder::Widget<platform::LocalizedText>(
        "TextGiftItemName", parent, Vector2{300.f, 40.f}, Vector2{200.f, 40.f});
}

LoadingProgress& BuildSpinner(platform::GameObject& parent) {
    platform::GameObject& spinner = UiBuilder::Child("Loading", parent, Vector2{100.f, 100.f});
    LoadingProgress& loading = spinner.AddComponent<LoadingProgress>();
    loading.progressFill = UiBuilder::Child("Fill", spinner, Vector2{100.f, 100.f});
    // Inactive from the start; the panels reach it through their loading reference when a check or
    // an advert begins.
    spinner.SetActive(false);
    return loading;
}

// One layout of the failure panel: the held count and the mode's two buttons beside home.
using FailButton = std::pair<const char*, void (PanelSearchFail::*)()>;

// The count label is returned through held, so the two modes can fill different fields of the
// panel: the serum count in one, the bullet count in the other.
platform::GameObject& BuildFailLayout(const char* name, platform::GameObject& parent, PanelSearchFail& panel,
                                      platform::Ref<platform::Text>& held, FailButton first,
                                      FailButton second) {
    platform::GameObject& layout = UiBuilder::Child(name, parent, Vector2{900.f, 300.f}, kInfoAt);
    held = Label("TextCount", layout, Vector2{0.f, 80.f});
    PanelButton(first.first, layout, Vector2{-250.f, -60.f}, panel, first.second);
    PanelButton(second.first, layout, Vector2{0.f, -60.f}, panel, second.second);
    // Built into both layouts, so home is at hand whichever mode the panel shows.
    PanelButton("Button_Home", layout, Vector2{250.f, -60.f}, panel, &PanelSearchFail::ClickHome);
    return layout;
}

// Adapts FillFailPanel to the form a template builder needs, a function of the root object alone;
// false selects the time-out mode.
void BuildTimeOutPanel(platform::GameObject& root) {
    ResultScenes::FillFailPanel(root, false);
}

// Fixes the column at x = 250, so the figures of the find-player panel differ in height alone.
platform::Text& Figure(const char* name, platform::GameObject& parent, float y) {
    return Label(name, parent, Vector2{250.f, y});
}

}  // namespace

void ResultScenes::Register(platform::Engine& engine) {
    // The victory panel, the time-out panel and the survivor card are instantiated by name, so
    // their templates are registered along with the scene.
    RegisterTemplates(engine.templates());
    engine.sceneRegistry().Register(std::string(kResultScene), &Build);
}

void ResultScenes::RegisterTemplates(platform::TemplateRegistry& templates) {
    templates.RegisterMissing(PanelSearchVictory::kWarningPanel, &BuildNetworkWarning);
    templates.RegisterMissing(CtrGame::kTimeOutPanel, &BuildTimeOutPanel);
    SurvivorWidgetStandIns::Register(templates);
}

void ResultScenes::Build(platform::Scene& /*scene*/) {
    platform::GameObject& canvas = platform::GameObject::Create("Canvas_Result");
    canvas.AddComponent<platform::Canvas>();
    // Every panel waits hidden until the root picks the one to show.
    PanelSearchVictory& victory = BuildVictoryPanel(canvas);
    // Hidden after building, because BuildVictoryPanel creates the object itself; the failure
    // panel's object is made here and can be hidden before it is filled.
    victory.gameObject().SetActive(false);
    platform::GameObject& failObject = UiBuilder::Child("PanelSearchFail", canvas, Vector2{1280.f, 720.f});
    failObject.SetActive(false);
    // True makes this the panel of a lost battle, with cures on offer instead of extra time.
    FillFailPanel(failObject, true);
    PanelFindPlayer& found = BuildFindPlayerPanel(canvas);
    found.gameObject().SetActive(false);
    // Added last, once the panels it chooses between exist, and given the three of them below.
    CtrSearchResult& root = canvas.AddComponent<CtrSearchResult>();
    root.objVictory = victory.gameObject();
    root.objFail = failObject;
    root.objFindPlayer = found.gameObject();
}

PanelSearchFail& ResultScenes::FillFailPanel(platform::GameObject& object, bool failMode) {
    PanelSearchFail& panel = object.AddComponent<PanelSearchFail>();
    // Both button layouts are built whatever the mode; this flag tells the panel which one applies
    // and whether an advert cures or adds time.
    panel.bFailMode = failMode;
    panel.textExp = Label("TextExp", object, kBannerAt);
    panel.objFailMode = BuildFailLayout("ObjFailMode", object, panel, panel.textCountSerum,
                                        FailButton{"Button_Heal01", &PanelSearchFail::ClickHeal01},
                                        FailButton{"Button_Heal02", &PanelSearchFail::ClickHeal02});
    panel.objTimeOutMode = BuildFailLayout("ObjTimeOutMode", object, panel, panel.textCountBullet_TimeOut,
                                           FailButton{"Button_Time01", &PanelSearchFail::ClickTime01},
                                           FailButton{"Button_Time02", &PanelSearchFail::ClickTime02});
    // Uses the place of the victory panel's box row, which is free here because this panel has no
    // boxes.
    platform::GameObject& gift = UiBuilder::Child("ObjRewardInfoGift", object, Vector2{600.f, 200.f}, kRowAt);
    gift.SetActive(false);
    panel.objRewardInfoGift = gift;
    // On this panel the button earns the gift itself, while the button of the same name on the
    // victory panel adds boxes.
    PanelButton("Button_Ad_Gift", gift, Vector2{0.f, -80.f}, panel, &PanelSearchFail::ClickAd_Gift);
    BuildGiftItem(gift, panel);
    panel.loading = BuildSpinner(object);
    return panel;
}

PanelFindPlayer& ResultScenes::BuildFindPlayerPanel(platform::GameObject& parent) {
    platform::GameObject& object = UiBuilder::Child("PanelFindPlayer", parent, Vector2{1280.f, 720.f});
    PanelFindPlayer& panel = object.AddComponent<PanelFindPlayer>();
    FillFindPlayerCard(panel, object);
    PanelButton("Button_Recruit", object, Vector2{100.f, -250.f}, panel, &PanelFindPlayer::ClickRecruit);
    // The reject button is handed to the panel, which can then reach it later; the recruit button
    // is wired and not kept.
    panel.objBtnReject =
        PanelButton("Button_Reject", object, Vector2{400.f, -250.f}, panel, &PanelFindPlayer::ClickReject);
    return panel;
}

void ResultScenes::FillFindPlayerCard(PanelFindPlayer& panel, platform::GameObject& holder) {
    // If the card template gives nothing, ctrPlayerCard stays empty and the figures and the chain
    // are still built.
    if (platform::GameObject* card = platform::Object::Instantiate(ICtrPlayerCard::kTemplate, &holder)) {
        card->transform().localPosition(platform::Vector3{-250.f, 0.f, 0.f});
        panel.ctrPlayerCard = *card;
    }
    panel.textDamage = Figure("TextDamage", holder, 80.f);
    panel.textPerShot = Figure("TextPerShot", holder, 0.f);
    panel.textPenetration = Figure("TextPenetration", holder, -80.f);
    // Lies at the card's own position, x = -250, and so covers it; as decoration it lets touches
    // through to the card.
    panel.imgChain = Decor<platform::Image>("ImgChain", holder, Vector2{300.f, 400.f}, Vector2{-250.f, 0.f});
    // Tiers count from 1 in the names but from 0 in the list: chain_tier_1 is at index 0,
    // chain_tier_4 at index 3.
    for (int32_t tier = 1; tier <= 4; ++tier) {
        panel.spriteChains.push_back("chain_tier_" + std::to_string(tier));
    }
}

// Fills nearly every reference the panel's methods look up. The steps follow their needs: the two
// layouts first, then the box row, then the closing block that ties into the layouts.
PanelSearchVictory& ResultScenes::BuildVictoryPanel(platform::GameObject& parent) {
    platform::GameObject& object = UiBuilder::Child("PanelSearchVictory", parent, Vector2{1280.f, 720.f});
    PanelSearchVictory& panel = object.AddComponent<PanelSearchVictory>();
    panel.textVictory = Label("TextVictory", object, kBannerAt);
    platform::GameObject& boom = UiBuilder::Child("FxLastBoom", object, Vector2{});
    // The banner's slide switches this effect on when it arrives, so it must start inactive.
    boom.SetActive(false);
    panel.fxLastBoom = boom;
    panel.textExp = Label("TextExp", object, Vector2{-300.f, 0.f});
    panel.textTotalCount_Bullet = Label("TextTotalCount_Bullet", object, Vector2{300.f, 0.f});

    // Shares its place with the gift layout below; Awake leaves one of the two active, depending
    // on whether a gift is due.
    platform::GameObject& normal = BuildLayout("ObjRewardInfo", object, panel.rewardNormalObject);
    panel.objRewardInfo = normal;
    panel.textCount = Label("TextCount", normal, Vector2{-150.f, 0.f});
    panel.textTotalCount = Label("TextTotalCount", normal, Vector2{-50.f, 0.f});
    panel.objButtonAd =
        PanelButton("Button_Ad", normal, Vector2{150.f, 0.f}, panel, &PanelSearchVictory::ClickAd);

    platform::GameObject& gift = BuildLayout("ObjRewardInfoGift", object, panel.rewardGiftObject);
    panel.objRewardInfoGift = gift;
    panel.textCount_Gift = Label("TextCount_Gift", gift, Vector2{-250.f, 0.f});
    panel.textTotalCount_Gift = Label("TextTotalCount_Gift", gift, Vector2{-150.f, 0.f});
    // Despite its name this button calls ClickAd: it adds free boxes from within the gift layout
    // and disappears together with Button_Ad.
    panel.objButtonAd_Gift =
        PanelButton("Button_Ad_Gift", gift, Vector2{0.f, -80.f}, panel, &PanelSearchVictory::ClickAd);
    // This is the button that earns the timed gift, through ClickAd_Gift.
    panel.objButtonAd_GiftItem = PanelButton("Button_Ad_GiftItem", gift, Vector2{200.f, -80.f}, panel,
                                             &PanelSearchVictory::ClickAd_Gift);
    BuildGiftItem(gift, panel);

    BuildBoxRow(object, panel);
    BuildClosing(object, panel, normal, gift);
    // A child of the panel itself and not of a layout, so it stays when ShowRewardInfoEnd hides
    // both layouts. Awake shrinks it to nothing until the free boxes are used up.
    panel.objButtonHome = PanelButton("Button_Home", object, kHomeAt, panel, &PanelSearchVictory::ClickHome);

    panel.loading = BuildSpinner(object);
    return panel;
}
