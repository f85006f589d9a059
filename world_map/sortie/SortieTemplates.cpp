/*
 * Builds the sortie screens as object trees and files the builders under template keys. Register
 * has to run before those keys are instantiated; BuildSortiePanels then makes the map detail and
 * both choice panels and links them, while the survivor entry is copied later, one per survivor,
 * by PanelPlayerChange. The panel builders make the parts first, then add the behaviour and hand
 * it references to them. Positions run both ways from zero at the parent's centre, on a screen of
 * 1334 by 750.
 */
#include "world_map/sortie/SortieTemplates.h"

#include <string>
#include <vector>

#include "game_state/screens/ICtrPlayerCard.h"
#include "game_state/screens/ICtrPlayerUI.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/rules/SortieRules.h"
#include "world_map/sortie/PanelItemChange.h"
#include "world_map/sortie/PanelMapDetail.h"
#include "world_map/sortie/PanelMapDetail_PlayerDetail.h"
#include "world_map/sortie/PanelMapDetail_RewardInfo.h"
#include "world_map/sortie/PanelPlayerChange.h"

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kScreen{1334.f, 750.f};
constexpr Vector2 kTopBar{1334.f, 90.f};
// Puts the 90 high bar flush with the top: half the screen is 375, and 330 + 45 = 375.
// PanelPlayerChange lifts it by 100 to hide it, which brings its lower edge to 385, just off the
// screen.
constexpr float kTopBarY = 330.f;

// Names in item type order, made once on the first call. Each shares its index with a picture in
// ItemSlot: Knife is entry 2, beside BattleItem_2.
const std::vector<std::string>& ItemNames() {
    static const std::vector<std::string> kNames = {"Armor", "Bomb",  "Knife",    "Can",
                                                    "Grip",  "Scope", "Magazine", "Compensator"};
    return kNames;
}

// Numbers run from 0 to count - 1, so a prefix of Rank_ and a count of 5 give Rank_0 to Rank_4,
// and a picture's index equals the number in its name. A count of 0 gives an empty list.
std::vector<platform::Sprite> Pictures(const std::string& prefix, int count) {
    std::vector<platform::Sprite> pictures;
    for (int n = 0; n < count; ++n) {
        pictures.push_back(platform::Sprite{prefix + std::to_string(n)});
    }
    return pictures;
}

// A hidden part of the root: its components wake when it is first shown.
GameObject& HiddenPanel(std::string name, GameObject& root) {
    GameObject& panel = ScreenLayout::Group(std::move(name), root, kScreen);
    // Switched off before the caller adds a behaviour, so Awake runs with the references already
    // set; PanelPlayerChange::Awake needs its button, toggle and top bar by then.
    panel.SetActive(false);
    return panel;
}

// A copy of the survivor card's (or figure's) template under the parent; none when none is registered.
platform::Ref<GameObject> Card(GameObject& parent, Vector2 anchored,
                               std::string_view key = ICtrPlayerCard::kTemplate) {
    GameObject* copy = platform::Object::Instantiate(key, &parent);
    // An empty reference is a normal result: PanelPlayerChange_Item::SetPlayerData, for one,
    // leaves the card out and still sets its marks.
    if (copy == nullptr) {
        return {};
    }
    copy->transform().anchoredPosition(anchored);
    return platform::Ref<GameObject>(*copy);
}

// One item slot, its filled and empty faces laid over the same area. Slots stand 140 apart, 20
// between their edges: index 0 is at -140, 1 at 0 and 2 at 140.
platform::Ref<PanelMapDetail_ItemSlot> ItemSlot(int index, GameObject& parent) {
    GameObject& slot = ScreenLayout::Group("itemSlot" + std::to_string(index), parent, {120.f, 150.f},
                                           {-140.f + 140.f * static_cast<float>(index), 0.f});
    GameObject& filled = ScreenLayout::Group("objActive", slot, {120.f, 150.f});
    ScreenLayout::Text("textItem", filled, {120.f, 30.f}, {0.f, -50.f});
    ScreenLayout::Text("textCount", filled, {120.f, 30.f}, {0.f, -70.f});
    ScreenLayout::Image("imgItem", filled, {90.f, 90.f}, {0.f, 15.f}).raycastTarget(false);
    ScreenLayout::Image("objDisable", slot, {120.f, 150.f}, {}, "ItemSlot_Empty").raycastTarget(false);
    PanelMapDetail_ItemSlot& widget = slot.AddComponent<PanelMapDetail_ItemSlot>();
    widget.spriteItems = Pictures("BattleItem_", SortieRules::kItemTypes);
    widget.nameItems = ItemNames();
    return widget;
}

