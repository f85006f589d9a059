#include "battle/result/ResultScenes.h"

#include <string>

#include "battle/result/CtrSuffleBox.h"
#include "battle/result/ItemBox.h"
#include "battle/result/ObjRewardInfoEnd.h"
#include "battle/result/PanelSearchVictory.h"
#include "game_state/loading/LoadingProgress.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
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
constexpr int32_t kRowCount = 3;
constexpr float kBoxSpacing = 150.f;
// Where the parts sit on the panel: the banner on top, the counts and their buttons under it, the box
// row below, home in the corner.
constexpr Vector2 kBannerAt{0.f, 300.f};
constexpr Vector2 kInfoAt{0.f, 150.f};
constexpr Vector2 kRowAt{-450.f, -150.f};
constexpr Vector2 kHomeAt{500.f, -300.f};

using PanelCall = void (PanelSearchVictory::*)();

platform::GameObject& PanelButton(const char* name, platform::GameObject& parent, Vector2 at,
                                  PanelSearchVictory& panel, PanelCall call) {
    platform::GameObject& object = UiBuilder::Child(name, parent, Vector2{200.f, 80.f}, at);
    object.AddComponent<platform::Image>();
    object.AddComponent<platform::Button>().onClick.AddListener(
        [owner = platform::Ref<PanelSearchVictory>(panel), call] {
            if (PanelSearchVictory* live = owner.get()) {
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
    layout.AddComponent<platform::CanvasGroup>();
    for (int32_t i = 0; i < kRowCount; ++i) {
        rows.emplace_back(UiBuilder::Child("Row_" + std::to_string(i), layout, Vector2{600.f, 80.f}));
    }
    return layout;
}

ItemBox& BuildBox(int32_t index, platform::GameObject& row, CtrSuffleBox& shuffle,
                  PanelSearchVictory& panel) {
    platform::GameObject& object =
        UiBuilder::Child("ItemBox_" + std::to_string(index), row, Vector2{140.f, 140.f},
                         Vector2{kBoxSpacing * static_cast<float>(index), 0.f});
    ItemBox& box = object.AddComponent<ItemBox>();
    platform::GameObject& anim = UiBuilder::Child("Box", object, Vector2{140.f, 140.f});
    box.boxAnim = anim.AddComponent<platform::Animator>();
    anim.AddComponent<platform::Image>();
    platform::Button& click = anim.AddComponent<platform::Button>();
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
    boom.SetActive(false);
    box.fxBoom = boom;
    platform::GameObject& boomGun = UiBuilder::Child("FxBoomGun", object, Vector2{});
    boomGun.SetActive(false);
    box.fxBoomGun = boomGun;
    box._CtrSuffleBox = shuffle;
    box.panelSearchVictory = panel;
    return box;
}

void BuildBoxRow(platform::GameObject& parent, PanelSearchVictory& panel) {
    platform::GameObject& row = UiBuilder::Child("RewardObjects", parent, Vector2{1000.f, 200.f}, kRowAt);
    row.SetActive(false);
    panel.rewardObjects = row;
    CtrSuffleBox& shuffle = row.AddComponent<CtrSuffleBox>();
    for (const int32_t id : kItemIds) {
        shuffle.spriteItems.push_back("item_" + std::to_string(id));
        shuffle.spriteBlueGlow.push_back("item_glow_" + std::to_string(id));
    }
    shuffle.isAnim = true;
    for (std::size_t i = 0; i < PanelSearchVictory::kBoxCount; ++i) {
        shuffle.itemBox.emplace_back(BuildBox(static_cast<int32_t>(i), row, shuffle, panel));
    }
    shuffle.fxStartParticle = UiBuilder::Child("FxStart", row, Vector2{});
    panel.ctrSuffleBox = shuffle;
}

void BuildClosing(platform::GameObject& parent, PanelSearchVictory& panel, platform::GameObject& normal,
                  platform::GameObject& gift) {
    platform::GameObject& end = UiBuilder::Child("ObjRewardInfoEnd", parent, Vector2{600.f, 300.f}, kInfoAt);
    end.SetActive(false);
    ObjRewardInfoEnd& closing = end.AddComponent<ObjRewardInfoEnd>();
    platform::CanvasGroup& own = end.AddComponent<platform::CanvasGroup>();
    own.alpha(0.f);
    closing.myCanvasGroup = own;
    closing.canvasGroupRewardNormal = *normal.GetComponent<platform::CanvasGroup>();
    closing.canvasGroupRewardGift = *gift.GetComponent<platform::CanvasGroup>();
    for (int32_t i = 0; i < kRowCount; ++i) {
        closing.myObject.emplace_back(
            UiBuilder::Child("Row_" + std::to_string(i), end, Vector2{600.f, 80.f}));
    }
    closing._PanelSearchVictory = panel;
    panel.objRewardInfoEnd = end;
}

void BuildNetworkWarning(platform::GameObject& root) {
    UiBuilder::Widget<platform::Text>("Text", root, Vector2{400.f, 60.f});
}

}  // namespace

void ResultScenes::Register(platform::Engine& engine) {
    RegisterTemplates(engine.templates());
    engine.sceneRegistry().Register(std::string(kResultScene), &Build);
}

void ResultScenes::RegisterTemplates(platform::TemplateRegistry& templates) {
    templates.RegisterMissing(PanelSearchVictory::kWarningPanel, &BuildNetworkWarning);
}

void ResultScenes::Build(platform::Scene& /*scene*/) {
    platform::GameObject& canvas = platform::GameObject::Create("Canvas_Result");
    canvas.AddComponent<platform::Canvas>();
    BuildVictoryPanel(canvas);
}

PanelSearchVictory& ResultScenes::BuildVictoryPanel(platform::GameObject& parent) {
    platform::GameObject& object = UiBuilder::Child("PanelSearchVictory", parent, Vector2{1280.f, 720.f});
    PanelSearchVictory& panel = object.AddComponent<PanelSearchVictory>();
    panel.textVictory = Label("TextVictory", object, kBannerAt);
    platform::GameObject& boom = UiBuilder::Child("FxLastBoom", object, Vector2{});
    boom.SetActive(false);
    panel.fxLastBoom = boom;
    panel.textExp = Label("TextExp", object, Vector2{-300.f, 0.f});
    panel.textTotalCount_Bullet = Label("TextTotalCount_Bullet", object, Vector2{300.f, 0.f});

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
    panel.objButtonAd_Gift =
        PanelButton("Button_Ad_Gift", gift, Vector2{0.f, -80.f}, panel, &PanelSearchVictory::ClickAd);
    panel.objButtonAd_GiftItem = PanelButton("Button_Ad_GiftItem", gift, Vector2{200.f, -80.f}, panel,
                                             &PanelSearchVictory::ClickAd_Gift);
    panel.imgGiftItem =
        Decor<platform::Image>("ImgGiftItem", gift, Vector2{100.f, 100.f}, Vector2{100.f, 40.f});
    for (int32_t i = 0; i < 6; ++i) {
        panel.spriteGifts.push_back("gift_" + std::to_string(i));
    }
    panel.textGiftItemName = UiBuilder::Widget<platform::LocalizedText>(
        "TextGiftItemName", gift, Vector2{300.f, 40.f}, Vector2{200.f, 40.f});

    BuildBoxRow(object, panel);
    BuildClosing(object, panel, normal, gift);
    panel.objButtonHome = PanelButton("Button_Home", object, kHomeAt, panel, &PanelSearchVictory::ClickHome);

    platform::GameObject& spinner = UiBuilder::Child("Loading", object, Vector2{100.f, 100.f});
    LoadingProgress& loading = spinner.AddComponent<LoadingProgress>();
    loading.progressFill = UiBuilder::Child("Fill", spinner, Vector2{100.f, 100.f});
    spinner.SetActive(false);
    panel.loading = loading;
    return panel;
}