platform::Ref<PanelMapDetail_WeaponInfo> WeaponInfo(GameObject& parent) {
    GameObject& box = ScreenLayout::Group("panelWeapon", parent, {300.f, 120.f}, {300.f, 120.f});
    PanelMapDetail_WeaponInfo& weapon = box.AddComponent<PanelMapDetail_WeaponInfo>();
    platform::Image& picture = ScreenLayout::Image("imgWeapon", box, {100.f, 100.f}, {-90.f, 0.f});
    picture.raycastTarget(false);
    weapon.imgWeapon = picture;
    platform::LocalizedText& text =
        ScreenLayout::LocalizedText("textWeapon", box, {180.f, 60.f}, {60.f, 0.f}, "RIFLE");
    weapon.textWeapon = text;
    // The same text both names the weapon and holds its parameters, so SetWeapon writes the term
    // and the multiplier to one object.
    weapon.mgrLocalParam = text;
    // Indexed by weapon type in SetWeapon, so the number in each picture's name has to be the
    // type.
    weapon.spriteWeapons = Pictures("Weapon_", SortieRules::kWeaponTypes);
    return weapon;
}

platform::Ref<PanelMapDetail> BuildDetail(GameObject& root) {
    GameObject& panel = HiddenPanel("PanelMapDetail", root);
    platform::Image& background =
        ScreenLayout::Image("background", panel, ScreenLayout::kCover, {}, "Bg_Dim");
    GameObject& topBar = ScreenLayout::Group("topBar", panel, kTopBar, {0.f, kTopBarY});
    platform::Text& stock = ScreenLayout::Text("textCurrentFuelCount", topBar, {200.f, 50.f}, {450.f, 0.f});
    platform::Button& close = ScreenLayout::Button("buttonClose", topBar, {80.f, 80.f}, {-600.f, 0.f});
    GameObject& content = ScreenLayout::Group("content", panel, kScreen);
    platform::Text& name = ScreenLayout::Text("textMapName", content, {400.f, 60.f}, {0.f, 250.f});
    platform::Text& cost = ScreenLayout::Text("textFuelCount", content, {120.f, 40.f}, {300.f, -300.f});
    platform::Text& costSearch =
        ScreenLayout::Text("textFuelCount_SearchMode", content, {120.f, 40.f}, {300.f, -250.f});
    GameObject& slots = ScreenLayout::Group("itemSlots", content, {420.f, 150.f}, {-250.f, -200.f});
    platform::Button& items =
        ScreenLayout::Button("buttonItemChange", content, {200.f, 70.f}, {-250.f, -310.f}, "아이템 변경");
    platform::Button& survivor =
        ScreenLayout::Button("buttonPlayerChange", content, {200.f, 70.f}, {-250.f, 260.f}, "생존자 변경");
    platform::Button& search =
        ScreenLayout::Button("buttonSearch", content, {260.f, 90.f}, {450.f, -300.f}, "탐색");
    platform::Button& stage =
        ScreenLayout::Button("buttonStage", content, {260.f, 90.f}, {450.f, -300.f}, "시작");
    // The search and stage buttons share one place at (450, -300), so only one may show at a time;
    // search is the one visible at first.
    stage.gameObject().SetActive(false);

    PanelMapDetail& detail = panel.AddComponent<PanelMapDetail>();
    detail.background = background;
    detail.topBar = topBar;
    detail.content = content;
    detail.textCurrentFuelCount = stock;
    detail.buttonClose = close;
    detail.textMapName = name;
    detail.textFuelCount = cost;
    detail.textFuelCount_SearchMode = costSearch;
    detail.ctrPlayerCard = Card(content, {-250.f, 20.f});
    detail.panelWeapon = WeaponInfo(content);
    for (int k = 0; k < SortieRules::kSlots; ++k) {
        detail.itemSlots[static_cast<std::size_t>(k)] = ItemSlot(k, slots);
    }
    detail.buttonItemChange = items;
    detail.buttonPlayerChange = survivor;
    detail.objButton_Search = search;
    detail.objButton_Stage = stage;
    return detail;
}

// Lays the types out four to a row, 250 apart, starting at (-375, 120). Type 5 falls in column 5 %
// 4 = 1 and row 5 / 4 = 1, which puts it at (-125, -130).
platform::Ref<PanelItemChange_Item> ItemEntry(int type, GameObject& parent, PanelItemChange& panel) {
    const float column = static_cast<float>(type % 4);
    const float row = static_cast<float>(type / 4);
    platform::Button& button = ScreenLayout::Button("item" + std::to_string(type), parent, {220.f, 220.f},
                                                    {-375.f + 250.f * column, 120.f - 250.f * row});
    GameObject& entry = button.gameObject();
    // The picture covers the middle of the button and must not catch its taps.
    ScreenLayout::Image("imgItem", entry, {120.f, 120.f}, {0.f, 20.f}, "BattleItem_" + std::to_string(type))
        .raycastTarget(false);
    platform::Text& count = ScreenLayout::Text("textCount", entry, {200.f, 40.f}, {0.f, -80.f});
    PanelItemChange_Item& item = entry.AddComponent<PanelItemChange_Item>();
    item.type = static_cast<BattleItem_Type>(type);
    item.panelItemChange = panel;
    item.textCount = count;
    // bgImage is the button's own face, so ScreenLayout::Button has to put an Image on that
    // object; the lookup's result is used without a test.
    item.bgImage = *entry.GetComponent<platform::Image>();
    item.bgDefault = platform::Sprite{"ItemChange_Default"};
    item.bgActive = platform::Sprite{"ItemChange_Active"};
    item.button = button;
    return item;
}

platform::Ref<PanelItemChange> BuildItemChange(GameObject& root) {
    GameObject& panel = HiddenPanel("PanelItemChange", root);
    ScreenLayout::Image("background", panel, ScreenLayout::kCover, {}, "Bg_Dim");
    GameObject& topBar = ScreenLayout::Group("topBar", panel, kTopBar, {0.f, kTopBarY});
    GameObject& group = ScreenLayout::Group("textGorup", panel, {400.f, 60.f}, {0.f, 250.f});
    ScreenLayout::LocalizedText("textTitle", group, {240.f, 60.f}, {-80.f, 0.f}, "아이템 선택");
    platform::Text& chosen = ScreenLayout::Text("textCount", group, {60.f, 60.f}, {80.f, 0.f});
    platform::Text& total = ScreenLayout::Text("textTotalCount", group, {60.f, 60.f}, {140.f, 0.f});
    GameObject& content = ScreenLayout::Group("content", panel, kScreen);
    // Hangs on the panel itself, not on the content, so moving the content leaves the button in
    // place.
    platform::Button& done = ScreenLayout::Button("buttonDone", panel, {240.f, 80.f}, {0.f, -320.f}, "완료");

    PanelItemChange& change = panel.AddComponent<PanelItemChange>();
    change.topBar = topBar;
    change.textGorup = group;
    change.textCount = chosen;
    change.textTotalCount = total;
    change.content = content;
    change.buttonDone = done;
    // Runs after the component is added because every entry keeps a reference back to it.
    for (int type = 0; type < SortieRules::kItemTypes; ++type) {
        change.items[static_cast<std::size_t>(type)] = ItemEntry(type, content, change);
    }
    return change;
}

platform::Ref<PanelPlayerChange> BuildPlayerChange(GameObject& root) {
    GameObject& panel = HiddenPanel("PanelPlayerChange", root);
    ScreenLayout::Image("background", panel, ScreenLayout::kCover, {}, "Bg_Dim");
    GameObject& topBar = ScreenLayout::Group("topBar", panel, kTopBar, {0.f, kTopBarY});
    platform::Button& close = ScreenLayout::Button("buttonClose", topBar, {80.f, 80.f}, {-600.f, 0.f});
    platform::Image& filterFace = ScreenLayout::Image("toggle", topBar, {200.f, 70.f}, {500.f, 0.f});
    platform::Toggle& filter = filterFace.gameObject().AddComponent<platform::Toggle>();
    GameObject& content = ScreenLayout::Group("content", panel, kScreen);
    // A child of the content, so the entries slide along with it. Its 1200 span -600 to 600 and
    // hold four entries of 260: the fourth is centred at 390 and ends at 520, a fifth would end at
    // 800.
    GameObject& list = ScreenLayout::Group("contentPlayer", content, {1200.f, 560.f}, {0.f, -40.f});

    PanelPlayerChange& change = panel.AddComponent<PanelPlayerChange>();
    change.topBar = topBar;
    change.buttonClose = close;
    change.toggle = filter;
    change.content = content;
    change.contentPlayer = list;
    // InitData makes its entries from this key, so it has to match the one given to Register; an
    // unknown key gives no copies and leaves the list empty.
    change.entryTemplate = std::string(SortieTemplates::kPlayerChangeItem);
    return change;
}

}  // namespace

// Pairs each key with the builder that fills a given root object. The survivor card's and figure's
// keys aren't among them: without a registration of their own, Card returns an empty reference.
void SortieTemplates::Register(platform::TemplateRegistry& templates) {
    templates.Register(std::string(kSortiePanels), &BuildSortiePanels);
    templates.Register(std::string(kPlayerChangeItem), &BuildPlayerChangeItem);
    templates.Register(std::string(kPlayerDetail), &BuildPlayerDetail);
    templates.Register(std::string(kRewardInfo), &BuildRewardInfo);
}

void SortieTemplates::BuildSortiePanels(GameObject& root) {
    root.transform().sizeDelta(kScreen);
    const platform::Ref<PanelMapDetail> detail = BuildDetail(root);
    const platform::Ref<PanelItemChange> items = BuildItemChange(root);
    const platform::Ref<PanelPlayerChange> survivors = BuildPlayerChange(root);
    // The links come last because they run both ways and need all three panels. The choice panels
    // reach the detail's busy flag through theirs; without it DetailBusy reads false and holds
    // nothing back.
    detail->_PanelItemChange = items;
    detail->_PanelPlayerChange = survivors;
    items->_PanelMapDetail = detail;
    survivors->_PanelMapDetail = detail;
}

// Builds one entry of 260 by 400; PanelPlayerChange's spacing of 280 leaves 20 between neighbours.
void SortieTemplates::BuildPlayerChangeItem(GameObject& root) {
    root.transform().sizeDelta({260.f, 400.f});
    platform::Image& face = root.AddComponent<platform::Image>();
    face.sprite("PlayerChange_Entry");
    platform::Button& button = root.AddComponent<platform::Button>();
    // Sits on the root, so its alpha dims the card and the marks together when the survivor is
    // away.
    platform::CanvasGroup& alpha = root.AddComponent<platform::CanvasGroup>();
    platform::Ref<GameObject> card = Card(root, {0.f, 20.f});
    GameObject& selected =
        ScreenLayout::Image("objSelected", root, {260.f, 400.f}, {}, "PlayerChange_Selected").gameObject();
    GameObject& dispatch =
        ScreenLayout::Image("objDispatch", root, {200.f, 60.f}, {0.f, -150.f}, "Mark_Dispatch").gameObject();
    GameObject& infected =
        ScreenLayout::Image("objInfection", root, {200.f, 60.f}, {0.f, -150.f}, "Mark_Infection")
            .gameObject();
    GameObject& tint =
        ScreenLayout::Image("objInfectionTint", root, {260.f, 400.f}, {}, "Tint_Infection").gameObject();
    // The marks lie over the entry, two of them across its full size, so they must not take the
    // taps meant for the root's button. They stay hidden until SetPlayerData or SetCheck shows
    // them.
    for (GameObject* mark : {&selected, &dispatch, &infected, &tint}) {
        mark->GetComponent<platform::Image>()->raycastTarget(false);
        mark->SetActive(false);
    }
    PanelPlayerChange_Item& entry = root.AddComponent<PanelPlayerChange_Item>();
    entry.button = button;
    entry.canvasGroup = alpha;
    entry.playerCard = card;
    entry.objSelected = selected;
    entry.objDispatch = dispatch;
    // Infection has two marks, the label and the tint; listed together, they are shown and hidden
    // as one by SetPlayerData.
    entry.objInfections = {platform::Ref<GameObject>(infected), platform::Ref<GameObject>(tint)};
}

void SortieTemplates::BuildPlayerDetail(GameObject& root) {
    root.transform().sizeDelta({300.f, 420.f});
    root.AddComponent<platform::Image>().raycastTarget(false);
    platform::Ref<GameObject> figure = Card(root, {0.f, 30.f}, ICtrPlayerUI::kTemplate);
    platform::Text& name = ScreenLayout::Text("textPlayerName", root, {260.f, 40.f}, {0.f, -150.f});
    platform::Image& weapon = ScreenLayout::Image("imgWeapon", root, {60.f, 60.f}, {110.f, 170.f});
    platform::Image& rank = ScreenLayout::Image("imageRank", root, {60.f, 60.f}, {-110.f, 170.f});
    GameObject& stars = ScreenLayout::Group("stars", root, {220.f, 36.f}, {0.f, -110.f});
    PanelMapDetail_PlayerDetail& detail = root.AddComponent<PanelMapDetail_PlayerDetail>();
    // Stars stand 44 apart around the centre, at -88, -44, 0, 44 and 88, and starFills keeps them
    // in that order, leftmost first.
    for (int k = 0; k < kStars; ++k) {
        platform::Image& star = ScreenLayout::Image("starFill" + std::to_string(k), stars, {36.f, 36.f},
                                                    {-88.f + 44.f * static_cast<float>(k), 0.f}, "Star_Fill");
        star.raycastTarget(false);
        detail.starFills.emplace_back(star.gameObject());
    }
    for (platform::Image* picture : {&weapon, &rank}) {
        picture->raycastTarget(false);
    }
    detail.textPlayerName = name;
    detail.imgWeapon = weapon;
    detail.imageRank = rank;
    detail.ctrPlayerUI = figure;
    // kStars also counts the backgrounds and the ranks, giving five of each, numbered 0 to 4.
    detail.spriteBGs = Pictures("PlayerDetail_BG_", kStars);
    detail.spriteRanks = Pictures("Rank_", kStars);
    detail.spriteWeapons = Pictures("Weapon_", SortieRules::kWeaponTypes);
}

// Builds a row of six slots 100 apart, from -250 to 250. With a width of 90 they reach from -295
// to 295 and fit the root's 600.
void SortieTemplates::BuildRewardInfo(GameObject& root) {
    root.transform().sizeDelta({600.f, 100.f});
    PanelMapDetail_RewardInfo& info = root.AddComponent<PanelMapDetail_RewardInfo>();
    constexpr int kKinds = 16;
    for (int k = 0; k < kRewardSlots; ++k) {
        GameObject& slot = ScreenLayout::Group("rewardItem" + std::to_string(k), root, {90.f, 90.f},
                                               {-250.f + 100.f * static_cast<float>(k), 0.f});
        GameObject& enabled = ScreenLayout::Group("objEnable", slot, {90.f, 90.f});
        platform::Image& picture = ScreenLayout::Image("imgItem", enabled, {80.f, 80.f});
        GameObject& disabled =
            ScreenLayout::Image("objDisable", slot, {90.f, 90.f}, {}, "Reward_Empty").gameObject();
        PanelMapDetail_RewardItemSlot& item = slot.AddComponent<PanelMapDetail_RewardItemSlot>();
        item.objEnable = enabled;
        item.objDisable = disabled;
        item.imgItem = picture;
        // Every slot gets its own full list, Reward_0 to Reward_15, so it can show whichever kind
        // it is given.
        item.spriteItems = Pictures("Reward_", kKinds);
        info.rewardItems.emplace_back(item);
    }
}
